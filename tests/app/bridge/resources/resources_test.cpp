#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include "bridge/resources/resources.h"

namespace {

TEST(Resources, HoldTheStyleModuleTheWidgetsAndOurPictures) {
    vyk3_qml_cpp::init_qml_resources();
    for (const char* path : {":/style/Style.qml", ":/style/qmldir", ":/views/widgets/TextRegular.qml"}) {
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(path))) << path;
    }
    QFile qmldir(QStringLiteral(":/style/qmldir"));
    ASSERT_TRUE(qmldir.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(qmldir.readAll()),
              QStringLiteral("module ExampleModule\nsingleton Style 1.0 Style.qml\n"));
}

TEST(Resources, LoadTheNineWeightsOfTheTypefaceOnce) {
    EXPECT_EQ(vyk3_qml_cpp::load_application_fonts(), 9);
    EXPECT_EQ(vyk3_qml_cpp::load_application_fonts(), 9);
    // Ids 0 to 8, all of the one family; the second call added no tenth.
    for (int id = 0; id < 9; ++id) {
        EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Inter"))) << id;
    }
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(9).isEmpty());

    const QStringList styles = QFontDatabase().styles(QStringLiteral("Inter"));
    for (const char* style : {"Thin", "Extra Light", "Light", "Regular", "Medium", "Semi Bold", "Bold",
                              "Extra Bold", "Black"}) {
        EXPECT_TRUE(styles.contains(QString::fromLatin1(style))) << style << " in " << styles.join(", ").toStdString();
    }
}

}  // namespace
