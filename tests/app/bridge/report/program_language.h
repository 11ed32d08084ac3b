#pragma once

// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/app_settings.h"
#include "file_management/app_settings_controller.h"

#include <memory>

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include "bridge/translation/translation_controller.h"

namespace report_fixture {

/// The program's language for the life of the object, installed from the
/// settings as the program installs it (its texts, Qt's texts and the default
/// locale); English texts and the locale before come back afterwards.
class program_language {
public:
    explicit program_language(vyk::language language) {
        vyk::app_settings settings;
        settings.language_code = language;
        vyk::write((folder_.path() + QStringLiteral("/app_settings.json")).toStdString(), settings);
        settings_ = std::make_unique<vyk::app_settings_controller>(folder_.path().toStdString());
        controller_ =
            std::make_unique<vyk3_qml_cpp::translation_controller>(QCoreApplication::instance(), settings_.get());
        controller_->install_language();
    }
    ~program_language() {
        controller_.reset();
        QLocale::setDefault(before_);
    }
    program_language(const program_language&) = delete;
    program_language& operator=(const program_language&) = delete;

private:
    QLocale before_;
    QTemporaryDir folder_;
    std::unique_ptr<vyk::app_settings_controller> settings_;
    std::unique_ptr<vyk3_qml_cpp::translation_controller> controller_;
};

}  // namespace report_fixture
