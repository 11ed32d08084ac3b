#include "bridge/controllers/flow_controllers.h"

#include "bridge/core/back_end_base.h"
#include "bridge/screens/qconfiguration_screen.h"

namespace vyk3_qml_cpp {

qrun_vyk_controller::qrun_vyk_controller(back_end_base& back_end)
    : prompt(back_end.get_prompt()),
      configuration_screen(std::make_unique<qconfiguration_screen>(back_end, prompt)),
      measurement_review_screen(std::make_unique<qmeasurement_review_screen>(back_end, prompt)),
      targets_screen(std::make_unique<qtargets_screen>(back_end, prompt)) {}
qrun_vyk_controller::~qrun_vyk_controller() = default;

void qrun_vyk_controller::clear_device() {
    device.device = {};
    emit device.changed();
}

qrun_quick_measure_controller::qrun_quick_measure_controller(back_end_base& back_end)
    : prompt(back_end.get_prompt()) {}
qrun_quick_measure_controller::~qrun_quick_measure_controller() = default;

qreset_equalization_controller::qreset_equalization_controller(back_end_base& back_end)
    : prompt(back_end.get_prompt()) {}
qreset_equalization_controller::~qreset_equalization_controller() = default;

qfirmware_update_controller::qfirmware_update_controller(back_end_base& back_end)
    : prompt(back_end.get_prompt()) {}
qfirmware_update_controller::~qfirmware_update_controller() = default;

qpairing_tool_controller::qpairing_tool_controller(back_end_base& back_end) : prompt(back_end.get_prompt()) {}
qpairing_tool_controller::~qpairing_tool_controller() = default;

qdata_terminal_controller::qdata_terminal_controller(back_end_base& back_end) : prompt(back_end.get_prompt()) {}
qdata_terminal_controller::~qdata_terminal_controller() = default;

}  // namespace vyk3_qml_cpp
