import QtQuick 2.15
import QtTest 1.15
import "qrc:/views/windows"

Item {
    id: top
    width: 800
    height: 700

    // Stand-ins for the back end and the window object: select_brand fills
    // the list as the native window does (ALL lists the maker's brand).
    ListModel { id: devices }
    QtObject {
        id: window
        property bool shown: false
        property var devices: devices
        property var selected: []
        function select_brand(brand) {
            selected = selected.concat([brand])
            devices.clear()
            const b = brand === 1 ? "Pellorwinde" : brand === 2 ? "Strandel" : "Velqor"
            const names = brand === 1 ? ["Wireless Speaker"] : brand === 2 ? ["Hx Amp", "Hx Tower"]
                                                                          : ["KVR-C5", "KVR-C7", "TVP-E9"]
            for (const n of names)
                devices.append({value: {model_name: n, brand_name: b, website: "https://x.example/" + n}})
        }
    }
    QtObject {
        id: controller
        property var window_supported_devices: window
    }
    QtObject {
        id: backEnd
        property var window_controller: controller
        property var opened: []
        function open_website(url) { opened = opened.concat([url]) }
    }

    SupportedDevices {
        id: popup
        back_end: backEnd
    }

    TestCase {
        name: "SupportedDevices"
        when: windowShown

        function init() {
            devices.clear()
            window.selected = []
            backEnd.opened = []
            window.shown = true
            tryCompare(popup, "opened", true)
        }
        function cleanup() {
            window.shown = false
            tryCompare(popup, "visible", false)
        }
        function test_opens_empty_with_no_brand_chosen() {
            compare(popup.chosen_brand, 0)
            const empty = findChild(popup.contentItem, "empty")
            tryCompare(empty, "visible", true)
            compare(empty.text, "Please select a brand from the list above.")
        }
        function test_a_logo_selects_its_brand_and_a_row_opens_its_page() {
            const logo = findChild(popup.contentItem, "brand_2")
            mouseClick(logo)
            compare(window.selected, [2])
            compare(logo.state, "selected")
            compare(findChild(popup.contentItem, "brand_3").state, "unselected")
            tryCompare(popup.list, "count", 2)
            waitForRendering(popup.list)
            mouseClick(popup.list.itemAtIndex(1))
            compare(backEnd.opened, ["https://x.example/Hx Tower"])
        }
        function test_arrow_keys_move_between_the_logos() {
            const first = findChild(popup.contentItem, "brand_3")
            verify(first.activeFocus)
            keyClick(Qt.Key_Right)
            verify(findChild(popup.contentItem, "brand_1").activeFocus)
            keyClick(Qt.Key_Return)
            compare(window.selected, [1])
        }
        function test_closing_clears_shown() {
            keyClick(Qt.Key_Escape)
            tryCompare(window, "shown", false)
        }
    }
}
