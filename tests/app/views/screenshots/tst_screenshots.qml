import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.back_end_uri 1.0
import VykMainWindowTest 1.0
import VykDemoProject 1.0

// Walks the program's windows over the real back end on demo devices and saves
// a grab of each to $VYK_SCREENSHOT_DIR (nothing is saved when it is unset).
TestCase {
    id: test
    name: "Screenshots"
    when: windowShown

    MainWindowFixture {
        id: fixture
    }

    DemoProject {
        id: demo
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

    function test_3_measurement_review_and_targets() {
        if (!fixture.window) {
            fixture.use_demo_devices()
            compare(fixture.load(), "")
        }
        var window = fixture.window
        fixture.set_state(APP_STATE.RUN_VYK)
        verify(demo.show_step(fixture.back_end, RUN_VYK_STATE.MEASUREMENT_REVIEW))
        // The cards draw once their charts exist.
        wait(1500)
        save(window, "20_measurement_review.png")
        verify(demo.show_step(fixture.back_end, RUN_VYK_STATE.TARGETS))
        // The targets are computed on the worker pool after the charts exist.
        wait(4000)
        save(window, "21_targets.png")
        demo.leave(fixture.back_end)
    }
}
