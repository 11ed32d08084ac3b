#include "bridge/back_end/back_end_model_impl.h"

#include "bridge/screens/qlaunch_screen.h"

namespace vyk3_qml_cpp {

back_end_model_impl::back_end_model_impl(const server_addresses& servers) : back_end_base(servers) {
    app_mode_selection_screen = new qapp_mode_selection_screen(*this);
    launch_screen = new qlaunch_screen(*this);
    run_quick_measure_controller = new qrun_quick_measure_controller(*this);
    run_vyk_controller = new qrun_vyk_controller(*this);
    reset_equalization_controller = new qreset_equalization_controller(*this);
    firmware_update_controller = new qfirmware_update_controller(*this);
    pairing_tool_controller = new qpairing_tool_controller(*this);
    data_terminal_controller = new qdata_terminal_controller(*this);
    // Until a mode has been chosen the first launch is not over: the language
    // is chosen before the back end exists, the mode is its first question.
    const bool first_launch = settings_controller->get_settings().is_first_time_launch;
    set_current_state(first_launch ? APP_STATE::APP_MODE_SELECTION : APP_STATE::LAUNCH, {});
}

back_end_model_impl::~back_end_model_impl() {
    // The controllers' screens are in the state machine's tables: they go
    // last-made first, while the state machine below is still whole.
    delete data_terminal_controller;
    delete pairing_tool_controller;
    delete firmware_update_controller;
    delete reset_equalization_controller;
    delete run_vyk_controller;
    delete run_quick_measure_controller;
    delete launch_screen;
    launch_screen = nullptr;
    delete app_mode_selection_screen;
    app_mode_selection_screen = nullptr;
}

}  // namespace vyk3_qml_cpp

#include "moc_back_end_model_impl.cpp"
