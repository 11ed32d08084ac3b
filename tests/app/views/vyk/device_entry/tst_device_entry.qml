import QtQuick 2.15
import QtTest 1.15
import "qrc:/views/vyk"

// The passcode dialog of the connecting step and the serial-number field of
// the microphone step, against stand-ins for their screens.
Item {
    id: top
    width: 1200
    height: 800

    Component {
        id: buttonMaker
        QtObject {
            property string text: "Button"
            property bool enabled: true
            property bool visible: true
            property bool loading: false
            property int presses: 0
            signal invoked()
            function invoke_action() {
                presses += 1
                invoked()
            }
        }
    }

    QtObject {
        id: connecting_screen
        property string title: "Connecting to Brand Den"
        property string message: "Please wait while connecting"
        property string error_message: ""
        property bool needs_passcode: false
        property int passcode_length: 4
        property bool busy: true
        property var continue_button: buttonMaker.createObject(top)
        property var cancel_button: buttonMaker.createObject(top)
        property var tried: []
        function try_passcode(passcode) {
            tried = tried.concat([passcode])
            needs_passcode = false
        }
    }

    QtObject {
        id: microphone_screen
        property var microphones: null
        property var serial_numbers: null
        property bool needs_calibration_file: true
        property int selected_index: 0
        property bool busy: false
        property var submit_button: buttonMaker.createObject(top)
        property var submit_file_button: buttonMaker.createObject(top)
        property var submitted: []
        function on_submit_serial_number(serial) { submitted = submitted.concat([serial]) }
        function on_refresh_microphone_list() {}
        function show_help() {}
        function calibration_download_page() { return "" }
    }

    Connecting {
        id: connecting
        anchors.fill: parent
        current_screen: connecting_screen
        device: null
    }

    MicrophoneSelection {
        id: microphone
        anchors.fill: parent
        visible: false
        current_screen: microphone_screen
    }

    TestCase {
        name: "device_entry"
        when: windowShown

        function test_the_passcode_field_hides_what_is_typed_and_ok_tries_it() {
            connecting_screen.needs_passcode = true
            tryCompare(connecting.passcode_dialog, "opened", true)
            var field = connecting.passcode_field
            compare(field.echoMode, TextInput.Password)
            field.forceActiveFocus()
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_3)
            keyClick(Qt.Key_4)
            keyClick(Qt.Key_5)
            compare(field.text, "1234", "at most passcode_length characters")
            verify(field.displayText !== "1234", "what is typed is not shown")
            connecting.passcode_dialog.accept()
            tryCompare(connecting_screen, "tried", ["1234"])
            tryCompare(connecting.passcode_dialog, "visible", false)
            compare(field.text, "", "the field is cleared when the dialog closes")

            // A refused passcode asks again: the dialog opens once more, empty.
            connecting_screen.needs_passcode = true
            tryCompare(connecting.passcode_dialog, "opened", true)
            compare(field.text, "")
            connecting.passcode_dialog.reject()
            compare(connecting_screen.cancel_button.presses, 1)
        }

        function test_the_passcode_field_is_cleared_when_the_screen_closes_the_dialog() {
            connecting.visible = true
            microphone.visible = false
            connecting_screen.tried = []
            connecting_screen.needs_passcode = false
            connecting_screen.needs_passcode = true
            tryCompare(connecting.passcode_dialog, "opened", true)
            var field = connecting.passcode_field
            field.forceActiveFocus()
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_2)
            compare(field.text, "12")
            connecting_screen.needs_passcode = false
            tryCompare(connecting.passcode_dialog, "visible", false)
            compare(field.text, "", "nothing typed is kept once the dialog is closed")
            compare(connecting_screen.tried, [], "closing is no answer")
        }

        function test_download_and_browse_act_alike_from_the_mouse_and_the_keys() {
            microphone.visible = true
            connecting.visible = false
            microphone_screen.submitted = []
            microphone.serial_field.text = "123456"
            var download = microphone.download_button
            mouseClick(download)
            compare(microphone_screen.submitted, ["123456"], "a click submits once")
            download.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(microphone_screen.submitted, ["123456", "123456"])
            keyClick(Qt.Key_Return)
            compare(microphone_screen.submitted, ["123456", "123456", "123456"])

            microphone.serial_field.text = ""
            microphone_screen.submitted = []
        }

        // The calibration footer at the window's default and smallest widths:
        // its note shows whole and its link stays inside the window.
        function test_the_calibration_footer_fits_the_window_data() {
            return [{tag: "1120", width: 1120}, {tag: "850", width: 850}]
        }
        function test_the_calibration_footer_fits_the_window(data) {
            microphone.visible = true
            connecting.visible = false
            top.width = data.width
            const note = findChild(microphone, "calibration_note")
            const entry = findChild(microphone, "calibration_entry")
            const link = findChild(microphone, "web_download")
            tryVerify(function() { return note.width === data.width - 40 })
            verify(!note.truncated, "the note is cut off")
            const noteBottom = note.mapToItem(microphone, 0, note.height).y
            const entryTop = entry.mapToItem(microphone, 0, 0).y
            verify(entryTop >= noteBottom, "the note runs under the serial field")
            verify(entry.mapToItem(microphone, 0, entry.height).y <= microphone.height, "the row is below the window")
            function linkRight() { return link.mapToItem(microphone, link.width, 0).x }
            tryVerify(function() { return linkRight() <= data.width }, 1000,
                      "the link ends at " + linkRight() + " of " + data.width)
            top.width = 1200
        }

        function test_the_serial_field_takes_six_digits_only() {
            microphone_screen.submitted = []
            microphone.visible = true
            connecting.visible = false
            var field = microphone.serial_field
            field.forceActiveFocus()
            field.text = ""
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_Minus)
            for (var i = 2; i <= 8; ++i)
                keyClick(Qt.Key_0 + i)
            compare(field.text, "123456")
            verify(microphone.download_button.enabled)
            keyClick(Qt.Key_Return)
            compare(microphone_screen.submitted, ["123456"])
            field.text = "12345"
            verify(!microphone.download_button.enabled, "five digits cannot be downloaded")
            keyClick(Qt.Key_Return)
            compare(microphone_screen.submitted, ["123456"])
        }
    }
}
