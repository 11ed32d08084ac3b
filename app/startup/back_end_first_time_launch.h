#pragma once

#include <memory>

#include <QObject>

#include "bridge/back_end/back_end.h"
#include "bridge/first_launch/qlanguage_selection_screen.h"

class QQmlApplicationEngine;

namespace vyk {
class app_settings_controller;
}

namespace vyk3_qml_cpp {

class translation_controller;

/// The very first start: asks for the language before anything else exists,
/// then stores it, installs it and only then makes the back end, so that
/// every text of the back end is already in the chosen language.
class back_end_first_time_launch : public QObject {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qlanguage_selection_screen* language_selection_screen READ language_selection_screen
                   CONSTANT)

public:
    /// `servers` are handed on to the back end.
    back_end_first_time_launch(QObject* application, vyk::app_settings_controller* settings_controller,
                               translation_controller* translations, server_addresses servers = {});
    ~back_end_first_time_launch() override;

    qlanguage_selection_screen* language_selection_screen() const noexcept { return language_selection_screen_; }
    /// Null until a language has been chosen.
    back_end* get_back_end() const noexcept { return back_end_.get(); }
    QQmlApplicationEngine& get_engine() const noexcept { return *engine_; }

    /// Stores the language's settings index, installs it and starts the back
    /// end with its windows.
    void on_language_chosen(int language_index);

private:
    vyk::app_settings_controller* settings_controller_;
    translation_controller* translations_;
    server_addresses servers_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    std::unique_ptr<back_end> back_end_;
    qlanguage_selection_screen* language_selection_screen_ = nullptr;
};

}  // namespace vyk3_qml_cpp
