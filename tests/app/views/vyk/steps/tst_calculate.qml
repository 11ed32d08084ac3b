import QtQuick 2.15
import QtTest 1.15
import "qrc:/views/vyk"

// The calculating step against a stand-in screen: turning while it
// calculates, saying so once the calculation was canceled, at the main
// window's default and smallest sizes.
Item {
    id: top
    width: 1120
    height: 630

    Component {
        id: buttonMaker
        QtObject {
            property string text: "Cancel"
            property bool enabled: true
            property bool visible: true
            property bool loading: false
            function invoke_action() {}
        }
    }

    QtObject {
        id: screen
        property bool busy: true
        property bool calculation_canceled: false
        property var continue_button: buttonMaker.createObject(top)
        property var cancel_button: buttonMaker.createObject(top)
        function show_help() {}
    }

    Calculate {
        id: calculate
        screen: screen
    }

    TestCase {
        name: "Calculate"
        when: windowShown

        function test_what_the_step_says_data() {
            return [{tag: "calculating, 1120 x 630", width: 1120, height: 590, busy: true, canceled: false,
                     text: "Please wait while calculating"},
                    {tag: "canceled, 1120 x 630", width: 1120, height: 590, busy: false, canceled: true,
                     text: "Calculation canceled"},
                    {tag: "canceled, 850 x 500", width: 850, height: 460, busy: false, canceled: true,
                     text: "Calculation canceled"}]
        }
        function test_what_the_step_says(data) {
            calculate.width = data.width
            calculate.height = data.height
            screen.busy = data.busy
            screen.calculation_canceled = data.canceled
            waitForRendering(calculate)
            const text = findChild(calculate, "message")
            verify(text)
            compare(text.text, data.text)
            compare(findChild(calculate, "indicator").visible, data.busy)
            // Alone, the text is centred.
            if (!data.busy)
                fuzzyCompare(text.mapToItem(calculate, text.width / 2, 0).x, calculate.width / 2, 1)
            // Clear of the buttons below it.
            const bottom = text.mapToItem(calculate, 0, text.height).y
            verify(bottom < calculate.cancelButton.y, "text ends at " + bottom)
        }
    }
}
