/*
 * Installs translation catalogues for the language stored in the settings. The default locale is
 * set to match first. Then one catalogue for Qt's own texts loads from Qt's translations folder,
 * and one for the program's texts loads from resources.
 */
#include "bridge/translation/translation_controller.h"

#include "file_management/app_settings.h"
#include "file_management/app_settings_controller.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>

namespace vyk3_qml_cpp {

language_files files_for_language(const QString& code) {
    // Two of the program's codes are not the names Qt's catalogues and locales
    // know their languages by: "jv" holds the Japanese texts, and Qt's Chinese
    // catalogue is the simplified one of China.
    if (code == QLatin1String("jv")) {
        return {QStringLiteral(":/translations/vyk3_jv"), QStringLiteral("ja_JP"), QStringLiteral("qt_ja")};
    }
    const QString qt_language = code == QLatin1String("zh") ? QStringLiteral("zh_CN") : code;
    // For example, "de" gives ":/translations/vyk3_de", the locale "de_DE" and the Qt catalogue
    // "qt_de".
    return {QStringLiteral(":/translations/vyk3_") + code, code + QLatin1Char('_') + code.toUpper(),
            QStringLiteral("qt_") + qt_language};
}

// The controller and the program translator are both parented to the application.
translation_controller::translation_controller(QCoreApplication* application,
                                               vyk::app_settings_controller* settings_controller)
    : QObject(application),
      application_(application),
      settings_controller_(settings_controller),
      app_translator_(std::make_unique<QTranslator>(application)) {}

translation_controller::~translation_controller() = default;

void translation_controller::install_language() {
    const QString code =
        QString::fromStdString(vyk::language_code_to_string(settings_controller_->get_settings().language_code));
    const language_files files = files_for_language(code);

    // Set before loading, so number and date formats follow the chosen language even when a
    // catalogue is missing.
    QLocale::setDefault(QLocale(files.locale_name));
    const QString qt_folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // QTranslator::load() adds the .qm suffix and, if nothing matches, retries with the name cut
    // back at each underscore, so "qt_zh_CN" may fall back to "qt_zh".
    if (qt_translator_.load(files.qt_file, qt_folder, QString(), QString())) {
        if (QCoreApplication::installTranslator(&qt_translator_)) {
            qDebug() << "Success: qt languages loaded" << code << qt_folder;
        } else {
            qDebug() << "Failure: qt language not loaded" << code << qt_folder;
        }
    } else {
        qDebug() << "Warning: qt translation file not found" << code << qt_folder;
    }

    // The program catalogue is a resource path, so no folder is given. Failures are only logged,
    // and untranslated texts stay as written.
    if (!app_translator_->load(files.program_file, QString(), QString(), QString())) {
        qDebug().noquote() << "Warning: translation file (.qm) not found: " + files.program_file;
    } else if (QCoreApplication::installTranslator(app_translator_.get())) {
        qDebug() << "Success: custom language loaded" << code;
    } else {
        qDebug() << "Failure: custom language not loaded" << code;
    }
}

}  // namespace vyk3_qml_cpp

#include "moc_translation_controller.cpp"
