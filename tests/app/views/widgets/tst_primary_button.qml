import QtQuick 2.15
import QtTest 1.15
import "qrc:/style"
import "qrc:/views/widgets"

Item {
    width: 400
    height: 200

    QtObject {
        id: model
        property bool enabled: true
        property bool visible: true
        property bool loading: false
        property string text: "Next"
        property int presses: 0
        function invoke_action() { presses += 1 }
    }

    PrimaryButton { id: button; model: model }

    TestCase {
        name: "PrimaryButton"
        when: windowShown

        function init() {
            model.enabled = true
            model.visible = true
            model.loading = false
            model.presses = 0
        }

        function test_shows_the_spinner_instead_of_the_label_while_loading() {
            var spinner = findChild(button, "spinner")
            var label = findChild(button, "label")
            verify(label.visible)
            verify(!spinner.visible)
            model.loading = true
            verify(spinner.visible)
            verify(!label.visible)
            compare(spinner.height, button.height * 0.7)
            model.loading = false
            verify(label.visible)
            verify(!spinner.visible)
        }

        function test_click_space_and_return_press_only_while_enabled() {
            compare(button.width, 140)
            compare(button.height, 40)
            mouseClick(button)
            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Return)
            compare(model.presses, 3)
            model.enabled = false
            mouseClick(button)
            keyClick(Qt.Key_Return)
            compare(model.presses, 3)
        }

        function test_follows_the_model_flags_and_label() {
            compare(findChild(button, "label").text, "Next")
            verify(Qt.colorEqual(findChild(button, "label").color, Style.color.tertiaryBackground))
            model.visible = false
            verify(!button.visible)
            model.visible = true
            model.enabled = false
            verify(!button.enabled)
            verify(Qt.colorEqual(findChild(button, "label").color, "#777777"))
        }
    }
}
