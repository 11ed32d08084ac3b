/*
 * Emits invoked() when pressed, so owners react through that signal.
 */
#include "bridge/widgets/qaction.h"

namespace vyk3_qml_cpp {

void qaction::invoke_action() { emit invoked(); }

}  // namespace vyk3_qml_cpp

#include "moc_qaction.cpp"
