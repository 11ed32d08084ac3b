#pragma once

#include <QObject>

#include "bridge/back_end/back_end.h"

namespace vyk::testing::quick {

/// The back end a fixture is handed from QML; null for any other object.
inline vyk3_qml_cpp::back_end* as_back_end(QObject* object) { return qobject_cast<vyk3_qml_cpp::back_end*>(object); }

}  // namespace vyk::testing::quick
