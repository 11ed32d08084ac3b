// Where the file dialogs start, in a home folder of the test's own.
#include <gtest/gtest.h>

#include <string>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "bridge/shell/dialog_folder.h"

namespace {

/// The start folder's address as text, which the test output can show.
std::string dialog_start_folder(const QUrl& wanted) {
    return vyk3_qml_cpp::dialog_start_folder(wanted).toString().toStdString();
}
std::string text(const QUrl& url) { return url.toString().toStdString(); }

/// $HOME (and the user-dirs file under it) point into a fresh folder while
/// the test runs.
class own_home : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        saved_home = qgetenv("HOME");
        saved_config = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        qputenv("HOME", saved_home);
        if (saved_config.isEmpty()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", saved_config);
        }
    }
    QUrl folder(const QString& name) const { return QUrl::fromLocalFile(home.filePath(name)); }

    QTemporaryDir home;
    QByteArray saved_home, saved_config;
};

}  // namespace

// A dialog given a folder that is not there opens in the working folder: the
// start folder is always one that exists, the nearest to where the user was.
TEST_F(own_home, a_dialog_starts_in_the_last_folder_or_the_nearest_above_it_else_the_documents_else_home) {
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("rooms")));
    const QUrl rooms = folder(QStringLiteral("rooms"));
    const QUrl gone = folder(QStringLiteral("gone"));
    const QUrl documents = folder(QStringLiteral("Documents"));
    const QUrl home_url = QUrl::fromLocalFile(home.path());

    // Without a documents folder (a fresh account): home.
    EXPECT_EQ(dialog_start_folder(QUrl()), text(home_url));
    EXPECT_EQ(dialog_start_folder(gone), text(home_url));
    EXPECT_EQ(dialog_start_folder(rooms), text(rooms));

    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    QFile file(home.filePath(QStringLiteral("den.vyk3")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct row {
        const char* name;
        QUrl wanted, expected;
    };
    for (const row& r : {
             row{"nothing stored", QUrl(), documents},
             row{"the last folder", rooms, rooms},
             row{"a folder since removed: the nearest one above it", gone, home_url},
             row{"a folder that never was, below one that is", folder(QStringLiteral("rooms/Projects/Projects")), rooms},
             row{"a file, not a folder: the folder it is in", folder(QStringLiteral("den.vyk3")), home_url},
             row{"nothing above it but the root", QUrl::fromLocalFile(QStringLiteral("/no-such-folder/rooms")), documents},
             row{"a URL that is no local file", QUrl(QStringLiteral("https://example.org/rooms")), documents},
         }) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(dialog_start_folder(r.wanted), text(r.expected));
    }
}
