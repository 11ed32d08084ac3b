/*
 * Each constructor adds the screen to the back end's table for the flow that its state type names,
 * so building a screen is what registers it. The base's defaults let a screen leave at once, show
 * no help and report busy changes.
 */
#include "bridge/core/qscreen_base.h"

#include "bridge/core/back_end_base.h"

namespace vyk3_qml_cpp {

qscreen_base::qscreen_base(back_end_base& back_end, APP_STATE_WRAPPER::APP_STATE state) : back_end_(back_end) {
    back_end.app_screens.push_back({state, this});
}

qscreen_base::qscreen_base(back_end_base& back_end, QUICK_MEASURE_STATE_WRAPPER::QUICK_MEASURE_STATE state)
    : back_end_(back_end) {
    back_end.quick_measure_screens.push_back({state, this});
}

qscreen_base::qscreen_base(back_end_base& back_end,
                           RESET_EQUALIZATION_STATE_WRAPPER::RESET_EQUALIZATION_STATE state)
    : back_end_(back_end) {
    back_end.reset_equalization_screens.push_back({state, this});
}

qscreen_base::qscreen_base(back_end_base& back_end, FIRMWARE_UPDATE_STATE_WRAPPER::FIRMWARE_UPDATE_STATE state)
    : back_end_(back_end) {
    back_end.firmware_update_screens.push_back({state, this});
}

qscreen_base::qscreen_base(back_end_base& back_end, PAIRING_TOOL_STATE_WRAPPER::PAIRING_TOOL_STATE state)
    : back_end_(back_end) {
    back_end.pairing_tool_screens.push_back({state, this});
}

qscreen_base::qscreen_base(back_end_base& back_end, DATA_TERMINAL_STATE_WRAPPER::DATA_TERMINAL_STATE state)
    : back_end_(back_end) {
    back_end.data_terminal_screens.push_back({state, this});
}

qscreen_base::qscreen_base(back_end_base& back_end, RUN_VYK_STATE_WRAPPER::RUN_VYK_STATE state)
    : back_end_(back_end) {
    back_end.run_vyk_screens.push_back({{}, this, state});
}

// Returning false lets the back end leave at once; `leave` is dropped unused.
bool qscreen_base::request_leave(std::function<void()> /*leave*/) { return false; }

void qscreen_base::show_help() {}

void qscreen_base::set_busy(bool busy) {
    // Emits busy_changed only on a real change, so setting the same value twice is silent.
    if (busy == busy_) {
        return;
    }
    busy_ = busy;
    emit busy_changed();
}

}  // namespace vyk3_qml_cpp

#include "moc_qscreen_base.cpp"
