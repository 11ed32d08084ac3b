import QtQuick 2.15
import QtTest 1.15
import com.back_end_uri 1.0
import VykQuickTest 1.0
import "qrc:/views/widgets"

Item {
    width: 400
    height: 200

    RowFixture { id: row; type: PI_TYPE.SLIDER; min: 0; max: 10; step: 1 }
    RowFixture {
        id: list_row
        type: PI_TYPE.STRING_LIST_SLIDER
        min: 0
        max: 3
        step: 1
        values: ["Off", "Low", "Medium", "High"]
    }

    Column {
        Slider { id: slider; width: 300; sliderModelData: row }
        Slider { id: list_slider; width: 300; sliderModelData: list_row }
    }

    TestCase {
        name: "Slider"
        when: windowShown

        function init() {
            row.model_set_value(4)
            list_row.model_set_index(1)
        }

        function test_a_change_from_the_model_shows_without_echo() {
            var writes = row.value_writes
            row.model_set_value(7)
            compare(slider.slider.value, 7)
            compare(row.value_writes, writes)
        }

        function test_plus_and_minus_write_only_a_new_value() {
            row.model_set_value(9)
            var writes = row.value_writes
            mouseClick(findChild(slider, "plus"))
            compare(row.value, 10)
            compare(row.value_writes, writes + 1)
            // Already at the end: the slider does not move, so nothing is written.
            mouseClick(findChild(slider, "plus"))
            compare(row.value_writes, writes + 1)
            mouseClick(findChild(slider, "minus"))
            compare(row.value, 9)
            compare(row.value_writes, writes + 2)
        }

        function test_keys_on_the_slider_write_the_new_value() {
            var writes = row.value_writes
            slider.slider.forceActiveFocus()
            keyClick(Qt.Key_Right)
            compare(row.value, 5)
            compare(row.value_writes, writes + 1)
        }

        function test_a_string_list_row_moves_its_index_never_its_value() {
            compare(list_slider.slider.value, 1)
            var value_writes = list_row.value_writes
            var index_writes = list_row.index_writes
            mouseClick(findChild(list_slider, "plus"))
            compare(list_row.index, 2)
            compare(list_row.index_writes, index_writes + 1)
            compare(list_row.value_writes, value_writes)
            list_row.model_set_index(0)
            compare(list_slider.slider.value, 0)
            compare(list_row.index_writes, index_writes + 1)
        }
    }
}
