import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.back_end_uri 1.0
import VykMainWindowTest 1.0
import VykFirstLaunchTest 1.0

// Walks the program's windows over the real back end on demo devices and saves
// a grab of each to $VYK_SCREENSHOT_DIR (nothing is saved when it is unset).
TestCase {
    id: test
    name: "Screenshots"
    when: windowShown

    MainWindowFixture {
        id: fixture
    }

    FirstLaunchFixture {
        id: first_launch
    }

    function save(window, file) {
        var dir = fixture.screenshot_dir()
        if (dir === "")
            return
        wait(200)
        verify(fixture.grab_window(window, dir + "/" + file), file)
    }

    function test_1_release_notes() {
        var component = Qt.createComponent("qrc:/views/windows/ReleaseNotes.qml")
        compare(component.status, Component.Ready, component.errorString())
        var notes = component.createObject(null)
        verify(notes)
        tryCompare(notes, "visible", true)
        save(notes, "01_release_notes.png")
        notes.close()
        notes.destroy()
    }

    function test_2_launch_and_popups() {
        fixture.use_demo_devices()
        compare(fixture.load(), "")
        var window = fixture.window
        tryCompare(window, "visible", true)
        save(window, "02_launch.png")

        var popups = [["about", "03_about.png"], ["license", "04_license.png"],
                      ["preferences", "05_preferences.png"], ["supported_devices", "06_supported_devices.png"]]
        for (var i = 0; i < popups.length; ++i) {
            var popup = window.popups[popups[i][0]]
            verify(popup, popups[i][0])
            popup.open()
            tryCompare(popup, "opened", true)
            save(window, popups[i][1])
            popup.close()
            tryCompare(popup, "visible", false)
        }
    }

    // The first start on a fresh settings file, in one language: the language
    // window, the mode window and the launch screen it lands on. English goes
    // first: the catalogues installed stay, and the newest is asked first.
    function first_start_in(code) {
        var language_window = first_launch.show_language_window()
        verify(language_window)
        tryCompare(language_window, "visible", true)
        if (code === "en")
            save(language_window, "07_language_selection.png")
        var mode_window = first_launch.choose_language(code)
        verify(mode_window)
        tryCompare(language_window, "visible", false)
        tryCompare(mode_window, "visible", true)
        save(mode_window, "08_app_mode_selection_" + code + ".png")
        first_launch.choose_mode(false)
        var main_window = first_launch.back_end_window("main_window")
        verify(main_window)
        tryCompare(mode_window, "visible", false)
        tryCompare(main_window, "visible", true)
        save(main_window, "09_launch_" + code + ".png")
    }

    function test_3_first_start_in_english() {
        first_start_in("en")
    }

    function test_4_first_start_in_japanese() {
        first_start_in("jv")
    }
}
