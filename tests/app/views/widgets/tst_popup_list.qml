import QtQuick 2.15
import QtTest 1.15
import VykQuickTest 1.0
import "qrc:/views/widgets"

Item {
    width: 400
    height: 400

    MenuFixture { id: menu; texts: ["Export", "Rename", "Delete"] }
    PopupList { id: popup; menu_data: menu.model }

    TestCase {
        name: "PopupList"
        when: windowShown

        function test_return_runs_the_chosen_entry_once_and_closes() {
            popup.open()
            tryCompare(popup, "opened", true)
            compare(popup.width, 170)
            verify(popup.list.activeFocus)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            compare(menu.invoked, ["Rename"])
            tryCompare(popup, "visible", false)
            keyClick(Qt.Key_Return)
            compare(menu.invoked, ["Rename"])
        }

        function test_tab_and_backtab_move_between_entries() {
            popup.open()
            tryCompare(popup, "opened", true)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Backtab)
            compare(popup.list.currentIndex, 1)
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
        }
    }
}
