#include "bridge/graphs/graph_types.h"

#include <QQmlEngine>
#include <QtCharts/QCategoryAxis>

#include "bridge/graphs/qgraph.h"
#include "bridge/graphs/qgraph_legend.h"
#include "bridge/graphs/qt_3d_room.h"

namespace vyk3_qml_cpp {

void register_graph_qml_types() {
    qRegisterMetaType<QtCharts::QCategoryAxis*>();
    qmlRegisterUncreatableType<qgraph>("com.back_end_uri", 1, 0, "QGRAPH", "made natively");
    qmlRegisterUncreatableType<qgraph_legend>("com.back_end_uri", 1, 0, "QGRAPH_LEGEND", "made natively");
    qmlRegisterUncreatableType<qt_3d_room>("com.back_end_uri", 1, 0, "QT_3D_ROOM", "made natively");
}

}  // namespace vyk3_qml_cpp
