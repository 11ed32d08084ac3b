import QtQuick 2.15
import QtTest 1.15
import "qrc:/views/vyk"

// The measurement step's status box against a stand-in screen, in the main
// window's room at its default and at its smallest size.
Item {
    id: top
    width: 1120
    height: 630

    Component {
        id: buttonMaker
        QtObject {
            property string text: "Start"
            property bool enabled: true
            property bool visible: true
            property bool loading: false
            function invoke_action() {}
        }
    }

    QtObject {
        id: screen
        property string status_message: "Measuring from position 1"
        // The position prompt: where to point the microphone comes last.
        property string current_message: "From position 1 hold the microphone at ear level and point it directly "
                                          + "towards the ceiling. Adjust the microphone's front face towards the "
                                          + "back right of your room."
        property bool has_error: false
        property var graph: null
        property var room_3d: null
        property var legend: null
        property bool busy: false
        property var continue_button: buttonMaker.createObject(top)
        function show_help() {}
    }

    Measure {
        id: measure
        screen: screen
    }

    TestCase {
        name: "MeasureStatus"
        when: windowShown

        // The window's content below its menu bar, default and smallest.
        function test_the_whole_prompt_shows_data() {
            return [{tag: "1120 x 630", width: 1120, height: 630 - 40},
                    {tag: "850 x 500", width: 850, height: 500 - 40}]
        }
        function test_the_whole_prompt_shows(data) {
            measure.width = data.width
            measure.height = data.height
            waitForRendering(measure)
            const status = measure.status
            const box = findChild(measure, "status_box")
            verify(status.text.indexOf("back right of your room.") > 0)
            verify(!status.truncated, "the prompt is cut off")
            verify(status.lineCount >= 3, "the prompt takes " + status.lineCount + " lines")
            // Inside the box, with its margins.
            const inBox = status.mapToItem(box, 0, 0)
            verify(inBox.y >= 0 && inBox.y + status.contentHeight <= box.height,
                   "text " + inBox.y + " + " + status.contentHeight + " in a box of " + box.height)
            // The graph keeps room above it.
            verify(measure.graphView.height > 100, "graph " + measure.graphView.height)
        }
    }
}
