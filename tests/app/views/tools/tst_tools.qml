import QtQuick 2.15
import QtTest 1.15
import "qrc:/views/firmware_update"
import "qrc:/views/quick_measure"
import "qrc:/views/reset_equalization"
import "qrc:/views/vyk"

// The tool documents against stand-ins for their screens.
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
    Component {
        id: choiceMaker
        QtObject {
            property var values: ["Profile 1", "Profile 2"]
            property int index: 0
            property bool enabled: true
            property bool visible: true
        }
    }
    Component {
        id: switchMaker
        QtObject {
            property bool value: false
            property bool enabled: true
            property bool visible: true
            property string label: "VYK"
        }
    }

    QtObject {
        id: firmware_screen
        property string status_message: ""
        property var device: null
        property string update_file_path: "/home/me/new.upd"
        property bool file_dialog_visible: false
        property bool busy: false
        property var cancel_button: buttonMaker.createObject(top)
        property int closed: 0
        property var chosen: []
        function file_dialog_closed() { closed += 1 }
        function set_update_file_path(url) { chosen = chosen.concat([url]) }
        function show_help() {}
    }

    QtObject {
        id: quick_screen
        property var graph: null
        property var profile: null
        property var speaker: null
        property var apply_processing: switchMaker.createObject(top)
        property var pin_button: buttonMaker.createObject(top)
        property var clear_snapshot_button: buttonMaker.createObject(top)
        property var start_button: buttonMaker.createObject(top)
        property var stop_button: buttonMaker.createObject(top)
        property bool interaction_enabled: true
        property double sensitivity: 0
        property var legend: null
        property bool busy: false
        function show_help() {}
    }

    QtObject {
        id: reset_screen
        property string status_message: "Den TVP-E7 Kavera"
        property var device: null
        property bool busy: false
        property var cancel_button: buttonMaker.createObject(top)
        function show_help() {}
    }

    // The pairing tool's discovery: a help text of several paragraphs and
    // numbered steps.
    QtObject {
        id: pairing_discovery_screen
        property string message: "\nPlease choose from the column to the left the device you wish to pair. If no "
                                 + "device shows, check that it is connected with a USB cable.\n\n"
                                 + "Every speaker starts as a \"Left\" speaker and looks for a \"Right\" one. "
                                 + "To set up a pair, set one of them up as the \"Right\" speaker. Speakers pair "
                                 + "only when they share the same name.\n\n"
                                 + "For more than one pair, give each pair a name of its own, up to 14 "
                                 + "characters, the same on both speakers of the pair.\n\n"
                                 + "1. Connect both speakers to AC power\n"
                                 + "2. Connect your laptop to the speaker in the \"Right\" position with the "
                                 + "provided USB cable\n"
                                 + "3. Click on the speaker icon\n"
                                 + "4. From the drop down menu set the \"Type\" to be \"Right\"\n"
                                 + "5. Click \"Apply Changes\"\n"
        property var devices: null
        property bool busy: false
        property var back_button: buttonMaker.createObject(top)
        function show_help() {}
    }

    FirmwareUpdate {
        id: firmware
        current_screen: firmware_screen
    }
    QuickMeasure {
        id: quick
        anchors.fill: parent
        visible: false
        current_screen: quick_screen
    }
    Discovery {
        id: discovery
        visible: false
        current_screen: pairing_discovery_screen
    }
    ResetEqualization {
        id: reset
        anchors.fill: parent
        visible: false
        current_screen: reset_screen
    }

    TestCase {
        name: "tools"
        when: windowShown

        function test_rejecting_the_firmware_dialog_tells_the_screen() {
            firmware_screen.file_dialog_visible = true
            tryCompare(firmware.fileDialog, "visible", true)
            firmware.fileDialog.reject()
            compare(firmware_screen.closed, 1)
            compare(firmware_screen.chosen.length, 0)
            compare(firmware.filePath.text, "/home/me/new.upd")
        }

        function test_the_level_shows_two_decimals_only_once_measured() {
            quick.visible = true
            quick_screen.sensitivity = 0
            verify(!quick.level.visible)
            quick_screen.sensitivity = 84.3
            verify(quick.level.visible)
            verify(quick.level.text.indexOf("84.30") >= 0, quick.level.text)
            quick.visible = false
        }

        function test_apply_processing_shows_with_its_switch() {
            quick.visible = true
            quick_screen.apply_processing.visible = false
            verify(!quick.applyLabel.visible)
            quick_screen.apply_processing.visible = true
            verify(quick.applyLabel.visible)
            quick.visible = false
        }

        // At the window's default and smallest widths, with every control
        // shown, nothing in the footer runs into anything else.
        function test_the_quick_measure_footer_keeps_its_controls_apart_data() {
            return [{tag: "1120", width: 1120}, {tag: "850", width: 850}]
        }
        function test_the_quick_measure_footer_keeps_its_controls_apart(data) {
            quick.visible = true
            quick.anchors.fill = undefined
            quick.width = data.width
            quick.height = 500
            quick_screen.apply_processing.visible = true
            quick_screen.profile = choiceMaker.createObject(top)
            quick_screen.speaker = choiceMaker.createObject(top, {values: ["Front Left", "Subwoofer"]})
            quick_screen.sensitivity = 104.25
            const footer = findChild(quick, "footer")
            const parts = [quick.profileBox, quick.speakerBox, quick.applyLabel, quick.applySwitch, quick.level,
                           quick.stopButton, quick.startButton].filter(function(item) { return item.visible })
            function box(item) {
                const at = item.mapToItem(footer, 0, 0)
                return {left: at.x, top: at.y, right: at.x + item.width, bottom: at.y + item.height}
            }
            function apart() {
                for (var i = 0; i < parts.length; ++i) {
                    const a = box(parts[i])
                    if (a.left < 0 || a.top < 0 || a.right > footer.width || a.bottom > footer.height)
                        return parts[i].objectName + " leaves the footer"
                    for (var j = i + 1; j < parts.length; ++j) {
                        const b = box(parts[j])
                        if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                            return parts[i].objectName + " overlaps " + parts[j].objectName
                    }
                }
                return ""
            }
            // Laid out once the rows have settled.
            for (var k = 0; k < 20 && apart() !== ""; ++k)
                wait(50)
            compare(apart(), "")
            quick_screen.sensitivity = 0
            quick_screen.profile = null
            quick_screen.speaker = null
            quick.anchors.fill = top
            quick.visible = false
        }

        // In the window's room at its default and smallest sizes, the help
        // text can be scrolled to its last step.
        function test_a_long_discovery_text_scrolls_to_its_end_data() {
            return [{tag: "1120 x 630", width: 1120, height: 630 - 40},
                    {tag: "850 x 500", width: 850, height: 500 - 40}]
        }
        function test_a_long_discovery_text_scrolls_to_its_end(data) {
            discovery.visible = true
            discovery.width = data.width
            discovery.height = data.height
            waitForRendering(discovery)
            const message = findChild(discovery, "message")
            verify(message.text.indexOf("5. Click") > 0)
            var scroller = null
            for (var p = message.parent; p && p !== discovery; p = p.parent) {
                if (p.contentY !== undefined && p.contentHeight !== undefined)
                    scroller = p
            }
            var room = discovery
            if (scroller) {
                scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
                room = scroller
            }
            const bottom = message.mapToItem(room, 0, message.height).y
            verify(bottom <= room.height, "the text ends at " + bottom + " in a room " + room.height + " high")
            if (scroller)
                scroller.contentY = 0
            discovery.visible = false
        }

        function test_the_reset_status_is_shown() {
            compare(reset.status.text, "Den TVP-E7 Kavera")
        }
    }
}
