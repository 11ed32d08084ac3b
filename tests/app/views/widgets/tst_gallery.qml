import QtQuick 2.15
import QtTest 1.15
import com.back_end_uri 1.0
import VykQuickTest 1.0
import "qrc:/style"
import "qrc:/views/widgets"

// Every shared widget in its states on one page: loading the page checks that
// each document loads and lays out; with VYK_GALLERY_PNG set the page is also
// written to that file, to look at.
Rectangle {
    id: page
    width: 900
    height: 640
    color: Style.color.background

    QtObject {
        id: button_model
        property bool enabled: true
        property bool visible: true
        property bool loading: false
        property string text: "Continue"
        function invoke_action() {}
    }
    QtObject {
        id: disabled_model
        property bool enabled: false
        property bool visible: true
        property bool loading: false
        property string text: "Disabled"
        function invoke_action() {}
    }
    QtObject {
        id: loading_model
        property bool enabled: true
        property bool visible: true
        property bool loading: true
        property string text: "Loading"
        function invoke_action() {}
    }
    QtObject { id: on_row; property bool value: true; property bool enabled: true; property bool visible: true }
    QtObject { id: off_row; property bool value: false; property bool enabled: true; property bool visible: true }
    QtObject { id: disabled_row; property bool value: true; property bool enabled: false; property bool visible: true }
    QtObject { id: device; property string model_name: "" }
    RowFixture { id: slider_row; type: PI_TYPE.SLIDER; min: 0; max: 10; step: 1; value: 6 }
    RowFixture { id: list_row; type: PI_TYPE.STRING_LIST_SELECTOR; values: ["Small", "Medium", "Large"]; index: 1 }
    ListModel { id: cells; ListElement { name: "A" } ListElement { name: "B" } ListElement { name: "C" } }

    Column {
        id: column
        x: 20
        y: 20
        spacing: 14

        Row {
            spacing: 14
            TextRegular { text: "Regular" }
            TextBold { text: "Bold" }
            TextHeavy { text: "Heavy" }
            TextLight { text: "Light" }
            TextLink { text: "A link" }
            TextFieldRegular { width: 160; text: "Field text" }
            Info { tool_tip_text: "Help" }
            Info { tool_tip_text: "" }
        }
        Row {
            spacing: 14
            PrimaryButton { model: button_model }
            PrimaryButton { model: disabled_model }
            PrimaryButton { model: loading_model }
            WindowPopupCloseButton {}
        }
        Row {
            spacing: 14
            height: 40
            ImageButton { img_src: "qrc:/imgs/info.svg"; state: "selected" }
            ImageButton { img_src: "qrc:/imgs/info.svg"; state: "unselected" }
            CaretButton {}
            CaretButton { enabled: false }
            ZoomButton { state: "zoom_in" }
            ZoomButton { state: "zoom_out" }
            ToggleSwitch { toggleSwitchModelData: on_row }
            ToggleSwitch { toggleSwitchModelData: off_row }
            ToggleSwitch { toggleSwitchModelData: disabled_row }
            LoadingIndicator { color: Style.color.highlight_hovered }
        }
        Row {
            spacing: 14
            height: 60
            ImageTextButton { title: "Measure"; img_src: "qrc:/imgs/info.svg" }
            PillSelector { label_text: "Active"; state: "active" }
            PillSelector { label_text: "Unavailable"; state: "unavailable" }
            PillSelector { label_text: "Completed step"; state: "completed" }
        }
        Row {
            spacing: 14
            Slider { width: 300; sliderModelData: slider_row }
            DropDown { width: 200; comboBoxModelData: list_row }
        }
        Row {
            spacing: 14
            Device { width: 120; height: 120; device: device }
            Device { width: 120; height: 120; device: device; show_loading: true }
            SvgImage { width: 160; height: 60; source: "qrc:/imgs/device_default.svg" }
            Column {
                spacing: 6
                width: 200
                HorizontalDivider { height: 1 }
                TextRegular { text: "Below a divider" }
            }
        }
        CustomGridView {
            width: 500
            height: 110
            cell_width: 150
            grid_padding: 10
            grid_spacing: 10
            model: cells
            component_path: Qt.resolvedUrl("GridCell.qml")
        }
    }

    TestCase {
        name: "Gallery"
        when: windowShown

        function test_every_widget_loads_and_renders() {
            verify(column.height > 400)
            var done = false
            var grabbed = page.grabToImage(function(result) {
                if (gallery_png !== "")
                    verify(result.saveToFile(gallery_png))
                done = true
            })
            verify(grabbed)
            tryVerify(function() { return done }, patience)
        }
    }
}
