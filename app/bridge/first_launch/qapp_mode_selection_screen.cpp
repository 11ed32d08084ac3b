/*
 * Turns the first start's mode choice into two writes of the settings file and a switch to the
 * launch state. The wizard button calls on_app_mode_selected with true and the professional button
 * with false.
 */
#include "bridge/first_launch/qapp_mode_selection_screen.h"

#include "file_management/app_settings.h"
#include "file_management/app_settings_controller.h"

#include <QDebug>

namespace vyk3_qml_cpp {

qapp_mode_selection_screen::qapp_mode_selection_screen(back_end_base& back_end)
    : qscreen_base(back_end, APP_STATE::APP_MODE_SELECTION),
      wizard_button_(this, tr("Wizard")),
      professional_button_(this, tr("Professional")) {
    connect(&wizard_button_, &qaction::invoked, this, [this]() { on_app_mode_selected(true); });
    connect(&professional_button_, &qaction::invoked, this, [this]() { on_app_mode_selected(false); });
}

void qapp_mode_selection_screen::on_app_mode_selected(bool is_wizard_mode) {
    qDebug() << "on_app_mode_selected, is wizard:" << is_wizard_mode;
    vyk::app_settings_controller& settings = *back_end().settings_controller;
    // Each change reads the file afresh, so the second keeps what the first
    // wrote; a failed write is only logged and the launch screen comes anyway.
    vyk::app_settings with_mode = settings.get_settings();
    // The wizard choice stores auto_mode and the professional choice professional_mode, both in
    // the field is_professional_app_mode.
    with_mode.is_professional_app_mode = is_wizard_mode ? vyk::app_mode::auto_mode : vyk::app_mode::professional_mode;
    settings.current() = with_mode;
    vyk::write(settings.file_path(), settings.current());

    vyk::app_settings launched = settings.get_settings();
    launched.is_first_time_launch = false;
    settings.current() = launched;
    vyk::write(settings.file_path(), settings.current());

    // Reached only after both writes have been attempted, whatever their outcome.
    back_end().set_current_state(APP_STATE::LAUNCH, {});
}

}  // namespace vyk3_qml_cpp

#include "moc_qapp_mode_selection_screen.cpp"
