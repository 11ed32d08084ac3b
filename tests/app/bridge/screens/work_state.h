#pragma once

#include "bridge/screens/qsub_screen.h"

namespace vyk3_qml_cpp::testing {

/// A sub screen's work state, as the screen tests name it.
using ws = qsub_screen::work_state;

}  // namespace vyk3_qml_cpp::testing
