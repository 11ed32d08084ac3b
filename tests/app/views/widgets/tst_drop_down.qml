import QtQuick 2.15
import QtTest 1.15
import com.back_end_uri 1.0
import VykQuickTest 1.0
import "qrc:/views/widgets"

Item {
    width: 400
    height: 400

    RowFixture {
        id: row
        type: PI_TYPE.STRING_LIST_SELECTOR
        values: ["Small", "Medium", "Large"]
    }

    DropDown { id: drop; width: 200; comboBoxModelData: row }

    TestCase {
        name: "DropDown"
        when: windowShown

        function init() {
            row.model_set_index(0)
        }

        function test_a_change_from_the_model_shows_without_echo() {
            var writes = row.index_writes
            row.model_set_index(2)
            compare(drop.currentIndex, 2)
            compare(drop.displayText, "Large")
            compare(row.index_writes, writes)
        }

        function test_up_and_down_write_only_a_new_index() {
            var writes = row.index_writes
            drop.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(row.index, 1)
            compare(row.index_writes, writes + 1)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            compare(row.index, 0)
            compare(row.index_writes, writes + 2)
        }

        function test_choosing_in_the_list_writes_the_index_once() {
            var writes = row.index_writes
            mouseClick(drop)
            tryCompare(drop.popup, "opened", true)
            verify(drop.popup.width >= 150)
            var list = drop.popup.contentItem
            tryVerify(function() { return list.itemAtIndex(2) !== null })
            mouseClick(list.itemAtIndex(2))
            compare(row.index, 2)
            compare(row.index_writes, writes + 1)
            tryCompare(drop.popup, "visible", false)
        }
    }
}
