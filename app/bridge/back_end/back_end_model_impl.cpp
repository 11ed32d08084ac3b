#include "bridge/back_end/back_end_model_impl.h"

#include "bridge/screens/qlaunch_screen.h"

namespace vyk3_qml_cpp {

back_end_model_impl::back_end_model_impl() {
    launch_screen = new qlaunch_screen(*this);
    const bool first_launch = settings_controller->get_settings().is_first_time_launch;
    set_current_state(first_launch ? APP_STATE::APP_MODE_SELECTION : APP_STATE::LAUNCH, {});
}

back_end_model_impl::~back_end_model_impl() {
    delete launch_screen;
    launch_screen = nullptr;
}

}  // namespace vyk3_qml_cpp
