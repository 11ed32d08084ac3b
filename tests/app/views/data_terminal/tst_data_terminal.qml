import QtQuick 2.15
import QtTest 1.15
import "qrc:/views/data_terminal"

// The data terminal's document against a stand-in for its screen.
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
            signal invoked()
            function invoke_action() { invoked() }
        }
    }

    QtObject {
        id: terminal_screen
        property string command_text: ""
        property string rx_text: "ok"
        property bool busy: false
        property var device: null
        property var send_command_button: buttonMaker.createObject(top)
        property var clear_button: buttonMaker.createObject(top)
        property var disconnect_button: buttonMaker.createObject(top)
        property var sent: []
        function send_command() { sent = sent.concat([command_text]) }
        function show_help() {}
    }

    DataTerminal {
        id: terminal
        current_screen: terminal_screen
    }

    TestCase {
        name: "data_terminal"
        when: windowShown

        function init() {
            terminal_screen.sent = []
            terminal_screen.command_text = ""
            terminal_screen.busy = false
            terminal_screen.send_command_button.enabled = true
        }

        function test_typing_writes_the_command_text() {
            terminal.field.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Semicolon)
            compare(terminal_screen.command_text, "a;")
        }

        function test_enter_sends_even_while_the_button_is_disabled() {
            terminal_screen.send_command_button.enabled = false
            terminal.field.forceActiveFocus()
            keyClick(Qt.Key_X)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            compare(terminal_screen.sent, ["x", "x"])
            compare(terminal.field.text, "x", "the text stays in the field")
        }

        function test_the_overlay_covers_the_page_while_busy() {
            verify(!terminal.overlay.visible)
            terminal_screen.busy = true
            verify(terminal.overlay.visible)
            compare(terminal.received.text, "ok")
        }
    }
}
