import QtQuick 2.15
import "../widgets"

// A list of settings rows in number_of_columns columns, each cell a
// DynamicRow. While the list scrolls, its rows end left of the scroll bar, so
// that the bar never covers a row's control.
CustomGridView {
    id: root
    property int number_of_columns: 1
    readonly property int count: model ? model.count : 0

    cell_width: (width - vertical_bar_width) / Math.max(1, number_of_columns)
    grid_padding: 0
    grid_spacing: 0
    component_path: Qt.resolvedUrl("DynamicRow.qml")
}
