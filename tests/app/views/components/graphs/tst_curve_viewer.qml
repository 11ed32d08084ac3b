import QtQuick 2.15
import QtTest 1.15
import VykGraphTest 1.0
import "qrc:/style"
import "qrc:/views/windows"

// The curve viewer's document over a real graph and real rows, with a
// stand-in for its window object.
Item {
    id: scene
    width: 1000
    height: 500

    GraphFixture { id: graphs }
    CardFixture { id: cards }

    QtObject {
        id: stand_in
        property bool shown: false
        property var graph: graphs.graph
        property var legend: graphs.legend
        property var curve_viewer_settings: null
        property var done_button: null
        function hide() { shown = false }
    }

    Component {
        id: viewer
        // Sized as the review step sizes it.
        CurveViewer {
            parent: scene
            width: Math.round(scene.width * 0.85)
            height: Math.round(scene.height * 0.85)
            back_end: QtObject {
                property var window_controller: QtObject {
                    property var window_curve_viewer: stand_in
                }
            }
        }
    }

    TestCase {
        name: "CurveViewer"
        when: windowShown

        function open_with_rows(count) {
            stand_in.curve_viewer_settings = cards.make_card("Options", count, []).settings
            var popup = createTemporaryObject(viewer, scene)
            verify(popup)
            stand_in.shown = true
            tryCompare(popup, "opened", true)
            graphs.add_curve("Measurement", 70)
            // The split view lays its panes out after the opening.
            tryVerify(function() { return popup.graph.width > 0 && popup.rows.height > 0 })
            return popup
        }

        function cleanup() {
            stand_in.shown = false
            scene.width = 1000
            scene.height = 500
        }

        function test_arrow_keys_pan_the_graph_data() {
            return [
                { tag: "up", key: Qt.Key_Up, axis: "yAxis", sign: 1 },
                { tag: "down", key: Qt.Key_Down, axis: "yAxis", sign: -1 },
                { tag: "left", key: Qt.Key_Left, axis: "xAxis", sign: -1 },
                { tag: "right", key: Qt.Key_Right, axis: "xAxis", sign: 1 },
            ]
        }

        function test_arrow_keys_pan_the_graph(data) {
            var popup = open_with_rows(3)
            tryVerify(function() { return popup.doneButton.activeFocus })
            var axis = popup.graph[data.axis]
            var before = axis.min
            keyClick(data.key)
            tryVerify(function() { return (axis.min - before) * data.sign > 0 },
                      1000, "the " + data.tag + " key moved nothing")
        }

        // The viewer's nine rows, in the step at the default and at the
        // smallest window size.
        function test_the_row_list_shows_whole_rows_data() {
            return [
                { tag: "default", width: 1120, height: 630 },
                { tag: "smallest", width: 850, height: 500 },
            ]
        }

        function test_the_row_list_shows_whole_rows(data) {
            scene.width = data.width
            scene.height = data.height
            var popup = open_with_rows(9)
            var list = popup.rows
            var row = Style.dimen.rowHeight
            verify(list.height < list.flickable.contentHeight, "the rows fit; nothing to show")
            compare(list.height % row, 0, "a list " + list.height + " high cuts a row")
            // A flick comes to rest on a row's edge, down to the last row.
            list.flickable.flick(0, -700)
            tryVerify(function() { return !list.flickable.moving && list.flickable.contentY > 0 })
            compare(list.flickable.contentY % row, 0, "at rest at " + list.flickable.contentY)
            list.flickable.flick(0, -3000)
            tryVerify(function() { return !list.flickable.moving })
            compare(list.flickable.contentY + list.height, list.flickable.contentHeight)
        }

        // The scroll bar of a list that scrolls sits right of the rows, not
        // over their switches.
        function test_the_rows_end_left_of_the_scroll_bar_data() {
            return [
                { tag: "default", width: 1120, height: 630 },
                { tag: "smallest", width: 850, height: 500 },
            ]
        }

        function test_the_rows_end_left_of_the_scroll_bar(data) {
            scene.width = data.width
            scene.height = data.height
            var popup = open_with_rows(9)
            var list = popup.rows
            var bar = list.vertical_bar
            verify(bar.visible, "the rows fit; no scroll bar")
            var row = list.repeater.itemAt(0)
            var barLeft = bar.mapToItem(list, 0, 0).x
            verify(row.mapToItem(list, row.width, 0).x <= barLeft,
                   "the row ends at " + row.mapToItem(list, row.width, 0).x + ", the bar starts at " + barLeft)
        }

        // No frequency label is cut to "2...": one that would be is left out.
        function test_the_graph_shows_its_labels_whole_data() {
            return [
                { tag: "default", width: 1120, height: 630 },
                { tag: "smallest", width: 850, height: 500 },
            ]
        }

        function test_the_graph_shows_its_labels_whole(data) {
            scene.width = data.width
            scene.height = data.height
            var popup = open_with_rows(9)
            var chart = findChild(popup.graph, "chart")
            waitForRendering(popup.contentItem)
            compare(graphs.shortened_texts(chart), [], "labels " + popup.graph.xAxis.categoriesLabels)
        }

        function test_the_row_list_scrolls_to_a_focused_row() {
            var popup = open_with_rows(40)
            var list = popup.rows
            // The list fits its pane and scrolls inside it.
            verify(list.height < list.flickable.contentHeight)
            compare(list.flickable.contentY, 0)
            var last = list.repeater.itemAt(39)
            last.forceActiveFocus()
            var top = last.mapToItem(list, 0, 0).y
            verify(top >= 0 && top + last.height <= list.height + 1,
                   "the last row lies at " + top + " in a list " + list.height + " high")
        }
    }
}
