import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import com.back_end_uri 1.0
import VykMainWindowTest 1.0
import VykMeasuringTest 1.0
import VykDemoProject 1.0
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

    MeasuringFixture {
        id: measuring
    }

    DemoProject {
        id: demo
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

    // The measuring steps on the demo processor with the demo microphone.
    function test_3_measuring_calculating_uploading() {
        var window = fixture.window
        verify(window)
        compare(measuring.connect_demo_processor(fixture.back_end), "")
        var controller = fixture.back_end.run_vyk_controller

        var measure = controller.measurement_screen
        measuring.go(RUN_VYK_STATE.MEASUREMENT)
        compare(fixture.back_end.run_vyk_state, RUN_VYK_STATE.MEASUREMENT)
        // The first position's prompt, then a few curves of it.
        tryCompare(measure, "status_message", "Measuring from position 1", 60000)
        tryCompare(measure.continue_button, "enabled", true)
        measure.continue_button.invoke_action()
        tryVerify(function() { return measure.legend.names.length >= 2 }, 120000)
        save(window, "07_measuring.png")
        // Pause, then leave for the calculation over a synthetic room.
        measure.continue_button.invoke_action()
        tryVerify(function() { return !measure.busy }, 60000)
        measuring.go(RUN_VYK_STATE.CONFIGURATION)
        tryCompare(fixture.back_end, "run_vyk_state", RUN_VYK_STATE.CONFIGURATION, 60000)
        tryVerify(function() { return !controller.configuration_screen.busy }, 60000)
        compare(measuring.measure_synthetic_room(), "")

        var calculate = controller.calculate_screen
        measuring.slow_calculation(3000)
        measuring.go(RUN_VYK_STATE.REVIEW)
        compare(fixture.back_end.run_vyk_state, RUN_VYK_STATE.CALCULATING)
        verify(calculate.busy)
        save(window, "08_calculating.png")
        tryCompare(fixture.back_end, "run_vyk_state", RUN_VYK_STATE.REVIEW, 120000)

        var upload = controller.upload_screen
        measuring.go(RUN_VYK_STATE.UPLOAD)
        compare(fixture.back_end.run_vyk_state, RUN_VYK_STATE.UPLOAD)
        tryVerify(function() { return upload.percent_complete > 20 }, 120000)
        save(window, "09_uploading.png")
        tryVerify(function() { return !upload.busy }, 180000)
        save(window, "10_upload_completed.png")
        fixture.back_end.prompt.primary_button.invoke_action()
        tryCompare(fixture.back_end, "run_vyk_state", RUN_VYK_STATE.REVIEW, 10000)
    }

    // The device entry steps on the demo devices: Start, the device list, the
    // connection, then the reconnecting and microphone steps of the project.
    function test_4_device_entry() {
        fixture.use_demo_devices()
        compare(fixture.load(), "")
        var window = fixture.window
        var back_end = fixture.back_end
        tryCompare(window, "visible", true)
        back_end.new_file_clicked()
        tryCompare(back_end, "run_vyk_state", RUN_VYK_STATE.DISCOVERY)
        var row = null
        tryVerify(function() { row = findChild(window.contentItem, "device_2"); return row !== null }, 20000)
        // The demo receiver: its configuration is what the wizard goes on with.
        for (var i = 0; i < 3; ++i) {
            var candidate = findChild(window.contentItem, "device_" + i)
            if (candidate && candidate.device.friendly_name.indexOf("KVR") >= 0)
                row = candidate
        }
        save(window, "11_discovery.png")

        row.choose()
        tryCompare(back_end, "run_vyk_state", RUN_VYK_STATE.CONNECTING)
        save(window, "12_connecting.png")
        tryCompare(back_end, "run_vyk_state", RUN_VYK_STATE.CONFIGURATION, 30000)
        var configuration = back_end.run_vyk_controller.configuration_screen
        tryVerify(function() { return !configuration.busy }, 20000)

        fixture.go_to_run_vyk_state(RUN_VYK_STATE.RECONNECTING_TO)
        tryCompare(back_end, "run_vyk_state", RUN_VYK_STATE.RECONNECTING_TO)
        tryVerify(function() { return findChild(window.contentItem, "device_0") !== null }, 20000)
        save(window, "13_reconnecting_to.png")

        fixture.go_to_run_vyk_state(RUN_VYK_STATE.MICROPHONE_SELECTION)
        tryCompare(back_end, "run_vyk_state", RUN_VYK_STATE.MICROPHONE_SELECTION)
        var microphone = back_end.run_vyk_controller.microphone_selection_screen
        tryVerify(function() { return !microphone.busy }, 20000)
        save(window, "14_microphone_selection.png")
    }

    function test_5_measurement_review_and_targets() {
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

    function test_5b_speaker_profiles_and_selection() {
        if (!fixture.window) {
            fixture.use_demo_devices()
            compare(fixture.load(), "")
        }
        var window = fixture.window
        fixture.set_state(APP_STATE.RUN_VYK)
        verify(demo.show_step(fixture.back_end, RUN_VYK_STATE.SPEAKER_PROFILES))
        // Each card measures its source's levels before it draws.
        wait(3000)
        save(window, "25_speaker_profile.png")
        verify(demo.show_step(fixture.back_end, RUN_VYK_STATE.SPEAKER_ENABLES))
        wait(1500)
        save(window, "26_speaker_selection.png")
        demo.leave(fixture.back_end)
    }

    // The first start on a fresh settings file, in one language: the language
    // window, the mode window and the launch screen it lands on. English goes
    // first: the catalogues installed stay, and the newest is asked first.
    function first_start_in(code) {
        var language_window = first_launch.show_language_window()
        verify(language_window)
        tryCompare(language_window, "visible", true)
        if (code === "en")
            save(language_window, "30_language_selection.png")
        var mode_window = first_launch.choose_language(code)
        verify(mode_window)
        tryCompare(language_window, "visible", false)
        tryCompare(mode_window, "visible", true)
        save(mode_window, "31_app_mode_selection_" + code + ".png")
        first_launch.choose_mode(false)
        var main_window = first_launch.back_end_window("main_window")
        verify(main_window)
        tryCompare(mode_window, "visible", false)
        tryCompare(main_window, "visible", true)
        save(main_window, "32_launch_" + code + ".png")
    }

    function test_6_first_start_in_english() {
        first_start_in("en")
    }

    function test_7_first_start_in_japanese() {
        first_start_in("jv")
    }
}
