#pragma once

namespace vyk3_qml_cpp {

/// Makes the pointer types of the graph, legend and room objects known to the
/// meta-type system, and the axis type the Graph document hands to
/// qgraph::setup. Their QML names (QGRAPH, CPP_3d_room) are given with the
/// program's other names (bridge/registration).
void register_graph_qml_types();

}  // namespace vyk3_qml_cpp
