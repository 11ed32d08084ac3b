import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/views/launch"

Item {
    id: top
    width: 1200
    height: 800
    // Where the tool tips show.
    readonly property var overlay: Overlay.overlay

    // Stand-ins for the back end and the launch screen: the documents only
    // read their properties and call their functions.
    Component {
        id: buttonMaker
        QtObject {
            property string text
            property bool enabled: true
            property bool visible: true
            property bool loading: false
            property int presses: 0
            function invoke_action() { presses += 1 }
        }
    }
    ListModel { id: recentFiles }
    QtObject {
        id: screen
        property var recent_file_list: recentFiles
        property var start_button: buttonMaker.createObject(top, {text: "Start a new VYK File"})
        property var open_button: buttonMaker.createObject(top, {text: "Open an existing VYK File"})
        property var quick_measure_button: buttonMaker.createObject(top, {text: "Quick Measure"})
        property var reset_equalization_button: buttonMaker.createObject(top, {text: "Reset Equalization"})
        property var pairing_tool_button: buttonMaker.createObject(top, {text: "Pairing Tool"})
        property var firmware_update_button: buttonMaker.createObject(top, {text: "Firmware Update"})
        property int developer: 0
        property int helps: 0
        function go_to_developer_state() { developer += 1 }
        function show_help() { helps += 1 }
    }
    QtObject {
        id: headers
        property var main_header: []
        property var measure_header: []
        property var customization_header: []
        property var profile_header: []
        property var measurement_header: []
    }
    QtObject {
        id: backEnd
        property int current_state: 1
        property int run_vyk_state: 0
        property int quick_measure_state: 0
        property int reset_equalization_state: 0
        property var header: headers
        property var launch_screen: screen
        property var opened: []
        property var removed: []
        function is_wizard_mode() { return true }
        function go_to_close_vyk_file() {}
        function go_to_open_file(path) { opened = opened.concat([path]) }
        function go_remove_recent_file(path) { removed = removed.concat([path]) }
    }

    Launch {
        id: launch
        anchors.fill: parent
        back_end: backEnd
    }

    TestCase {
        name: "Launch"
        when: windowShown

        function entry(name) {
            return {value: {file_name: name, file_path: "/rooms/" + name + ".vyk3",
                            date_time: new Date(2026, 11, 14, 9, 30, 5)}}
        }
        function init() {
            recentFiles.clear()
            backEnd.opened = []
            backEnd.removed = []
        }
        function test_empty_list_says_so() {
            const empty = findChild(launch, "empty")
            tryCompare(empty, "visible", true)
            compare(empty.text, "No recent files")
            recentFiles.append(entry("den"))
            tryCompare(empty, "visible", false)
        }
        function test_a_row_shows_name_time_and_path_and_opens_on_click() {
            recentFiles.append(entry("den"))
            recentFiles.append(entry("loft"))
            const list = findChild(launch, "recent_files")
            tryCompare(list, "count", 2)
            waitForRendering(list)
            const row = list.itemAtIndex(1)
            verify(row)
            mouseClick(row, 100, 20)
            compare(backEnd.opened, ["/rooms/loft.vyk3"])
            compare(list.stamp(recentFiles.get(0).value), "(26/12/14 09:30:05)")
        }
        // The name has the first line: a name the row can hold shows whole,
        // a longer one is shortened and shows whole in the tool tip. The time
        // shows whole on the second line, and no text reaches the remove X.
        function test_the_name_has_the_first_line_and_no_text_reaches_the_remove_control_data() {
            return [{tag: "a short name", name: "Wohnzimmer", cut: false},
                    {tag: "a long name", name: "Wohnzimmer Müller Erdgeschoss Süd und Keller Nord", cut: true}]
        }
        function test_the_name_has_the_first_line_and_no_text_reaches_the_remove_control(data) {
            recentFiles.append(entry(data.name))
            const list = findChild(launch, "recent_files")
            tryCompare(list, "count", 1)
            waitForRendering(list)
            const row = list.itemAtIndex(0)
            mouseMove(row, 100, 20)
            const remove = findChild(row, "remove")
            tryCompare(remove, "visible", true)
            const name = findChild(row, "recent_file_name")
            const time = findChild(row, "recent_file_time")
            const path = findChild(row, "recent_file_path")
            compare(name.text, data.name)
            compare(name.truncated, data.cut, "the name shortened: " + name.truncated)
            compare(time.text, "(26/12/14 09:30:05)")
            verify(!time.truncated, "the time is cut off")
            const x = remove.mapToItem(row, 0, 0).x
            for (const text of [name, time, path]) {
                verify(text.mapToItem(row, text.width, 0).x <= x, text.objectName + " reaches the remove control")
                verify(text.contentWidth <= text.width + 0.5, text.objectName + " runs past its box")
            }
            function shown(item) {
                if (!item.visible)
                    return false
                if (item.text !== undefined && String(item.text).indexOf(data.name + "\n") === 0)
                    return true
                for (var i = 0; i < item.children.length; ++i) {
                    if (shown(item.children[i]))
                        return true
                }
                return false
            }
            if (data.cut)
                tryVerify(function() { return shown(top.overlay) }, patience, "no tool tip with the whole name")
            mouseMove(launch, 900, 700)
        }
        function test_keys_open_and_remove_the_current_row() {
            recentFiles.append(entry("den"))
            const list = findChild(launch, "recent_files")
            list.forceActiveFocus()
            list.currentIndex = 0
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Delete)
            compare(backEnd.opened, ["/rooms/den.vyk3"])
            compare(backEnd.removed, ["/rooms/den.vyk3"])
        }
        // Named to run first, before other tests move the focus.
        function test_0_the_start_button_has_the_first_focus_and_presses_its_model() {
            launch.forceActiveFocus()
            const start = findChild(launch, "start")
            verify(start.activeFocus)
            mouseClick(start)
            compare(screen.start_button.presses, 1)
        }
        function test_the_title_asks_for_the_developer_mode() {
            const title = findChild(launch, "welcome")
            compare(title.text, "Welcome to VYK Solvane")
            mouseClick(title)
            compare(screen.developer, 1)
        }
    }
}
