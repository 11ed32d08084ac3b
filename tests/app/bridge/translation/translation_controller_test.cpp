#include "bridge/translation/translation_controller.h"

#include "file_management/app_settings.h"
#include "file_management/app_settings_controller.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTemporaryDir>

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
    const row table[] = {
        {vyk::language::english, ":/translations/vyk3_en", "en_EN", "qt_en"},
        {vyk::language::chinese, ":/translations/vyk3_zh", "zh_ZH", "qt_zh"},
        {vyk::language::spanish, ":/translations/vyk3_es", "es_ES", "qt_es"},
        {vyk::language::german, ":/translations/vyk3_de", "de_DE", "qt_de"},
        {vyk::language::french, ":/translations/vyk3_fr", "fr_FR", "qt_fr"},
        {vyk::language::italian, ":/translations/vyk3_it", "it_IT", "qt_it"},
        {vyk::language::japanese, ":/translations/vyk3_jv", "jv_JV", "qt_jv"},
        {static_cast<vyk::language>(9), ":/translations/vyk3_en", "en_EN", "qt_en"},
    };
    for (const row& r : table) {
        SCOPED_TRACE(r.program_file);
        const language_files files =
            files_for_language(QString::fromStdString(vyk::language_code_to_string(r.language)));
        EXPECT_EQ(files.program_file, r.program_file);
        EXPECT_EQ(files.locale_name, r.locale);
        EXPECT_EQ(files.qt_file, r.qt_file);
        // Every language the settings can hold has its catalogue in the program.
        EXPECT_TRUE(QFile::exists(files.program_file + ".qm"));
    }
}

class translation_controller_test : public ::testing::Test {
protected:
    void install(vyk::language language) {
        vyk::app_settings settings;
        settings.language_code = language;
        vyk::write((folder.path() + "/app_settings.json").toStdString(), settings);
        vyk::app_settings_controller settings_controller(folder.path().toStdString());
        translation_controller controller(QCoreApplication::instance(), &settings_controller);
        controller.install_language();
    }

    QTemporaryDir folder;
};

TEST_F(translation_controller_test, InstallsTheStoredLanguageAndWritesWhatItFound) {
    struct row {
        vyk::language language;
        const char* code;
        const char* locale;
    };
    const row table[] = {{vyk::language::japanese, "jv", "jv_JV"}, {vyk::language::german, "de", "de_DE"},
                         {vyk::language::english, "en", "en_EN"}};
    const QString qt_folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    for (const row& r : table) {
        SCOPED_TRACE(r.code);
        message_log log;
        install(r.language);
        const QString code = QString::fromLatin1(r.code);
        // Qt's own translation is there or not, depending on what the machine has.
        const QString qt_line = QFile::exists(qt_folder + "/qt_" + code + ".qm")
                                    ? "Success: qt languages loaded \"" + code + "\" \"" + qt_folder + "\""
                                    : "Warning: qt translation file not found \"" + code + "\" \"" + qt_folder + "\"";
        EXPECT_EQ(log.count(qt_line), 1) << log.all().join('\n').toStdString();
        EXPECT_EQ(log.count("Success: custom language loaded \"" + code + "\""), 1)
            << log.all().join('\n').toStdString();
        EXPECT_EQ(QLocale(), QLocale(QString::fromLatin1(r.locale)));
    }
}

}  // namespace
}  // namespace vyk3_qml_cpp
