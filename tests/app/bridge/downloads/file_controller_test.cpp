/*
 * Checks the folder controller against a real temporary directory. The fixture builds one
 * controller on a fresh QTemporaryDir, so each test starts with the calibration and temp folders
 * newly created below that root. Tests put files on disk with the shared write helper and then
 * query the controller, so each expected result follows from the files present. Table tests loop
 * over rows under SCOPED_TRACE and reuse one file path, so each row overwrites what the row before
 * it left. The last test puts a named pipe where a text file is expected.
 */
#include "bridge/downloads/file_controller.h"
#include "fifo.h"
#include "file_writing.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace {

using vyk3_qml_cpp::file_controller;

using vyk3_qml_cpp::testing::write;

class FileControllerTest : public ::testing::Test {
protected:
    // Declared before folders so the directory exists when the controller is built from its path,
    // and is removed only after the controller is destroyed.
    QTemporaryDir root;
    file_controller folders{nullptr, root.path(), root.path()};
    // Full path of a file inside the calibration folder, e.g. cal("111111.cal") is root +
    // "/calibration_files/111111.cal".
    QString cal(const QString& name) const { return folders.calibration_folder + "/" + name; }
};

TEST_F(FileControllerTest, CreatesItsFoldersBelowTheConfigurationFolder) {
    EXPECT_EQ(folders.calibration_folder, root.path() + "/calibration_files");
    EXPECT_EQ(folders.temp_folder, root.path() + "/temp");
    EXPECT_EQ(folders.calibration_extension, "cal");
    EXPECT_TRUE(QFileInfo(folders.calibration_folder).isDir());
    EXPECT_TRUE(QFileInfo(folders.temp_folder).isDir());
}

// Only non-empty files ending exactly in lower-case ".cal" count. The empty 123456.cal,
// 654321.CAL, notes.txt and the directory 222222.cal are left out. a.cal.cal yields "a", so only
// the last ".cal" is stripped.
TEST_F(FileControllerTest, ListsNonEmptyCalFilesByCaseSensitiveEnding) {
    write(cal("123456.cal"), "");
    write(cal("654321.CAL"), QByteArray(600, 'x'));
    write(cal("a.cal.cal"), "x");
    write(cal("111111.cal"), QByteArray(600, 'x'));
    write(cal("notes.txt"), "x");
    ASSERT_TRUE(QDir(folders.calibration_folder).mkdir("222222.cal"));
    QStringList serials = folders.calibration_serial_numbers();
    // Sorted so the order in which the folder lists its entries does not matter.
    serials.sort();
    EXPECT_EQ(serials, QStringList({"111111", "a"}));
}

TEST_F(FileControllerTest, SelectsAndDeletesOnlyNamesListedFromTheFolder) {
    write(cal("111111.cal"), QByteArray(600, 'x'));
    write(cal("a.cal.cal"), "x");
    write(cal("empty.cal"), "");
    write(root.path() + "/outside.cal", QByteArray(600, 'x'));
    struct row {
        QString name;
        bool accepted;
    };
    // Only a listed serial number whose file is that serial plus ".cal" inside the folder is
    // accepted. Relative paths are refused even when, like ../calibration_files/111111, they reach
    // the accepted file.
    const std::vector<row> rows = {
        {"111111", true},
        {"a", false},             // listed, but its file is not "a.cal"
        {"a.cal", false},         // a file name, not a listed serial number
        {"empty", false},         // not listed
        {"222222", false},        // not stored
        {"../outside", false},    // a path out of the folder
        {"", false},
        {"../calibration_files/111111", false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name.toStdString());
        EXPECT_EQ(folders.calibration_file_path(r.name), r.accepted ? cal("111111.cal") : QString());
        if (!r.accepted) {
            EXPECT_FALSE(folders.remove_calibration_file(r.name));
        }
    }
    // Checked before the one accepted removal: none of the refused calls may have deleted
    // anything, inside the folder or outside it.
    EXPECT_TRUE(QFile::exists(root.path() + "/outside.cal"));
    EXPECT_TRUE(QFile::exists(cal("a.cal.cal")));
    EXPECT_TRUE(QFile::exists(cal("empty.cal")));
    // Deleted last so that 111111 stays listed while the refused rows run.
    EXPECT_TRUE(folders.remove_calibration_file("111111"));
    EXPECT_FALSE(QFile::exists(cal("111111.cal")));
}

// Builds count lines numbered from 1, each ending in a newline, e.g. lines(2, f) is f(1) + "\n" +
// f(2) + "\n".
QByteArray lines(int count, const std::function<QByteArray(int)>& line_of) {
    QByteArray text;
    for (int i = 1; i <= count; ++i) text += line_of(i) + "\n";
    return text;
}

TEST_F(FileControllerTest, LicenceTextKeepsDashLinesSixToEightyTwo) {
    struct row {
        const char* what;
        QByteArray file;
        QString text;
    };
    // The expected text always starts with a newline and keeps only dash lines from the sixth to
    // the eighty-second. Four lines give "\n", six give "\n-6\n", a sixth line without a dash is
    // dropped, and of 83 lines the last is cut.
    const auto numbered = [](int i) { return "-" + QByteArray::number(i); };
    const std::vector<row> rows = {
        {"four lines", lines(4, numbered), "\n"},
        {"lines 5 and 6", lines(6, numbered), "\n-6\n"},
        {"a line without a dash", lines(5, numbered) + "six\n-7", "\n-7\n"},
        {"up to line 83", lines(83, numbered), [] {
             QString t = "\n";
             for (int i = 6; i <= 82; ++i) t += "-" + QString::number(i) + "\n";
             return t;
         }()},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        // The licence file sits directly in the configuration folder; each row overwrites it.
        write(root.path() + "/third_party_licenses.txt", r.file);
        EXPECT_EQ(folders.read_license_text(), r.text);
    }
    // With the file gone, the result is the leading newline alone.
    QFile::remove(root.path() + "/third_party_licenses.txt");
    EXPECT_EQ(folders.read_license_text(), "\n");
}

TEST(ShippedLicenceList, IsReadWholeFromBesideTheBinary) {
    QTemporaryDir root;
    // Built with one argument, so the list is read from beside the test binary rather than from
    // the temporary root.
    const file_controller folders(nullptr, root.path());
    QFile source(VYK_LICENSE_LIST_SOURCE);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly | QIODevice::Text));
    QString expected = "\n";
    int listed = 0;
    while (!source.atEnd()) {
        // readLine keeps the line's newline; chopped(1) removes it before the dash check, and it
        // is added back to kept lines.
        const QString line = QString::fromUtf8(source.readLine()).chopped(1);
        if (line.startsWith('-')) {
            expected += line + "\n";
            ++listed;
        }
    }
    // The expected text keeps every dash line of the source, with no line range, and must hold at
    // least eight entries.
    EXPECT_GE(listed, 8);
    EXPECT_EQ(folders.read_license_text(), expected);
    EXPECT_TRUE(expected.contains("Qt 5.15"));
    EXPECT_TRUE(expected.contains("nlohmann::json"));
}

TEST_F(FileControllerTest, ReadsATextFileAsOneLine) {
    struct row {
        QByteArray file;
        QString text;
    };
    // Every line break, \n or \r\n, is dropped, so "1.11\n4\n" joins into "1.114". An empty file,
    // a file without a final newline and a missing file are covered too.
    const std::vector<row> rows = {
        {"1.11.4\n", "1.11.4"},
        {"1.11.4\r\n", "1.11.4"},
        {"1.11\n4\n", "1.114"},
        {"", ""},
        {"1.11.4", "1.11.4"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.file.toStdString());
        write(folders.temp_folder + "/version.json", r.file);
        EXPECT_EQ(file_controller::read_text_file(folders.temp_folder + "/version.json"), r.text);
    }
    EXPECT_EQ(file_controller::read_text_file(folders.temp_folder + "/missing.json"), "");
}

TEST_F(FileControllerTest, AFifoInPlaceOfATextFileReadsAsEmptyAtOnce) {
    // A named pipe stands where version.json would be.
    vyk::testing::fifo pipe((folders.temp_folder + "/version.json").toStdString());
    // Starts non-empty, so the final check shows the read both ran and produced an empty string.
    QString text = "unread";
    pipe.expect_returns([&] { text = file_controller::read_text_file(folders.temp_folder + "/version.json"); });
    EXPECT_EQ(text, "");
}

}  // namespace
