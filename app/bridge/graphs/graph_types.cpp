/*
 * Registers the category axis, graph, legend and room pointer types with Qt's meta-type system, so
 * they can travel in QVariant and through meta-calls.
 */
#include "bridge/graphs/graph_types.h"

#include <QQmlEngine>
#include <QtCharts/QCategoryAxis>

#include "bridge/graphs/qgraph.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/graphs/qt_3d_room.h"

namespace vyk3_qml_cpp {

void register_graph_qml_types() {
    qRegisterMetaType<QtCharts::QCategoryAxis*>();
    qRegisterMetaType<qgraph*>();
    qRegisterMetaType<qgraph_legend*>();
    qRegisterMetaType<qt_3d_room*>();
}

}  // namespace vyk3_qml_cpp
