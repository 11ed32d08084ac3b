import QtQuick 2.15
import QtTest 1.15
import "qrc:/views/widgets"

Item {
    width: 600
    height: 300

    property int image_presses: 0

    QtObject {
        id: bool_row
        property bool value: false
        property bool enabled: true
        property bool visible: true
    }

    QtObject {
        id: window_stand_in
        property int closes: 0
        function close() { closes += 1 }
    }

    SvgImage { id: wide_picture; y: 100; width: 100; height: 100; source: "qrc:/imgs/device_default.svg" }
    SvgImage {
        id: stretched_picture
        x: 120
        y: 100
        width: 100
        height: 100
        preserveAspect: false
        source: "qrc:/imgs/device_default.svg"
    }
    WindowPopupCloseButton { id: close_button; x: 240; y: 100; close_target: window_stand_in }

    Row {
        spacing: 10
        height: 40

        Info { id: empty_info; tool_tip_text: "" }
        Info { id: info; tool_tip_text: "What this does" }
        ImageButton {
            id: image_button
            img_src: "qrc:/imgs/info.svg"
            function invoke() { image_presses += 1 }
        }
        ToggleSwitch { id: toggle; toggleSwitchModelData: bool_row }
    }

    TestCase {
        name: "Controls"
        when: windowShown

        function init() {
            bool_row.value = false
            bool_row.enabled = true
        }

        function test_info_without_text_takes_no_space() {
            compare(empty_info.width, 0)
            verify(!empty_info.visible)
            verify(info.visible)
            verify(info.width > 0)
        }

        function test_info_opens_and_closes_its_tip_for_the_keyboard() {
            verify(!info.tip.visible)
            info.open()
            tryCompare(info.tip, "visible", true)
            mouseClick(toggle)
            verify(info.tip.visible)
            info.close()
            tryCompare(info.tip, "visible", false)
        }

        function test_user_defined_invoke_runs_on_click_and_keys() {
            mouseClick(image_button)
            image_button.forceActiveFocus()
            keyClick(Qt.Key_Enter)
            compare(image_presses, 2)
        }

        function test_svg_image_renders_at_the_item_size() {
            // The picture is 200 x 120: the width limits, the height is rounded down.
            // Each loads on the image loader's thread, then again at its size.
            tryCompare(wide_picture, "status", Image.Ready, patience)
            tryCompare(wide_picture, "sourceSize", Qt.size(100, 60), patience)
            tryCompare(stretched_picture, "sourceSize", Qt.size(100, 100), patience)
            wide_picture.height = 30
            compare(wide_picture.sourceSize, Qt.size(50, 30))
            wide_picture.height = 100
        }

        function test_close_button_closes_its_target() {
            compare(findChild(close_button, "label").text, "Close")
            mouseClick(close_button)
            compare(window_stand_in.closes, 1)
        }

        function test_toggle_switch_flips_its_row_only_while_enabled() {
            mouseClick(toggle)
            verify(bool_row.value)
            toggle.forceActiveFocus()
            keyClick(Qt.Key_Space)
            verify(!bool_row.value)
            bool_row.enabled = false
            mouseClick(toggle)
            verify(!bool_row.value)
        }
    }
}
