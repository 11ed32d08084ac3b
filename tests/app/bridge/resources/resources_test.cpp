#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QColor>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>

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

/// WCAG's relative luminance of an sRGB colour.
double luminance(const QColor& c) {
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// A colour of the style, as Style.qml gives it.
QColor style_colour(const QString& name) {
    QFile style(QStringLiteral(":/style/Style.qml"));
    if (!style.open(QIODevice::ReadOnly)) return {};
    const auto match = QRegularExpression(name + QStringLiteral(R"re(\s*:\s*"(#[0-9a-fA-F]{6})")re"))
                           .match(QString::fromUtf8(style.readAll()));
    return match.hasMatch() ? QColor(match.captured(1)) : QColor();
}

// The device lists and the launch screen's column lie on this picture; a
// device's brand and model line is drawn on it in the style's tertiary text
// grey, in any row of the list: everywhere it must read at WCAG's AA ratio
// for text (4.5:1), at any height the column takes.
TEST(Resources, TheColumnPictureLetsTheGreyLineReadAtFourAndAHalfToOne) {
    vyk3_qml_cpp::init_qml_resources();
    const QColor grey = style_colour(QStringLiteral("tertiaryText"));
    ASSERT_TRUE(grey.isValid());
    QSvgRenderer picture(QStringLiteral(":/imgs/backgrounds/grey_gradient.svg"));
    ASSERT_TRUE(picture.isValid());
    for (const int height : {430, 560, 1130}) {
        QImage column(320, height, QImage::Format_RGB32);
        column.fill(Qt::magenta);
        QPainter painter(&column);
        picture.render(&painter, QRectF(0, 0, column.width(), column.height()));
        painter.end();
        double worst = 100;
        int worst_y = -1;
        for (int y = 0; y < height; ++y) {
            for (const int x : {10, 160, 310}) {
                const double ratio = contrast(grey, column.pixelColor(x, y));
                if (ratio < worst) {
                    worst = ratio;
                    worst_y = y;
                }
            }
        }
        EXPECT_GE(worst, 4.5) << "column " << height << " high: " << worst << ":1 at y " << worst_y;
    }
}

}  // namespace
