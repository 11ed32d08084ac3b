import QtQuick 2.15
import QtTest 1.15
import VykGraphTest 1.0
import "qrc:/views/components"

// Whether the mouse may zoom, drag and reset a graph, and the screens that
// drive their graph themselves.
Item {
    width: 800
    height: 500

    GraphFixture { id: free }
    GraphFixture { id: fixed }
    Graph { id: freeView; width: 400; height: 250; graph: free.graph }
    Graph { id: fixedView; y: 250; width: 400; height: 250; graph: fixed.graph; user_control: false }

    TestCase {
        name: "GraphUserControl"
        when: windowShown

        // A graph zooms only with a curve on it.
        function test_the_wheel_zooms_and_a_right_click_resets_by_default() {
            free.add_curve("Center", 70)
            mouseWheel(freeView, 200, 125, 0, 120)
            compare(free.zoom_level, 1)
            mouseClick(freeView, 200, 125, Qt.RightButton)
            compare(free.zoom_level, 0)
        }

        function test_without_user_control_the_mouse_leaves_the_graph_alone() {
            fixed.add_curve("Center", 70)
            fixed.graph.zoom_in()
            compare(fixed.zoom_level, 1)
            mouseWheel(fixedView, 200, 125, 0, 120)
            compare(fixed.zoom_level, 1)
            mouseClick(fixedView, 200, 125, Qt.RightButton)
            compare(fixed.zoom_level, 1)
        }

        function test_the_measuring_screens_turn_user_control_off_data() {
            return [{ tag: "Measure", url: "qrc:/views/vyk/Measure.qml" },
                    { tag: "PhaseAdjust", url: "qrc:/views/vyk/PhaseAdjust.qml" }]
        }
        function test_the_measuring_screens_turn_user_control_off(data) {
            var component = Qt.createComponent(data.url)
            compare(component.status, Component.Ready, component.errorString())
            var page = createTemporaryObject(component, null, { width: 800, height: 600 })
            verify(page !== null)
            var graph = findChild(page, "graph")
            verify(graph !== null)
            compare(graph.user_control, false)
        }
    }
}
