import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.back_end_uri 1.0
import VykQuickTest 1.0
import VykRowsTest 1.0
import "qrc:/views/components"

Item {
    width: 700
    height: 680

    SettingsRowsFixture { id: fixture }

    ListViewDynamic {
        id: list
        width: 700
        height: 500
        model: fixture.rows
    }

    RowFixture { id: slider_echo; type: PI_TYPE.SLIDER; min: 0; max: 10; step: 1 }
    RowFixture {
        id: selector_echo
        type: PI_TYPE.STRING_LIST_SELECTOR
        values: ["Small", "Medium", "Large"]
    }
    RowFixture {
        id: list_echo
        type: PI_TYPE.STRING_LIST_SLIDER
        min: 0
        max: 3
        step: 1
        index: 1
        values: ["Off", "Low", "Medium", "High"]
    }
    DynamicRow { id: slider_echo_row; y: 500; width: 350; modelData: slider_echo }
    DynamicRow { id: list_echo_row; y: 550; width: 350; modelData: list_echo }
    DynamicRow { id: selector_echo_row; x: 350; y: 500; width: 350; modelData: selector_echo }
    // A selector row with a label as wide as its row lets it be, and one with
    // a label that takes three lines there.
    RowFixture { id: short_label; type: PI_TYPE.STRING_LIST_SELECTOR; values: ["80 Hz"]; label: "Crossover Slope" }
    RowFixture {
        id: long_label
        type: PI_TYPE.STRING_LIST_SELECTOR
        values: ["80 Hz"]
        label: "Subwoofer Crossover Frequency\n(or Low-Frequency Extension)"
    }
    DynamicRow { id: short_label_row; y: 610; width: 350; modelData: short_label }
    DynamicRow { id: long_label_row; x: 350; y: 610; width: 350; modelData: long_label }

    TestCase {
        name: "DynamicRow"
        when: windowShown

        function cell(i) { return list.repeater.itemAt(i).item }
        function view(i) { return cell(i).loader.item }
        function file_of(i) {
            var url = cell(i).loader.source.toString()
            return url.substring(url.lastIndexOf("/") + 1)
        }

        function init() {
            fixture.model_set_level(2)
            fixture.model_set_max_eq(1000)
            fixture.model_set_crossover(80)
        }

        function test_each_row_kind_loads_its_view() {
            compare(list.count, 8)
            var expected = ["ListRowStaticText.qml", "ListRowTextBoxRo.qml", "ListRowBool.qml", "ListRowPill.qml",
                            "ListRowTextBox.qml", "ListRowSlider.qml", "ListRowDropDown.qml", "ListRowSlider.qml"]
            for (var i = 0; i < expected.length; ++i) {
                compare(file_of(i), expected[i], "row " + i)
                compare(view(i).modelData, fixture.row(i), "row " + i)
                compare(cell(i).height, 55, "row " + i)
                compare(cell(i).width, 700, "row " + i)
            }
            compare(findChild(view(0), "label").text, "Front speakers")
            compare(findChild(view(5), "label").text, "Level: 2")
            compare(view(6).drop.displayText, "80 Hz")
            compare(view(6).info.visible, true)
            compare(view(2).info.tool_tip_text, "Restart to apply.")
        }

        function test_two_columns_share_the_width() {
            list.number_of_columns = 2
            compare(list.grid.columns, 2)
            compare(cell(0).width, 350)
            tryCompare(list.repeater.itemAt(1), "x", 350)
            compare(list.repeater.itemAt(1).y, 0)
            list.number_of_columns = 1
        }

        function test_the_string_list_slider_moves_the_index_never_the_value() {
            var slider = view(7).slider
            compare(slider.byIndex, true)
            compare(slider.slider.value, 1)
            mouseClick(findChild(slider, "plus"))
            compare(fixture.max_eq, 2000)
            compare(fixture.row(7).index, 2)
            compare(findChild(view(7), "label").text, "Max. correction: 2k")

            // A row that counts every write: only its index is written.
            var echo = list_echo_row.loader.item.slider
            var value_writes = list_echo.value_writes
            var index_writes = list_echo.index_writes
            mouseClick(findChild(echo, "plus"))
            compare(list_echo.index, 2)
            compare(list_echo.index_writes, index_writes + 1)
            compare(list_echo.value_writes, value_writes)
        }

        function test_a_model_change_shows_without_echoing_back() {
            var level_told = fixture.level_notifications
            fixture.model_set_level(7.5)
            compare(view(5).slider.slider.value, 7.5)
            compare(findChild(view(5), "label").text, "Level: 7.5")
            compare(fixture.level_notifications, level_told + 1)

            var crossover_told = fixture.crossover_notifications
            fixture.model_set_crossover(120)
            compare(view(6).drop.currentIndex, 3)
            compare(fixture.crossover_notifications, crossover_told + 1)

            var max_eq_told = fixture.max_eq_notifications
            fixture.model_set_max_eq(5000)
            compare(view(7).slider.slider.value, 3)
            compare(fixture.max_eq_notifications, max_eq_told + 1)

            // Rows that count every write: nothing comes back.
            var value_writes = slider_echo.value_writes
            slider_echo.model_set_value(6)
            compare(slider_echo_row.loader.item.slider.slider.value, 6)
            compare(slider_echo.value_writes, value_writes)
            var index_writes = selector_echo.index_writes
            selector_echo.model_set_index(2)
            compare(selector_echo_row.loader.item.drop.displayText, "Large")
            compare(selector_echo.index_writes, index_writes)
        }

        function test_a_slider_edit_reaches_the_value() {
            var slider = view(5).slider
            mouseClick(findChild(slider, "plus"))
            compare(fixture.level, 2.5)
            compare(findChild(view(5), "label").text, "Level: 2.5")
        }

        function test_clicking_a_switch_row_flips_its_value() {
            var before = fixture.on
            mouseClick(view(2), 40, 27)
            compare(fixture.on, !before)
            view(2).toggle.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(fixture.on, before)
        }

        function test_a_disabled_pill_is_required_and_cannot_be_flipped() {
            var label = findChild(view(3), "label")
            compare(label.text, "Fronts")
            fixture.model_set_enabled(3, false)
            compare(label.text, "Fronts (required)")
            var before = fixture.pill
            mouseClick(view(3))
            compare(fixture.pill, before)
            fixture.model_set_enabled(3, true)
            mouseClick(view(3))
            compare(fixture.pill, !before)
        }

        function test_typing_in_a_text_row_writes_each_edit() {
            var field = view(4).field
            compare(field.text, "Den")
            compare(field.maximumLength, 8)
            compare(field.placeholderText, "Enter a value")
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_H)
            compare(fixture.name, "h")
            keyClick(Qt.Key_I)
            compare(fixture.name, "hi")
        }

        // The texts the overlay shows: those of the tool tips open.
        function tool_tips_shown(item) {
            var shown = []
            if (!item.visible || item.opacity === 0)
                return shown
            if (typeof item.text === "string" && item.text !== "")
                shown.push(item.text)
            for (var i = 0; i < item.children.length; ++i)
                shown = shown.concat(tool_tips_shown(item.children[i]))
            return shown
        }

        function test_a_shortened_label_shows_whole_in_a_tool_tip_while_its_row_is_highlighted_data() {
            return [
                { tag: "shortened", row: long_label_row, shortened: true },
                { tag: "whole", row: short_label_row, shortened: false }
            ]
        }

        function test_a_shortened_label_shows_whole_in_a_tool_tip_while_its_row_is_highlighted(data) {
            var label = findChild(data.row.loader.item, "label")
            compare(label.truncated, data.shortened)
            mouseMove(data.row, 5, 5)
            tryCompare(label, "highlighted", true)
            if (data.shortened)
                tryVerify(function() { return tool_tips_shown(Overlay.overlay).indexOf(label.text) >= 0 }, patience,
                          "no tool tip with the whole label")
            else
                wait(1500)
            compare(tool_tips_shown(Overlay.overlay).length, data.shortened ? 1 : 0, tool_tips_shown(Overlay.overlay))
            mouseMove(list, 5, 5)
            tryCompare(label, "highlighted", false)
            tryVerify(function() { return tool_tips_shown(Overlay.overlay).length === 0 }, patience,
                      "the tool tip stays after the row")
        }

        function test_a_read_only_text_row_cannot_be_edited() {
            var field = view(1).field
            compare(field.text, "3.20 m")
            compare(field.readOnly, true)
            compare(field.placeholderText, "")
        }
    }
}
