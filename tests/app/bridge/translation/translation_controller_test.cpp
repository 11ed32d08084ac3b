/*
 * Checks that a stored language setting becomes the program's catalogue, Qt's own catalogue and
 * the default locale. A table test first fixes the file names and locale that files_for_language
 * derives from each language's code string. The fixture writes an app_settings.json holding the
 * language into a temporary folder. It then builds a settings controller over that folder and a
 * translation controller on top of it, and calls install_language. The remaining tests read the
 * log lines, Qt's translated dialog texts and the month names that result.
 */
#include "bridge/translation/translation_controller.h"

#include "file_management/app_settings.h"
#include "file_management/app_settings_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>

#include "app/bridge/models/message_log.h"

namespace vyk3_qml_cpp {
namespace {

TEST(translation_files, FollowFromTheCodeForEveryLanguage) {
    struct row {
        vyk::language language;
        const char* program_file;
        const char* locale;
        const char* qt_file;
    };
    // Japanese maps to the program file vyk3_jv but to the Qt file qt_ja, and Chinese to qt_zh_CN.
    // The last row expects a language value cast from 9 to get the English files.
    const row table[] = {
        {vyk::language::english, ":/translations/vyk3_en", "en_EN", "qt_en"},
        {vyk::language::chinese, ":/translations/vyk3_zh", "zh_ZH", "qt_zh_CN"},
        {vyk::language::spanish, ":/translations/vyk3_es", "es_ES", "qt_es"},
        {vyk::language::german, ":/translations/vyk3_de", "de_DE", "qt_de"},
        {vyk::language::french, ":/translations/vyk3_fr", "fr_FR", "qt_fr"},
        {vyk::language::italian, ":/translations/vyk3_it", "it_IT", "qt_it"},
        {vyk::language::japanese, ":/translations/vyk3_jv", "ja_JP", "qt_ja"},
        {static_cast<vyk::language>(9), ":/translations/vyk3_en", "en_EN", "qt_en"},
    };
    for (const row& r : table) {
        // Names the program file in any failure, so the failing row can be told apart.
        SCOPED_TRACE(r.program_file);
        // The lookup takes the language's code string rather than the enum, so each row also goes
        // through language_code_to_string.
        const language_files files =
            files_for_language(QString::fromStdString(vyk::language_code_to_string(r.language)));
        EXPECT_EQ(files.program_file, r.program_file);
        EXPECT_EQ(files.locale_name, r.locale);
        EXPECT_EQ(files.qt_file, r.qt_file);
        // Every language the settings can hold has its catalogue in the program.
        EXPECT_TRUE(QFile::exists(files.program_file + ".qm"));
    }
}

// Each install rebuilds both controllers from the settings file, so a test can switch languages
// several times in a row.
class translation_controller_test : public ::testing::Test {
protected:
    /// The language stays installed until the next install or the test's end.
    void install(vyk::language language) {
        vyk::app_settings settings;
        settings.language_code = language;
        // The file is written before the settings controller is made, so the controller built next
        // finds this language in the folder.
        vyk::write((folder.path() + "/app_settings.json").toStdString(), settings);
        // The old translation controller goes first, because it was built on the raw pointer of
        // the settings controller that the next line replaces.
        controller.reset();
        settings_controller = std::make_unique<vyk::app_settings_controller>(folder.path().toStdString());
        // The translation controller gets the application instance and borrows the settings
        // controller, which must outlive it.
        controller = std::make_unique<translation_controller>(QCoreApplication::instance(), settings_controller.get());
        controller->install_language();
    }
    // Destroys the controller in TearDown, before the settings controller it points to.
    void TearDown() override { controller.reset(); }

    // Each test gets its own temporary folder, removed with the fixture, so no settings file
    // outlives the test.
    QTemporaryDir folder;
    std::unique_ptr<vyk::app_settings_controller> settings_controller;
    std::unique_ptr<translation_controller> controller;
};

TEST_F(translation_controller_test, InstallsTheStoredLanguageAndWritesWhatItFound) {
    struct row {
        vyk::language language;
        const char* code;
        const char* locale;
    };
    // Japanese is checked under its code jv, which the log lines quote, while its locale is ja_JP.
    const row table[] = {{vyk::language::japanese, "jv", "ja_JP"}, {vyk::language::german, "de", "de_DE"},
                         {vyk::language::english, "en", "en_EN"}};
    const QString qt_folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    for (const row& r : table) {
        SCOPED_TRACE(r.code);
        // A fresh log for each row, made before install, so the exact counts below refer to this
        // row's install.
        message_log log;
        install(r.language);
        const QString code = QString::fromLatin1(r.code);
        // Qt's own translation is there or not, depending on what the machine
        // has; Qt's English one holds no text, which the application refuses.
        QTranslator qt;
        // Repeats the controller's Qt lookup with the same file name and folder, to learn which of
        // three lines it must have logged.
        const bool found = qt.load(files_for_language(code).qt_file, qt_folder, QString(), QString());
        const QString where = " \"" + code + "\" \"" + qt_folder + "\"";
        // For German with qt_de found and holding text, the expected line is Success: qt languages
        // loaded "de" "<Qt translations folder>". A found but empty file gives the Failure line,
        // and a missing file the Warning line.
        const QString qt_line = !found         ? "Warning: qt translation file not found" + where
                                : qt.isEmpty() ? "Failure: qt language not loaded" + where
                                               : "Success: qt languages loaded" + where;
        EXPECT_EQ(log.count(qt_line), 1) << log.all().join('\n').toStdString();
        EXPECT_EQ(log.count("Success: custom language loaded \"" + code + "\""), 1)
            << log.all().join('\n').toStdString();
        // QLocale() is the default locale, so this checks that the install set it, for example to
        // de_DE for German.
        EXPECT_EQ(QLocale(), QLocale(QString::fromLatin1(r.locale)));
    }
}

}  // namespace
// Qt's own dialogs (the file dialogs) speak the chosen language: Qt's
// catalogue is found under the name Qt gives the language.
TEST_F(translation_controller_test, QtsOwnTextsFollowTheLanguage) {
    // English is not listed, since its Qt text would equal the source text.
    const vyk::language languages[] = {vyk::language::chinese, vyk::language::spanish, vyk::language::german,
                                       vyk::language::french,  vyk::language::italian, vyk::language::japanese};
    for (const vyk::language language : languages) {
        SCOPED_TRACE(vyk::language_code_to_string(language));
        install(language);
        // Any change from the source string shows that a Qt catalogue holding QFileDialog's texts
        // was installed; the exact wording is not checked.
        EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    }
}

// The date the report prints, in the language of the texts.
TEST_F(translation_controller_test, DatesAreWrittenInTheLanguage) {
    struct row {
        vyk::language language;
        const char* month;
    };
    const row table[] = {{vyk::language::german, "Dezember"}, {vyk::language::japanese, "12月"},
                         {vyk::language::english, "December"}};
    for (const row& r : table) {
        SCOPED_TRACE(r.month);
        install(r.language);
        // MMMM asks for the full month name through the default locale that the install set.
        // contains, rather than equality, accepts whatever the locale writes around the name.
        EXPECT_TRUE(QLocale().toString(QDate(2026, 12, 15), QStringLiteral("MMMM")).contains(QString::fromUtf8(r.month)));
    }
}

}  // namespace vyk3_qml_cpp
