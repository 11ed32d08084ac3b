#pragma once

namespace vyk3_qml_cpp {

/// Makes the graph, legend and room objects known to QML under
/// "com.back_end_uri" (made natively, never from QML), and the axis type the
/// Graph document hands to qgraph::setup.
void register_graph_qml_types();

}  // namespace vyk3_qml_cpp
