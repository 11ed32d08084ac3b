#pragma once

#include "bridge/enums/qml_enums.h"

namespace vyk3_qml_cpp::testing {

/// The kind of a settings row, as the view tells its rows apart.
using PI_TYPE = PI_TYPE_WRAPPER::PI_TYPE;

}  // namespace vyk3_qml_cpp::testing
