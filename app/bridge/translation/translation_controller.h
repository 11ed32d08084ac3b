#pragma once

#include <memory>

#include <QObject>
#include <QString>
#include <QTranslator>

class QCoreApplication;

namespace vyk {
class app_settings_controller;
}

namespace vyk3_qml_cpp {

/// What a two-letter language code stands for when it is installed.
struct language_files {
    /// Resource path of the program's translation, without ".qm".
    QString program_file;
    /// The name of the process's default locale, which formats numbers and
    /// dates in the language of the texts.
    QString locale_name;
    /// File name of Qt's own translation, looked up among Qt's translations
    /// (Qt's catalogue "qt_" brings the catalogues of its modules along).
    QString qt_file;
};

language_files files_for_language(const QString& code);

/// Installs the language stored in the settings for the whole process: the
/// program's texts, Qt's own texts and the default locale. The language is
/// chosen once per run; a change in the preferences takes effect on restart.
class translation_controller : public QObject {
    Q_OBJECT

public:
    translation_controller(QCoreApplication* application, vyk::app_settings_controller* settings_controller);
    ~translation_controller() override;

    /// Failures are only logged: texts without a translation stay English.
    void install_language();

private:
    QCoreApplication* application_;
    vyk::app_settings_controller* settings_controller_;
    // Qt's translator goes first, then the program's (members go last first).
    std::unique_ptr<QTranslator> app_translator_;
    QTranslator qt_translator_;
};

}  // namespace vyk3_qml_cpp
