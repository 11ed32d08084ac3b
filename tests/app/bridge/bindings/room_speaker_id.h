#pragma once

#include "bridge/graphs/qt_3d_room.h"

namespace vyk3_qml_cpp::testing {

/// A speaker as the room picture shows it.
using id = qt_3d_room::speaker_id;

}  // namespace vyk3_qml_cpp::testing
