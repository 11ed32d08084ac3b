import QtQuick 2.15
import QtTest 1.15
import VykRowsTest 1.0
import "qrc:/views/windows"

Item {
    id: window
    width: 900
    height: 700

    SettingsRowsFixture { id: fixture }

    // The back end as the popup sees it.
    QtObject {
        id: back_end
        property QtObject window_controller: QtObject { property bool show_preferences: false }
        property var application_settings: fixture.preferences
        property int submits: 0
        function submit_application_settings() { submits += 1 }
    }

    Preferences { id: popup; back_end: back_end }

    TestCase {
        name: "Preferences"
        when: windowShown

        function open_popup() {
            back_end.window_controller.show_preferences = true
            tryCompare(popup, "opened", true)
        }

        function cleanup() {
            back_end.window_controller.show_preferences = false
            tryCompare(popup, "visible", false)
            fixture.row_of_preferences(0).index = 0
            fixture.row_of_preferences(2).index = 0
        }

        function test_it_opens_with_the_flag_and_lists_the_five_rows() {
            compare(popup.visible, false)
            open_popup()
            compare(popup.width, 565)
            compare(popup.list.count, 5)
            compare(popup.list.height, 5 * 55)
            compare(popup.height, 60 + 40 + 5 * 55 + popup.close_button.height + 40)
            compare(findChild(popup.contentItem, "title").height, 60)
            compare(findChild(popup.contentItem, "status").height, 40)
            tryCompare(popup.close_button, "activeFocus", true)
            var mode = popup.list.repeater.itemAt(0).item.loader.item
            compare(mode.drop.displayText, "Auto Mode")
        }

        function test_closing_any_way_submits_once_and_clears_the_flag() {
            open_popup()
            var submits = back_end.submits
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            compare(back_end.submits, submits + 1)
            compare(back_end.window_controller.show_preferences, false)

            open_popup()
            mouseClick(popup.close_button)
            tryCompare(popup, "visible", false)
            compare(back_end.submits, submits + 2)

            open_popup()
            back_end.window_controller.show_preferences = false
            tryCompare(popup, "visible", false)
            compare(back_end.submits, submits + 3)
        }

        function test_choosing_professional_mode_edits_the_settings() {
            open_popup()
            var mode = popup.list.repeater.itemAt(0).item.loader.item
            mode.drop.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(fixture.mode, 1)
            compare(mode.drop.displayText, "Professional Mode")
            var language = popup.list.repeater.itemAt(2).item.loader.item
            language.drop.forceActiveFocus()
            for (var i = 0; i < 6; ++i)
                keyClick(Qt.Key_Down)
            compare(fixture.language, 6)
            compare(language.drop.displayText, "Japanese")
        }
    }
}
