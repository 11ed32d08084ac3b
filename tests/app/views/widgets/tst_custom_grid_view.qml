import QtQuick 2.15
import QtTest 1.15
import "qrc:/views/widgets"

Item {
    width: 1400
    height: 400

    CustomGridView {
        id: view
        width: 1400
        height: 400
        cell_width: 650
        grid_padding: 30
        grid_spacing: 20
        model: 4
        component_path: Qt.resolvedUrl("GridCell.qml")
    }

    CustomGridView {
        id: short_view
        y: 200
        width: 1400
        height: 100
        cell_width: 650
        grid_padding: 30
        grid_spacing: 20
        model: 6
        on_tab_scroll_to_postion: true
        component_path: Qt.resolvedUrl("GridCell.qml")
    }

    TestCase {
        name: "CustomGridView"
        when: windowShown

        function test_lays_out_two_columns_of_cells() {
            compare(view.grid_columns, 2)
            var cells = []
            for (var i = 0; i < 4; ++i) {
                cells.push(view.repeater.itemAt(i))
                tryCompare(cells[i], "status", Loader.Ready)
            }
            compare(cells[0].x, 30)
            compare(cells[1].x, 30 + 650 + 20)
            compare(cells[2].x, 30)
            compare(cells[2].y, cells[0].y + 40 + 20)
            compare(cells[0].item.seen_width, 650)
            compare(cells[0].item.width, 650)
        }

        function test_a_focused_cell_is_scrolled_into_view() {
            // Rows of 40 at 30, 90 and 150 in a view 100 high.
            var last = short_view.repeater.itemAt(5)
            tryCompare(last, "status", Loader.Ready)
            last.item.forceActiveFocus()
            compare(short_view.flickable.contentY, 190 - 100)
            short_view.repeater.itemAt(0).item.forceActiveFocus()
            compare(short_view.flickable.contentY, 30)
        }

        function test_keeps_one_column_when_none_fits() {
            view.width = 500
            compare(view.grid_columns, 1)
            view.width = 1400
        }
    }
}
