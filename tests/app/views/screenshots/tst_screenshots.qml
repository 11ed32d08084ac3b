import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import com.back_end_uri 1.0
import VykMainWindowTest 1.0
import VykMeasuringTest 1.0
import VykDemoProject 1.0
import VykFirstLaunchTest 1.0
import VykToolsTest 1.0
import VykPairingTerminalTest 1.0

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

    PairingTerminalFixture {
        id: pairing_terminal
    }
    ToolsFixture {
        id: tools
    }

    // The text items that may show shortened, each with a tool tip that
    // carries its whole text.
    readonly property var may_shorten: ["recent_file_name", "recent_file_path"]

    // A wait for long work (a measurement, a calculation, a project opened),
    // `ms` in the optimised build: longer in a slower build. The demo devices
    // work in real time, on the worker pool: each wait for them is the tests'
    // `patience`, the longest steps (a whole position's takes, a calculation,
    // an upload) twice or three times it.
    function slow(ms) {
        return ms * (fixture.slowdown || 1)
    }

    function save(window, file) {
        var dir = fixture.screenshot_dir()
        if (dir === "")
            return
        wait(200)
        verify(fixture.grab_window(window, dir + "/" + file), file)
        fixture.look_for_english(window, file)
        fixture.look_for_cut_texts(window, file, may_shorten)
    }

    // A function that failed leaves behind what it started (a measurement
    // still running, a prompt, a tool's state): the next one starts on a
    // fresh start of the program, as after a restart, not on that.
    function cleanup() {
        if (!qtest_results.failed || !fixture.window)
            return
        console.warn(qtest_results.functionName + " failed: the next function starts on a new program")
        fixture.use_demo_devices()
        var error = fixture.load()
        if (error !== "") {
            console.warn("the new program's window: " + error)
            return
        }
        // The work the failed function left is offered: discarded. Each prompt
        // is named in the log, so that one the walk did not expect shows.
        var prompt = fixture.back_end.prompt
        for (var left = 0; left < 5 && prompt.active; ++left) {
            console.warn("the new program's prompt, answered with \"" + prompt.secondary_button.text + "\": "
                         + prompt.title)
            prompt.secondary_button.invoke_action()
            wait(50)
        }
    }

    Component {
        id: just_shown
        Window {
            width: 320
            height: 200
            visible: true
            color: "white"
        }
    }

    // A window grabbed as soon as it is shown, before the display exposed it
    // (the first start's windows are, under load): the grab waits for it.
    function test_0_grab_of_a_window_just_shown() {
        var dir = fixture.screenshot_dir()
        if (dir === "")
            skip("no grabs taken")
        var window = just_shown.createObject(null)
        verify(window.visible)
        verify(fixture.grab_window(window, dir + "/00_window_just_shown.png"), "the grab of a window just shown")
        window.destroy()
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
        // In the language of the run, as the screen says it.
        tryCompare(measure, "status_message",
                   qsTranslate("vyk3_qml_cpp::qmeasurement_screen", "Measuring from position %1").arg(1), slow(patience))
        tryCompare(measure.continue_button, "enabled", true)
        // Where to hold and point the microphone, read whole.
        save(window, "07a_measuring_position.png")
        measure.continue_button.invoke_action()
        tryVerify(function() { return measure.legend.names.length >= 2 }, slow(2 * patience), "two curves of the first position")
        save(window, "07_measuring.png")
        // Pause, then leave for the calculation over a synthetic room.
        measure.continue_button.invoke_action()
        tryVerify(function() { return !measure.busy }, slow(patience), "the measurement paused")
        measuring.go(RUN_VYK_STATE.CONFIGURATION)
        tryCompare(fixture.back_end, "run_vyk_state", RUN_VYK_STATE.CONFIGURATION, slow(patience))
        tryVerify(function() { return !controller.configuration_screen.busy }, slow(patience), "the configuration step ready")
        compare(measuring.measure_synthetic_room(), "")

        var calculate = controller.calculate_screen
        measuring.slow_calculation(3000)
        measuring.go(RUN_VYK_STATE.REVIEW)
        compare(fixture.back_end.run_vyk_state, RUN_VYK_STATE.CALCULATING)
        verify(calculate.busy)
        save(window, "08_calculating.png")
        // Cancel waits for the calculation, then says it was canceled; a
        // second Cancel goes back to the step it was asked from.
        calculate.cancel_button.invoke_action()
        tryCompare(calculate, "calculation_canceled", true, slow(2 * patience))
        save(window, "08b_calculation_canceled.png")
        calculate.cancel_button.invoke_action()
        tryCompare(fixture.back_end, "run_vyk_state", RUN_VYK_STATE.CONFIGURATION, patience)
        compare(fixture.back_end.current_state, APP_STATE.RUN_VYK)
        // Every position measured: the measuring step waits for the user.
        measuring.go(RUN_VYK_STATE.MEASUREMENT)
        tryCompare(fixture.back_end, "run_vyk_state", RUN_VYK_STATE.MEASUREMENT, patience)
        compare(measure.status_message, qsTranslate("vyk3_qml_cpp::qmeasurement_screen", "Measurements Complete"))
        verify(!measure.busy)
        save(window, "07b_measurements_complete.png")
        measuring.go(RUN_VYK_STATE.REVIEW)
        tryCompare(fixture.back_end, "run_vyk_state", RUN_VYK_STATE.REVIEW, slow(2 * patience))

        // The review asks whether to upload now: "Upload Now" goes on to the
        // upload, as a user would, and takes the prompt away.
        var upload = controller.upload_screen
        var prompt = fixture.back_end.prompt
        tryCompare(prompt, "active", true, patience)
        // The offer in the wizard mode: "Upload Now" and "Review".
        compare(prompt.title, qsTranslate("vyk3_qml_cpp::qreview_screen", "Upload Available"))
        save(window, "09a_upload_offer.png")
        prompt.primary_button.invoke_action()
        tryCompare(fixture.back_end, "run_vyk_state", RUN_VYK_STATE.UPLOAD, patience)
        tryCompare(prompt, "active", false)
        tryVerify(function() { return upload.percent_complete > 20 }, slow(2 * patience), "the upload past 20 %")
        save(window, "09_uploading.png")
        tryVerify(function() { return !upload.busy }, slow(3 * patience), "the upload's end")
        save(window, "10_upload_completed.png")
        fixture.back_end.prompt.primary_button.invoke_action()
        tryCompare(fixture.back_end, "run_vyk_state", RUN_VYK_STATE.REVIEW, patience)

        // A project the device's family refuses: the reason in a prompt.
        measuring.hide_configuration(true)
        measuring.go(RUN_VYK_STATE.UPLOAD)
        tryCompare(fixture.back_end.prompt, "title", qsTranslate("vyk3_qml_cpp::qupload_screen", "Upload Refused"), patience)
        save(window, "10b_upload_refused.png")
        measuring.hide_configuration(false)
        fixture.back_end.prompt.primary_button.invoke_action()
        tryCompare(fixture.back_end, "run_vyk_state", RUN_VYK_STATE.REVIEW, patience)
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
        tryVerify(function() { return findChild(window.contentItem, "device_2") !== null }, slow(patience), "three devices listed")
        // The demo receiver: its configuration is what the wizard goes on with.
        // Its row is looked up again each time: a device found later may
        // move it down the list or make it anew.
        function receiver_row() {
            var found = null
            for (var i = 0; i < 3; ++i) {
                var candidate = findChild(window.contentItem, "device_" + i)
                if (candidate && candidate.device.friendly_name.indexOf("KVR") >= 0)
                    found = candidate
            }
            return found || findChild(window.contentItem, "device_2")
        }
        var row = receiver_row()
        save(window, "11_discovery.png")
        // The demo amplifier's model begins with its maker: each row names
        // its maker once. What is named twice is reported at the end, so that
        // the walk goes on with the program where this function leaves it.
        // That device may be found after the first three: the rows are read
        // again until it is listed (or the wait runs out, reported below).
        var makers = []
        var named_by_model = false
        function read_rows() {
            makers = []
            named_by_model = false
            for (var d = 0; findChild(window.contentItem, "device_" + d) !== null; ++d) {
                var listed = findChild(window.contentItem, "device_" + d).device
                if (makers.indexOf(listed.brand_name) < 0)
                    makers.push(listed.brand_name)
                named_by_model = named_by_model || listed.model_name.indexOf(listed.brand_name + " ") === 0
            }
            return named_by_model
        }
        for (var waited = 0; !read_rows() && waited < slow(patience); waited += 100)
            wait(100)
        var named_twice = []
        for (var m = 0; m < makers.length; ++m)
            named_twice = named_twice.concat(texts_naming_twice(window.contentItem, makers[m]))
        // A device's tool tip, after its delay: its place in the run's language.
        // The pointer enters the row anew until the row it is over holds it.
        tryVerify(function() {
            row = receiver_row()
            mouseMove(window.contentItem, 0, 0)
            mouseMove(row, 100, 30)
            return row.containsMouse
        }, slow(patience), "the pointer over the receiver's row")
        wait(2500)
        save(window, "11b_discovery_tool_tip.png")
        mouseMove(window.contentItem, 0, 0)

        receiver_row().choose()
        tryCompare(back_end, "run_vyk_state", RUN_VYK_STATE.CONNECTING)
        save(window, "12_connecting.png")
        tryCompare(back_end, "run_vyk_state", RUN_VYK_STATE.CONFIGURATION, slow(patience))
        var configuration = back_end.run_vyk_controller.configuration_screen
        tryVerify(function() { return !configuration.busy }, slow(patience), "the configuration step ready")
        // The cards draw their rooms once they exist.
        wait(1500)
        save(window, "12b_configuration.png")

        fixture.go_to_run_vyk_state(RUN_VYK_STATE.RECONNECTING_TO)
        tryCompare(back_end, "run_vyk_state", RUN_VYK_STATE.RECONNECTING_TO)
        tryVerify(function() { return findChild(window.contentItem, "device_0") !== null }, slow(patience), "a device listed")
        save(window, "13_reconnecting_to.png")
        // The project's device, whose model begins with its maker: the
        // title and the message name the maker once, and the model whole.
        var wanted = back_end.run_vyk_controller.reconnecting_to_screen.device
        var wanted_by_model = wanted.model_name.indexOf(wanted.brand_name + " ") === 0
        named_twice = named_twice.concat(texts_naming_twice(window.contentItem, wanted.brand_name))
        var title = shown_child(window.contentItem, "title")
        var title_names_model = title.text.replace(/\u00a0/g, " ").indexOf(wanted.model_name) >= 0

        fixture.go_to_run_vyk_state(RUN_VYK_STATE.MICROPHONE_SELECTION)
        tryCompare(back_end, "run_vyk_state", RUN_VYK_STATE.MICROPHONE_SELECTION)
        var microphone = back_end.run_vyk_controller.microphone_selection_screen
        tryVerify(function() { return !microphone.busy }, slow(patience), "the microphone step ready")
        save(window, "14_microphone_selection.png")

        // In the professional mode the header shows the four steps, the
        // first one current.
        fixture.set_professional_mode(true)
        fixture.go_to_run_vyk_state(RUN_VYK_STATE.CONFIGURATION)
        tryCompare(back_end, "run_vyk_state", RUN_VYK_STATE.CONFIGURATION)
        tryVerify(function() { return !configuration.busy }, slow(patience), "the configuration step ready")
        wait(1500)
        save(window, "12c_configuration_professional.png")
        fixture.set_professional_mode(false)
        fixture.go_to_run_vyk_state(RUN_VYK_STATE.MICROPHONE_SELECTION)
        tryCompare(back_end, "run_vyk_state", RUN_VYK_STATE.MICROPHONE_SELECTION)
        tryVerify(function() { return !microphone.busy }, slow(patience), "the microphone step ready")

        verify(named_by_model, "no listed device whose model begins with its maker among " + makers)
        verify(wanted_by_model, "the project's device: " + wanted.brand_name + " " + wanted.model_name)
        compare(named_twice, [], "the maker named twice")
        verify(title_names_model, "the reconnecting title without the model: " + title.text)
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
        grab_first_speaker_rows_of_targets(window)
        demo.leave(fixture.back_end)
    }

    // The texts shown under `item` that name `maker` more than once.
    function texts_naming_twice(item, maker, found) {
        found = found || []
        if (!item || !item.visible || maker === "")
            return found
        if (typeof item.text === "string" && item.text.toLowerCase().split(maker.toLowerCase()).length > 2)
            found.push(item.text)
        for (var i = 0; i < item.children.length; ++i)
            texts_naming_twice(item.children[i], maker, found)
        return found
    }

    // The first item shown under `item` named `name`, or null.
    function shown_child(item, name) {
        if (!item || !item.visible)
            return null
        if (item.objectName === name)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = shown_child(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    // The first text under `item` that reads `text`, or null.
    function text_under(item, text) {
        if (item.text === text)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = text_under(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    // The targets step scrolled down to the rows of its first speakers'
    // card, whose crossover row has the step's longest label.
    function grab_first_speaker_rows_of_targets(window) {
        var cards = findChild(window.contentItem, "run_vyk_loader").item.grid.grid
        var crossover = qsTranslate("AdjustTargetsTr", "Subwoofer Crossover Frequency\n(or Low-Frequency Extension)")
        var label = null
        tryVerify(function() { label = text_under(cards, crossover); return label !== null }, patience,
                  "no crossover row on the targets step")
        // The card's rows in view, the crossover row among them.
        var rows = label
        while (rows && rows.objectName !== "rows")
            rows = rows.parent
        verify(rows, "the crossover row outside a card's rows")
        cards.scroll_into_view(rows)
        var seen = label.mapToItem(cards, 0, 0)
        verify(seen.y >= 0 && seen.y + label.height <= cards.height, "the crossover label out of view at " + seen.y)
        wait(500)
        save(window, "21b_targets_speaker_rows.png")
    }

    // The tools: quick measurement and correction removal on the demo
    // processor, the firmware update on a scripted procedure.
    function test_5b_tools() {
        if (!fixture.window) {
            fixture.use_demo_devices()
            compare(fixture.load(), "")
        }
        var window = fixture.window
        var back_end = fixture.back_end
        compare(measuring.connect_demo_processor(back_end), "")
        tools.share_device(back_end)

        tools.enter(back_end, APP_STATE.QUICK_MEASURE, QUICK_MEASURE_STATE.QUICK_MEASURE)
        var quick = back_end.run_quick_measure_controller.quick_measure_screen
        tryVerify(function() { return !quick.busy }, slow(patience), "the quick measure ready to start")
        verify(quick.start_button.enabled)
        quick.start_button.invoke_action()
        tryVerify(function() { return quick.sensitivity > 0 }, slow(3 * patience), "the quick measure's first reading")
        quick.pin_button.invoke_action()
        wait(3000)
        save(window, "40_quick_measure.png")
        quick.stop_button.invoke_action()
        tools.enter(back_end, APP_STATE.LAUNCH, 0)
        tryCompare(back_end, "current_state", APP_STATE.LAUNCH, slow(patience))

        // The launch screen forgets the device: connect again, as the flow does.
        compare(measuring.connect_demo_processor(back_end), "")
        tools.enter(back_end, APP_STATE.RESET_EQUALIZATION, RESET_EQUALIZATION_STATE.RESET_EQUALIZATION)
        tryCompare(back_end.prompt, "active", true, patience)
        save(window, "41_reset_equalization.png")
        back_end.prompt.secondary_button.invoke_action()
        tryCompare(back_end, "current_state", APP_STATE.LAUNCH, patience)

        compare(measuring.connect_demo_processor(back_end), "")
        tools.script_firmware_update(back_end)
        tools.enter(back_end, APP_STATE.FIRMWARE_UPDATE, FIRMWARE_UPDATE_STATE.FIRMWARE_UPDATE)
        var firmware = back_end.firmware_update_controller.update_firmware_screen
        tryCompare(firmware, "file_dialog_visible", true, patience)
        firmware.set_update_file_path("file:///home/me/Downloads/tvp-e7-2.10.3.upd")
        tools.firmware_progress(42.5)
        wait(500)
        save(window, "42_firmware_update.png")
        firmware.cancel_button.invoke_action()
        tryCompare(back_end, "current_state", APP_STATE.LAUNCH, patience)
    }

    function test_5c_levels() {
        if (!fixture.window) {
            fixture.use_demo_devices()
            compare(fixture.load(), "")
        }
        var window = fixture.window
        fixture.set_state(APP_STATE.RUN_VYK)
        verify(demo.show_step(fixture.back_end, RUN_VYK_STATE.LEVELS))
        // The levels draw on the worker pool once the charts exist.
        wait(3000)
        save(window, "22_levels.png")
        verify(demo.edit_levels(fixture.back_end))
        wait(3000)
        save(window, "23_levels_edited.png")
        // In the professional mode the header shows every step of the wizard.
        fixture.set_professional_mode(true)
        demo.show_step(fixture.back_end, RUN_VYK_STATE.TARGETS)
        tryVerify(function() { return fixture.back_end.run_vyk_state === RUN_VYK_STATE.TARGETS }, slow(patience), "the targets step")
        verify(demo.show_step(fixture.back_end, RUN_VYK_STATE.LEVELS))
        wait(3000)
        save(window, "22b_levels_professional.png")
        fixture.set_professional_mode(false)
        // Leaving stores the edited levels first.
        demo.show_step(fixture.back_end, RUN_VYK_STATE.DISCOVERY)
        tryVerify(function() { return fixture.back_end.run_vyk_state === RUN_VYK_STATE.DISCOVERY }, slow(patience), "the discovery step")
        demo.leave(fixture.back_end)
    }

    // The review step of a calculated project, after its upload prompt.
    function test_5g_review() {
        // A new start of the program: the review offers the upload once in a
        // run, and an earlier step of this walk may have taken the offer.
        fixture.use_demo_devices()
        compare(fixture.load(), "")
        var window = fixture.window
        var back_end = fixture.back_end
        // Work the earlier steps left behind is offered first: discarded.
        for (var left = 0; left < 5 && back_end.prompt.active; ++left) {
            back_end.prompt.secondary_button.invoke_action()
            wait(50)
        }
        verify(!back_end.prompt.active)
        fixture.set_state(APP_STATE.RUN_VYK)
        verify(demo.show_step(back_end, RUN_VYK_STATE.DISCOVERY))
        verify(demo.calculate(back_end))
        // The offer in the professional mode, with its three buttons.
        fixture.set_professional_mode(true)
        verify(demo.show_step(back_end, RUN_VYK_STATE.REVIEW))
        tryCompare(back_end.prompt, "active", true, patience)
        var prompt = back_end.prompt
        compare(prompt.title, qsTranslate("vyk3_qml_cpp::qreview_screen", "Upload Available"))
        verify(prompt.tertiary_button.visible, "the offer shows two buttons in the professional mode")
        save(window, "29a_upload_offer_professional.png")
        // "Review" closes the prompt: the last button shown.
        prompt.tertiary_button.invoke_action()
        tryCompare(back_end.prompt, "active", false)
        fixture.set_professional_mode(false)
        compare(back_end.run_vyk_state, RUN_VYK_STATE.REVIEW)
        // The graphs draw once every chart exists.
        wait(3000)
        save(window, "29_review.png")
        // The curve viewer over it, from its button.
        var viewer = back_end.window_controller.window_curve_viewer
        back_end.run_vyk_controller.review_screen.curve_viewer_button.invoke_action()
        tryCompare(viewer, "shown", true)
        wait(3000)
        save(window, "24_curve_viewer.png")
        viewer.hide()
        // The PDF export window over the step, from its button, with its
        // option rows.
        var export_window = back_end.window_controller.window_export_pdf
        back_end.run_vyk_controller.review_screen.export_to_pdf_button.invoke_action()
        tryCompare(export_window, "shown", true)
        var popup = findChild(window.contentItem, "run_vyk_loader").item.exportPdf
        tryCompare(popup, "opened", true)
        compare(popup.list.count, 6)
        save(window, "27_export_pdf.png")
        popup.close()
        tryCompare(export_window, "shown", false)
        demo.leave(back_end)
    }

    // The automatic phase adjustment on the demo stereo amplifier, after a
    // calculation over a synthetic room: the step measuring, to its end.
    function test_5h_phase_adjust() {
        if (!fixture.window) {
            fixture.use_demo_devices()
            compare(fixture.load(), "")
        }
        var window = fixture.window
        var back_end = fixture.back_end
        fixture.set_state(APP_STATE.RUN_VYK)
        compare(measuring.connect_demo_amplifier(back_end), "")
        compare(measuring.measure_synthetic_room(), "")
        measuring.go(RUN_VYK_STATE.REVIEW)
        tryCompare(back_end, "run_vyk_state", RUN_VYK_STATE.REVIEW, slow(2 * patience))
        if (back_end.prompt.active) {
            var prompt = back_end.prompt
            var review = prompt.tertiary_button.text !== "" ? prompt.tertiary_button : prompt.secondary_button
            review.invoke_action()
        }
        var review_screen = back_end.run_vyk_controller.review_screen
        verify(review_screen.phase_adjust_button.visible)
        review_screen.phase_adjust_button.invoke_action()
        tryCompare(back_end, "run_vyk_state", RUN_VYK_STATE.PHASE_ADJUST)
        var phase = back_end.run_vyk_controller.phase_adjust_screen
        // The step starts working at once (Continue pauses it); the position
        // prompt pauses it until Resume, then the takes come in.
        tryCompare(phase.continue_button, "text", qsTranslate("qsub_screen", "Resume"), slow(patience))
        tryCompare(phase.continue_button, "enabled", true)
        save(window, "28_phase_adjust_position.png")
        phase.continue_button.invoke_action()
        tryVerify(function() { return phase.legend.names.length >= 3 }, slow(2 * patience), "three curves of the phase adjustment")
        save(window, "28b_phase_adjust.png")
        // The adjustment ends on the amplifier; its prompt leads back.
        tryCompare(back_end.prompt, "active", true, slow(2 * patience))
        back_end.prompt.primary_button.invoke_action()
        tryCompare(back_end, "run_vyk_state", RUN_VYK_STATE.REVIEW, slow(patience))
        demo.leave(back_end)
    }

    function test_5f_speaker_profiles_and_selection() {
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

    // A calculated project measured in metres, saved and opened again as a
    // user opens it: the levels step and the report show metres. It comes
    // after the review's own grabs: the upload offer shows once in a run.
    function test_5d_reopened_metric_project() {
        if (!fixture.window) {
            fixture.use_demo_devices()
            compare(fixture.load(), "")
        }
        var window = fixture.window
        var back_end = fixture.back_end
        var dir = fixture.screenshot_dir()
        var path = demo.save_metric_project(back_end, dir)
        verify(path !== "")
        back_end.go_to_open_file(path)
        tryCompare(back_end, "run_vyk_state", RUN_VYK_STATE.REVIEW, slow(2 * patience))
        tryCompare(back_end.prompt, "active", true, patience)
        var prompt = back_end.prompt
        var review = prompt.tertiary_button.text !== "" ? prompt.tertiary_button : prompt.secondary_button
        review.invoke_action()
        verify(demo.show_step(back_end, RUN_VYK_STATE.LEVELS))
        // The levels draw on the worker pool once the charts exist.
        tryVerify(function() { return demo.levels_drawn(back_end) }, slow(patience), "the levels drawn")
        save(window, "22c_levels_reopened.png")
        if (dir !== "") {
            verify(demo.show_step(back_end, RUN_VYK_STATE.REVIEW))
            if (back_end.prompt.active) {
                review = prompt.tertiary_button.text !== "" ? prompt.tertiary_button : prompt.secondary_button
                review.invoke_action()
            }
            var export_window = back_end.window_controller.window_export_pdf
            back_end.run_vyk_controller.review_screen.export_to_pdf_button.invoke_action()
            tryCompare(export_window, "shown", true)
            export_window.export_to_pdf("file://" + dir + "/30_report_reopened.pdf")
            tryCompare(export_window, "shown", false, slow(patience))
            // Saved under its name without the extension: the file with it
            // exists, which the dialog did not ask about.
            back_end.go_to_save_as("file://" + dir + "/Wohnzimmer metrisch")
            tryCompare(back_end.prompt, "active", true, patience)
            save(window, "31_replace_file.png")
            back_end.prompt.primary_button.invoke_action()
            tryCompare(back_end.prompt, "active", false, patience)
            // A folder that does not exist: the message says so.
            back_end.go_to_save_as("file:///nonexistent/Wohnzimmer.vyk3")
            tryCompare(back_end.prompt, "active", true, patience)
            save(window, "32_save_failed.png")
            back_end.prompt.primary_button.invoke_action()
        }
        demo.leave(back_end)
    }

    // Every screen grabbed so far in the run's language (when it is not
    // English) shows no English text of the catalogue, and every text the
    // program asked the translation for is in the catalogue.
    function test_5z_no_english_left() {
        if (!fixture.checks_language())
            skip("the run is in English")
        var left = fixture.english_left()
        // Each whole: a comparison's message would be cut short.
        for (var i = 0; i < left.length; ++i)
            console.warn(left[i])
        verify(left.length === 0, left.length + " English text(s) left on the screens or missing from the catalogue")
    }

    // The first start on a fresh settings file, in one language: the language
    // window, the mode window and the launch screen it lands on. English goes
    // first: the catalogues installed stay, and the newest is asked first.
    function first_start_in(code) {
        fixture.drop_screenshot_language()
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

    // The pairing tool and the data terminal over procedure doubles.
    function test_5e_pairing_tool_and_data_terminal() {
        if (!fixture.window) {
            fixture.use_demo_devices()
            compare(fixture.load(), "")
        }
        var window = fixture.window
        tryCompare(window, "visible", true)
        verify(pairing_terminal.show_pairing_tool(fixture.back_end))
        var pairing = fixture.back_end.pairing_tool_controller.pairing_tool_screen
        tryVerify(function() { return !pairing.busy && pairing.settings !== null }, slow(patience), "the pairing tool's settings")
        tryVerify(function() { return findChild(window.contentItem, "play_tone") !== null }, slow(patience), "the pairing tool's tone button")
        save(window, "43_pairing_tool.png")
        // The card's rows, scrolled to.
        var rows = findChild(findChild(window.contentItem, "pairing_tool_page"), "grid").grid.flickable
        rows.contentY = Math.max(0, rows.contentHeight - rows.height)
        save(window, "43b_pairing_tool_rows.png")
        // Its help, from the header's button.
        pairing.show_help()
        tryCompare(fixture.back_end.prompt, "active", true, patience)
        save(window, "43c_pairing_tool_help.png")
        fixture.back_end.prompt.primary_button.invoke_action()
        tryCompare(fixture.back_end.prompt, "active", false, patience)
        pairing_terminal.leave(fixture.back_end)

        verify(pairing_terminal.show_data_terminal(fixture.back_end))
        var terminal = fixture.back_end.data_terminal_controller.data_terminal_screen
        tryVerify(function() { return terminal.rx_text.length > 0 }, slow(patience), "the data terminal's first reply")
        tryVerify(function() { return findChild(window.contentItem, "received") !== null }, slow(patience), "the data terminal's received text")
        save(window, "44_data_terminal.png")
        pairing_terminal.leave(fixture.back_end)
        tryCompare(fixture.back_end, "current_state", APP_STATE.LAUNCH)

        // The launch screen with the project saved earlier in its recent
        // files, the pointer on it: its remove control shows.
        var recent = null
        tryVerify(function() { recent = findChild(window.contentItem, "recent_0"); return recent !== null }, slow(patience), "a recent file listed")
        // Below the tools in a low window: scrolled to.
        for (var column = recent.parent; column; column = column.parent) {
            if (column.reveal !== undefined) {
                column.reveal(findChild(window.contentItem, "recent_frame"))
                break
            }
        }
        wait(100)
        mouseMove(recent, 100, 20)
        tryCompare(findChild(recent, "remove"), "visible", true)
        save(window, "45_launch_recent_files.png")
        mouseMove(window.contentItem, 0, 0)
    }

    function test_6_first_start_in_english() {
        first_start_in("en")
    }

    function test_7_first_start_in_japanese() {
        first_start_in("jv")
    }

    // Every grab of the walk shows its texts whole: none elided, past its
    // box, cut by what clips it or under a scroll bar.
    function test_8_every_text_shown_whole() {
        if (fixture.screenshot_dir() === "")
            skip("no grabs taken")
        var cut = fixture.cut_texts()
        for (var i = 0; i < cut.length; ++i)
            console.warn(cut[i])
        verify(cut.length === 0, cut.length + " text(s) shown cut")
    }
}
