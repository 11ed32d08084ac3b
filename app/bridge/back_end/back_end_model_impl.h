#pragma once

#include "bridge/core/back_end_base.h"
#include "bridge/screens/qlaunch_screen.h"

namespace vyk3_qml_cpp {

class qapp_mode_selection_screen;
class qrun_quick_measure_controller;
class qrun_vyk_controller;
class qreset_equalization_controller;
class qfirmware_update_controller;
class qpairing_tool_controller;
class qdata_terminal_controller;

/// The layer of the back end that owns the screens: the mode-selection and
/// launch screens and the flow controllers, which build the screens of their
/// flows. It starts the application in its first state.
class back_end_model_impl : public back_end_base {
    Q_OBJECT
    Q_PROPERTY(vyk3_qml_cpp::qlaunch_screen* launch_screen READ get_launch_screen CONSTANT)

public:
    back_end_model_impl();
    ~back_end_model_impl() override;

    qlaunch_screen* get_launch_screen() const noexcept { return launch_screen; }

    // Built by the screens and controllers as they come; null until then, and
    // the state machine shows no screen for their states.
    qapp_mode_selection_screen* app_mode_selection_screen = nullptr;
    qlaunch_screen* launch_screen = nullptr;
    qrun_quick_measure_controller* run_quick_measure_controller = nullptr;
    qrun_vyk_controller* run_vyk_controller = nullptr;
    qreset_equalization_controller* reset_equalization_controller = nullptr;
    qfirmware_update_controller* firmware_update_controller = nullptr;
    qpairing_tool_controller* pairing_tool_controller = nullptr;
    qdata_terminal_controller* data_terminal_controller = nullptr;
};

}  // namespace vyk3_qml_cpp
