/*
 * Builds each flow controller's screens from the back end. The prompt pointer is read from the
 * back end once and handed on, and the screens that show the connected device receive the
 * controller's own `device`, which already exists because it is declared ahead of them. The
 * discovery, connecting and microphone screens are the same classes in every flow and learn their
 * flow from the state enumerators passed here. The four tool controllers only forward to
 * tool_flow, which builds their screens the same way.
 */
#include "bridge/controllers/flow_controllers.h"

#include "bridge/core/back_end_base.h"
#include "bridge/screens/qconfiguration_screen.h"

namespace vyk3_qml_cpp {

// Members are initialized in declaration order, not in the order written: `prompt` is set first
// and `device` is default-constructed before `discovery_screen`, so each screen gets live values;
// moving either declaration below the screens would hand them an unset pointer or an unbuilt
// device.
qrun_vyk_controller::qrun_vyk_controller(back_end_base& back_end)
    : prompt(back_end.get_prompt()),
      discovery_screen(std::make_unique<qdiscovery_screen>(back_end, device, RUN_VYK_STATE::DISCOVERY)),
      connecting_screen(std::make_unique<qconnecting_screen>(back_end, RUN_VYK_STATE::CONNECTING, prompt)),
      open_file_screen(std::make_unique<qopen_file_screen>(back_end, device, prompt)),
      reconnecting_to_screen(std::make_unique<qreconnecting_to_screen>(back_end, device)),
      microphone_selection_screen(
          std::make_unique<qmicrophone_selection_screen>(back_end, RUN_VYK_STATE::MICROPHONE_SELECTION, prompt)),
      configuration_screen(std::make_unique<qconfiguration_screen>(back_end, prompt)),
      measurement_screen(std::make_unique<qmeasurement_screen>(back_end, prompt)),
      measurement_review_screen(std::make_unique<qmeasurement_review_screen>(back_end, prompt)),
      speaker_profiles_screen(std::make_unique<qspeaker_profiles_screen>(back_end, prompt)),
      speaker_enables_screen(std::make_unique<qspeaker_enables_screen>(back_end, prompt)),
      levels_screen(std::make_unique<qlevels_screen>(back_end, prompt)),
      targets_screen(std::make_unique<qtargets_screen>(back_end, prompt)),
      calculate_screen(std::make_unique<qcalculate_screen>(back_end, prompt)),
      review_screen(std::make_unique<qreview_screen>(back_end, prompt)),
      upload_screen(std::make_unique<qupload_screen>(back_end, prompt)),
      phase_adjust_screen(std::make_unique<qphase_adjust_screen>(back_end, prompt)) {}
qrun_vyk_controller::~qrun_vyk_controller() = default;

// Empties the record in place, so the address QML and the screens hold stays valid; emitting the
// device's `changed` signal by hand is what makes the documents reread it.
void qrun_vyk_controller::clear_device() {
    device.device = {};
    emit device.changed();
}

qrun_quick_measure_controller::qrun_quick_measure_controller(back_end_base& back_end)
    : prompt(back_end.get_prompt()),
      discovery_screen(std::make_unique<qdiscovery_screen>(back_end, device, QUICK_MEASURE_STATE::DISCOVERY)),
      connecting_screen(std::make_unique<qconnecting_screen>(back_end, QUICK_MEASURE_STATE::CONNECTING, prompt)),
      microphone_selection_screen(std::make_unique<qmicrophone_selection_screen>(
          back_end, QUICK_MEASURE_STATE::MICROPHONE_SELECTION, prompt)),
      quick_measure_screen(std::make_unique<qquick_measure_screen>(back_end, prompt)) {}
qrun_quick_measure_controller::~qrun_quick_measure_controller() = default;

// QObject, listed first, is built before tool_flow, which then builds the screens; destruction
// runs the other way, so the screens go before the QObject part.
qreset_equalization_controller::qreset_equalization_controller(back_end_base& back_end) : tool_flow(back_end) {}
qreset_equalization_controller::~qreset_equalization_controller() = default;

qfirmware_update_controller::qfirmware_update_controller(back_end_base& back_end) : tool_flow(back_end) {}
qfirmware_update_controller::~qfirmware_update_controller() = default;

qpairing_tool_controller::qpairing_tool_controller(back_end_base& back_end) : tool_flow(back_end) {}
qpairing_tool_controller::~qpairing_tool_controller() = default;

qdata_terminal_controller::qdata_terminal_controller(back_end_base& back_end) : tool_flow(back_end) {}
qdata_terminal_controller::~qdata_terminal_controller() = default;

}  // namespace vyk3_qml_cpp

#include "moc_flow_controllers.cpp"
