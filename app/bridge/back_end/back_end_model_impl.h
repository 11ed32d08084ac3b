/*
 * Declares the back-end layer that holds the mode-selection screen, the launch screen and six flow
 * controllers, and hands each to QML as a read-only pointer property. The constructor builds all
 * eight on this back end, then picks the first state from the settings' first-launch flag. The
 * destructor deletes them in reverse order of creation. The pointers are public fields, so derived
 * code reads them directly, and the getters only return them. Because the properties are CONSTANT,
 * QML reads each pointer without a change signal.
 */
#pragma once

#include "bridge/controllers/flow_controllers.h"
#include "bridge/core/back_end_base.h"
#include "bridge/first_launch/qapp_mode_selection_screen.h"
#include "bridge/screens/qlaunch_screen.h"

namespace vyk3_qml_cpp {

// Named here so that the properties, getters and fields below can hold pointers to these types.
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
    Q_PROPERTY(vyk3_qml_cpp::qapp_mode_selection_screen* app_mode_selection_screen READ
                   get_app_mode_selection_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qlaunch_screen* launch_screen READ get_launch_screen CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qrun_quick_measure_controller* run_quick_measure_controller READ
                   get_run_quick_measure_controller CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qrun_vyk_controller* run_vyk_controller READ get_run_vyk_controller CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qreset_equalization_controller* reset_equalization_controller READ
                   get_reset_equalization_controller CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qfirmware_update_controller* firmware_update_controller READ get_firmware_update_controller
                   CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qpairing_tool_controller* pairing_tool_controller READ get_pairing_tool_controller
                   CONSTANT)
    Q_PROPERTY(vyk3_qml_cpp::qdata_terminal_controller* data_terminal_controller READ get_data_terminal_controller
                   CONSTANT)

public:
    // `servers` goes on to back_end_base. The first state is APP_MODE_SELECTION while the settings
    // mark a first launch, else LAUNCH.
    explicit back_end_model_impl(const server_addresses& servers = {});
    // Deletes the eight objects newest first, while back_end_base is still whole beneath them.
    ~back_end_model_impl() override;

    qapp_mode_selection_screen* get_app_mode_selection_screen() const noexcept { return app_mode_selection_screen; }
    qlaunch_screen* get_launch_screen() const noexcept { return launch_screen; }
    qrun_quick_measure_controller* get_run_quick_measure_controller() const noexcept {
        return run_quick_measure_controller;
    }
    qrun_vyk_controller* get_run_vyk_controller() const noexcept { return run_vyk_controller; }
    qreset_equalization_controller* get_reset_equalization_controller() const noexcept {
        return reset_equalization_controller;
    }
    qfirmware_update_controller* get_firmware_update_controller() const noexcept { return firmware_update_controller; }
    qpairing_tool_controller* get_pairing_tool_controller() const noexcept { return pairing_tool_controller; }
    qdata_terminal_controller* get_data_terminal_controller() const noexcept { return data_terminal_controller; }

    // Built by the screens and controllers as they come; null until then, and
    // the state machine shows no screen for their states.
    qapp_mode_selection_screen* app_mode_selection_screen = nullptr;
    // Each of these pointers is set once in the constructor, in the order listed, and is owned and
    // deleted by this class.
    qlaunch_screen* launch_screen = nullptr;
    qrun_quick_measure_controller* run_quick_measure_controller = nullptr;
    qrun_vyk_controller* run_vyk_controller = nullptr;
    qreset_equalization_controller* reset_equalization_controller = nullptr;
    qfirmware_update_controller* firmware_update_controller = nullptr;
    qpairing_tool_controller* pairing_tool_controller = nullptr;
    qdata_terminal_controller* data_terminal_controller = nullptr;
};

}  // namespace vyk3_qml_cpp
