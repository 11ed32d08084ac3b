import QtQuick 2.15
import QtTest 1.15
import VykFirstLaunchTest 1.0

// The first start's two windows over the real first-launch object and back
// end: their sizes, the language rows and the keys. English is chosen, so the
// other window tests of this program keep their texts.
TestCase {
    id: test
    name: "FirstLaunchWindows"
    when: windowShown

    FirstLaunchFixture {
        id: first_launch
    }

    function find(item, name) {
        if (item.objectName === name)
            return item
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            var found = find(children[i], name)
            if (found)
                return found
        }
        // The list's rows live in its content item.
        if (item.contentItem && item.contentItem !== item) {
            found = find(item.contentItem, name)
            if (found)
                return found
        }
        return null
    }

    function test_the_language_window_then_the_mode_window_by_keyboard() {
        var language_window = first_launch.show_language_window()
        verify(language_window)
        tryCompare(language_window, "visible", true)
        compare(language_window.width, 370)
        compare(language_window.height, 430)
        compare(language_window.title, "VYK")

        var list = find(language_window.contentItem, "languages")
        verify(list)
        compare(list.count, 7)
        compare(list.currentIndex, -1)
        var labels = ["English", "汉语", "Español", "Deutsch", "Français", "Italiano", "日本語"]
        var codes = ["en", "zh", "es", "de", "fr", "it", "jv"]
        for (var i = 0; i < codes.length; ++i) {
            // The rows come once the window has its size.
            tryVerify(function() { return find(list, "language_" + codes[i]) !== null }, 5000, codes[i])
            var row = find(list, "language_" + codes[i])
            compare(row.children[1].text, labels[i])
            compare(row.height, 50)
            compare(row.width, 370)
            compare(row.cursorShape, Qt.PointingHandCursor)
        }
        compare(find(list, "language_en").y + 60, find(list, "language_zh").y)

        // The first row takes the focus with Tab; Return chooses it.
        first_launch.press(language_window, Qt.Key_Tab)
        var english = find(list, "language_en")
        tryCompare(english, "activeFocus", true)
        verify(english.highlighted)
        first_launch.press(language_window, Qt.Key_Return)
        tryCompare(language_window, "visible", false)

        var mode_window = first_launch.back_end_window("app_mode_selection")
        verify(mode_window)
        tryCompare(mode_window, "visible", true)
        compare(mode_window.width, 600)
        var wizard = find(mode_window.contentItem, "wizard_button")
        var professional = find(mode_window.contentItem, "professional_button")
        compare(wizard.width, (600 - 30) / 2)
        compare(professional.width, (600 - 30) / 2)
        compare(find(mode_window.contentItem, "description").height, 350)
        compare(find(mode_window.contentItem, "title").text, "Welcome to VYK Solvane")
        compare(find(wizard, "label").text, "Wizard")
        compare(find(professional, "label").text, "Professional")
        verify(wizard.activeFocus || wizard.focus)

        // The wizard button has the focus: Space chooses the guided mode.
        first_launch.press(mode_window, Qt.Key_Space)
        tryCompare(mode_window, "visible", false)
        tryCompare(first_launch.back_end_window("main_window"), "visible", true)
    }
}
