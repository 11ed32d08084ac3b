#pragma once

#include <functional>
#include <memory>

#include "bridge/graphs/qgraph.h"
#include "bridge/models/qmenu_item.h"
#include "bridge/models/qt_vector.h"

namespace vyk3_qml_cpp {

/// Appends "Reset graph zoom", "Zoom in graph" and "Zoom out graph", in that
/// order, acting on `graph`. An entry pressed after the graph is gone does nothing.
void add_graph_menu_actions(qt_vector<qmenu_item>& menu, const std::shared_ptr<qgraph>& graph);

/// Runs `detection` when `item` is chosen. An automatic detection runs its
/// calculation before it applies anything, so a failure changes nothing: it is
/// logged under `who` and never leaves the GUI thread's event handling.
void connect_detection(qmenu_item* item, const char* who, std::function<void()> detection);

}  // namespace vyk3_qml_cpp
