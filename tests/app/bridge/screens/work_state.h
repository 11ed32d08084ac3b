#pragma once

#include "bridge/screens/qsub_screen.h"
#include "app/bridge/screens/work_state.h"

namespace vyk3_qml_cpp::testing {

/// A sub screen's work state, as the screen tests name it.
using testing::ws;

}  // namespace vyk3_qml_cpp::testing
