/*
 * Gives QML a fixed label and an invoke_action that only emits invoked, leaving the work to
 * whatever is connected to that signal.
 */
#include "bridge/models/qmenu_item.h"

#include <utility>

namespace vyk3_qml_cpp {

qmenu_item::qmenu_item(QObject* parent, QString text) : qaction(parent), text_(std::move(text)) {}

void qmenu_item::invoke_action() { emit invoked(); }

}  // namespace vyk3_qml_cpp

#include "moc_qmenu_item.cpp"
