import QtQuick 2.15
import QtTest 1.15
import Qt.labs.platform 1.1 as Platform
import com.back_end_uri 1.0
import VykMainWindowTest 1.0
import "qrc:/style"

TestCase {
    id: test
    name: "MainWindow"
    when: windowShown

    MainWindowFixture {
        id: fixture
    }

    property var window: null

    function initTestCase() {
        fixture.use_later_run_settings()
        var error = fixture.load()
        verify(error === "", error)
        window = fixture.window
        verify(!fixture.first_time_launch())
    }

    function init() {
        fixture.set_show_save_as(false)
        fixture.set_run_vyk_state(RUN_VYK_STATE.DISCOVERY)
        fixture.set_state(APP_STATE.LAUNCH)
    }

    function cleanup() {
        if (window.save_dialog)
            window.save_dialog.close()
        window.open_dialog.close()
    }

    function action(name) {
        var bar = window.menuBar
        for (var m = 0; m < bar.count; ++m) {
            var menu = bar.menuAt(m)
            for (var i = 0; i < menu.count; ++i) {
                var item = menu.itemAt(i)
                if (item.action && item.action.objectName === name)
                    return item.action
            }
        }
        fail("no action " + name)
    }

    function menu_bar_item(name) {
        var bar = window.menuBar
        for (var m = 0; m < bar.count; ++m) {
            if (bar.menuAt(m).objectName === name)
                return bar.itemAt(m)
        }
        fail("no menu " + name)
    }

    function test_window_visible_per_state_data() {
        return [
            { tag: "launch", state: APP_STATE.LAUNCH, visible: true },
            { tag: "wizard", state: APP_STATE.RUN_VYK, visible: true },
            { tag: "quick measure", state: APP_STATE.QUICK_MEASURE, visible: true },
            { tag: "correction removal", state: APP_STATE.RESET_EQUALIZATION, visible: true },
            { tag: "developer", state: APP_STATE.DEVELOPER, visible: true },
            { tag: "firmware update", state: APP_STATE.FIRMWARE_UPDATE, visible: true },
            { tag: "pairing", state: APP_STATE.PAIRING_TOOL, visible: true },
            { tag: "data terminal", state: APP_STATE.DATA_TERMINAL, visible: true },
            { tag: "mode selection", state: APP_STATE.APP_MODE_SELECTION, visible: false },
            { tag: "closing", state: APP_STATE.CLOSING, visible: false },
            { tag: "invalid", state: APP_STATE.INVALID, visible: false }
        ]
    }

    function test_window_visible_per_state(data) {
        fixture.set_state(data.state)
        compare(window.visible, data.visible)
    }

    function test_the_background_picture_is_held_only_while_shown() {
        var background = findChild(window.contentItem, "background")
        verify(background)
        compare(background.visible, true)
        compare(background.status, Image.Ready)
        fixture.set_state(APP_STATE.RUN_VYK)
        fixture.set_run_vyk_state(RUN_VYK_STATE.LEVELS)
        compare(background.visible, false)
        compare(background.status, Image.Null)
        fixture.set_run_vyk_state(RUN_VYK_STATE.CALCULATING)
        compare(background.visible, true)
        compare(background.status, Image.Ready)
    }

    // Open, Save, Save As, Close, Data Terminal (and with it the Tools menu's
    // visibility).
    function test_file_entries_enabled_by_state_data() {
        var S = RUN_VYK_STATE
        return [
            { tag: "launch", state: APP_STATE.LAUNCH, step: S.DISCOVERY, on: [true, false, false, false, true] },
            { tag: "wizard discovery", state: APP_STATE.RUN_VYK, step: S.DISCOVERY, on: [true, false, false, true, false] },
            { tag: "wizard connecting", state: APP_STATE.RUN_VYK, step: S.CONNECTING, on: [false, false, false, true, false] },
            { tag: "wizard opening", state: APP_STATE.RUN_VYK, step: S.OPENING_FILE, on: [false, false, false, true, false] },
            { tag: "wizard microphone", state: APP_STATE.RUN_VYK, step: S.MICROPHONE_SELECTION, on: [true, true, true, true, false] },
            { tag: "wizard configuration", state: APP_STATE.RUN_VYK, step: S.CONFIGURATION, on: [true, true, true, true, false] },
            { tag: "wizard levels", state: APP_STATE.RUN_VYK, step: S.LEVELS, on: [true, true, true, true, false] },
            { tag: "wizard calculating", state: APP_STATE.RUN_VYK, step: S.CALCULATING, on: [false, false, false, true, false] },
            { tag: "wizard upload", state: APP_STATE.RUN_VYK, step: S.UPLOAD, on: [false, false, false, true, false] }
            ,{ tag: "wizard reconnecting", state: APP_STATE.RUN_VYK, step: S.RECONNECTING_TO, on: [true, false, false, true, false] }
            ,{ tag: "wizard phase adjust", state: APP_STATE.RUN_VYK, step: S.PHASE_ADJUST, on: [true, true, true, true, false] },
            { tag: "quick measure", state: APP_STATE.QUICK_MEASURE, step: S.CONFIGURATION, on: [false, false, false, false, false] },
            { tag: "correction removal", state: APP_STATE.RESET_EQUALIZATION, step: S.DISCOVERY, on: [false, false, false, false, false] },
            { tag: "firmware update", state: APP_STATE.FIRMWARE_UPDATE, step: S.DISCOVERY, on: [false, false, false, false, false] },
            { tag: "pairing", state: APP_STATE.PAIRING_TOOL, step: S.DISCOVERY, on: [false, false, false, false, false] },
            { tag: "data terminal", state: APP_STATE.DATA_TERMINAL, step: S.DISCOVERY, on: [false, false, false, false, false] },
            { tag: "developer", state: APP_STATE.DEVELOPER, step: S.DISCOVERY, on: [false, false, false, false, false] }
        ]
    }

    function test_file_entries_enabled_by_state(data) {
        fixture.set_run_vyk_state(data.step)
        fixture.set_state(data.state)
        var names = ["open_action", "save_action", "save_as_action", "close_action", "data_terminal_action"]
        for (var i = 0; i < names.length; ++i)
            compare(action(names[i]).enabled, data.on[i], names[i])
        compare(menu_bar_item("tools_menu").visible, data.on[4], "tools_menu")
    }

    function test_save_dialog_shows_when_the_back_end_asks_data() {
        return [
            { tag: "launch", state: APP_STATE.LAUNCH, shown: true },
            { tag: "wizard", state: APP_STATE.RUN_VYK, shown: true },
            { tag: "quick measure", state: APP_STATE.QUICK_MEASURE, shown: false },
            { tag: "data terminal", state: APP_STATE.DATA_TERMINAL, shown: false }
        ]
    }

    function test_save_dialog_shows_when_the_back_end_asks(data) {
        fixture.set_state(data.state)
        verify(!window.save_dialog.visible)
        fixture.set_show_save_as(true)
        compare(window.save_dialog.visible, data.shown)
        if (data.shown) {
            // Dismissing it tells the back end.
            window.save_dialog.reject()
            verify(!window.save_dialog.visible)
            verify(!fixture.back_end.show_save_as)
        }
    }

    function test_open_dialog_shows_from_the_menu_and_the_launch_screen_data() {
        return [ { tag: "menu" }, { tag: "launch screen" } ]
    }

    function test_open_dialog_shows_from_the_menu_and_the_launch_screen(data) {
        verify(!window.open_dialog.visible)
        if (data.tag === "menu") {
            action("open_action").trigger()
        } else {
            var loader = findChild(window.contentItem, "launch_loader")
            tryCompare(loader, "status", Loader.Ready)
            var open = findChild(loader.item, "open")
            verify(open.enabled && open.visible)
            mouseClick(open)
        }
        verify(window.open_dialog.visible)
    }

    // A file a dialog chose that the back end wrote or reads: the dialogs
    // start in its folder next time. One of the program's own files,
    // refused, a save that failed or a file to open that is not there: they
    // stay where they were, not in the hidden settings folder, in one that is
    // not there nor in one where nothing was read.
    function test_the_dialogs_start_where_a_file_was_taken_not_where_one_was_refused_data() {
        var P = Platform.StandardPaths
        var projects = String(fixture.projects_folder())
        var settings = String(P.writableLocation(P.AppConfigLocation))
        return [
            { tag: "save, a project", dialog: "save", folder: projects, file: "room.vyk3", refusal: "", taken: true },
            { tag: "save, the auto-save", dialog: "save", folder: settings, file: "auto_save.vyk3",
              refusal: "Unable to save", taken: false },
            { tag: "save, a folder that is not there", dialog: "save", folder: projects + "/not there",
              file: "room.vyk3", refusal: "Unable to save", taken: false },
            { tag: "open, a project", dialog: "open", folder: projects, file: "room.vyk3", refusal: "", taken: true },
            { tag: "open, the lock file", dialog: "open", folder: settings, file: "auto_save.lock",
              refusal: "Unable to open", taken: false },
            { tag: "open, a file that is not there", dialog: "open", folder: projects, file: "gone.vyk3",
              refusal: "", taken: false }
        ]
    }

    function test_the_dialogs_start_where_a_file_was_taken_not_where_one_was_refused(data) {
        var P = Platform.StandardPaths
        var prompt = fixture.back_end.prompt
        var before = String(P.writableLocation(P.HomeLocation))
        fixture.back_end.last_used_file_path = before
        compare(String(fixture.back_end.last_used_file_path), before)
        // Another project: no name chosen for it yet.
        fixture.back_end.new_file_clicked()
        // With unsaved work open, so that a project taken is asked about
        // (and the question cancelled) rather than opened; one that can be
        // written, and a file to open.
        fixture.set_state(APP_STATE.RUN_VYK)
        fixture.set_run_vyk_state(RUN_VYK_STATE.CONFIGURATION)
        fixture.make_project_writable()
        if (data.dialog === "open" && data.taken)
            verify(fixture.touch_file(data.folder + "/" + data.file))
        var dialog = data.dialog === "save" ? window.save_dialog : window.open_dialog
        // Where the user went and what they chose there, whatever the
        // platform's dialog shows.
        dialog.folder = data.folder
        dialog.file = data.folder + "/" + data.file
        dialog.accepted()
        if (data.refusal !== "") {
            verify(prompt.active)
            compare(prompt.title, data.refusal)
        }
        if (prompt.active)
            (prompt.tertiary_button.visible ? prompt.tertiary_button : prompt.primary_button).invoke_action()
        tryCompare(prompt, "active", false)
        var expected = data.taken ? data.folder : before
        compare(String(fixture.back_end.last_used_file_path), expected)
        // The save dialog comes back by itself after a refusal, made anew.
        if (data.dialog === "save") {
            if (!window.save_dialog.visible)
                fixture.set_show_save_as(true)
            dialog = window.save_dialog
        } else if (!dialog.visible) {
            window.open_file_dialog()
        }
        verify(dialog.visible)
        compare(String(dialog.folder), expected)
    }

    // The save dialog that comes back after the refusal of one of the
    // program's own files ("auto_save" in the settings folder names the
    // auto-save) proposes the name last typed for the project, else the name
    // of the project's file, else none: never the file refused.
    function test_the_save_dialog_proposes_the_projects_name_never_a_file_of_the_program_data() {
        var projects = String(fixture.projects_folder())
        return [
            { tag: "a project never saved", project: "", typed: "", shown: "" },
            { tag: "an opened project", project: projects + "/Room.vyk3", typed: "", shown: "Room.vyk3" },
            { tag: "a name typed before", project: projects + "/Room.vyk3", typed: "Den", shown: "Den" }
        ]
    }

    function test_the_save_dialog_proposes_the_projects_name_never_a_file_of_the_program(data) {
        var P = Platform.StandardPaths
        var projects = String(fixture.projects_folder())
        var settings = String(P.writableLocation(P.AppConfigLocation))
        var prompt = fixture.back_end.prompt
        // Another project: nothing typed for it yet.
        fixture.back_end.new_file_clicked()
        fixture.set_project_file(data.project)
        fixture.set_state(APP_STATE.RUN_VYK)
        fixture.set_run_vyk_state(RUN_VYK_STATE.CONFIGURATION)
        fixture.make_project_writable()
        // Typed into the dialog by the user.
        function choose(folder, name) {
            fixture.set_show_save_as(true)
            verify(window.save_dialog.visible)
            verify(fixture.choose_in_shown_dialog(folder + "/" + name))
        }
        if (data.typed !== "") {
            // Into a folder that is not there: the save fails.
            choose(projects + "/not there", data.typed)
            verify(prompt.active)
            compare(prompt.title, "Unable to save")
            prompt.primary_button.invoke_action()
            tryCompare(prompt, "active", false)
        }
        choose(settings, "auto_save")
        verify(prompt.active)
        compare(prompt.title, "Unable to save")
        prompt.primary_button.invoke_action()
        tryCompare(prompt, "active", false)
        tryVerify(function() { return window.save_dialog && window.save_dialog.visible }, patience,
                  "the dialog comes back")
        compare(fixture.shown_file_name(), data.shown)
        fixture.set_project_file("")
    }

    function test_loader_of_the_state_is_the_only_active_one() {
        fixture.set_state(APP_STATE.DEVELOPER)
        var developer = findChild(window.contentItem, "developer_loader")
        var launch = findChild(window.contentItem, "launch_loader")
        verify(developer.active)
        verify(!launch.active)
        tryCompare(developer, "status", Loader.Ready)
        compare(developer.item.objectName, "not_available_page")
    }

    function test_sub_state_without_document_shows_the_error_page() {
        // No flow has a sub-state 99.
        fixture.set_sub_state(APP_STATE.DATA_TERMINAL, 99)
        fixture.set_state(APP_STATE.DATA_TERMINAL)
        var loader = findChild(window.contentItem, "data_terminal_loader")
        tryCompare(loader, "status", Loader.Ready)
        compare(loader.item.objectName, "error_page")
        compare(loader.controller, fixture.back_end.data_terminal_controller)
        fixture.set_sub_state(APP_STATE.DATA_TERMINAL, DATA_TERMINAL_STATE.DISCOVERY)
    }

    function test_pairing_tool_and_data_terminal_show_their_own_pages() {
        var cases = [[APP_STATE.PAIRING_TOOL, PAIRING_TOOL_STATE.PAIRING_TOOL, "pairing_tool_loader",
                      "pairing_tool_page"],
                     [APP_STATE.DATA_TERMINAL, DATA_TERMINAL_STATE.DATA_TERMINAL, "data_terminal_loader",
                      "data_terminal_page"]]
        for (var i = 0; i < cases.length; ++i) {
            fixture.set_sub_state(cases[i][0], cases[i][1])
            fixture.set_state(cases[i][0])
            var loader = findChild(window.contentItem, cases[i][2])
            tryCompare(loader, "status", Loader.Ready)
            compare(loader.item.objectName, cases[i][3])
            fixture.set_state(APP_STATE.LAUNCH)
            fixture.set_sub_state(cases[i][0], 0)
        }
    }

    function test_title_names_the_program_and_the_open_file() {
        compare(window.title, "VYK Solvane" + fixture.back_end.formatted_file_path)
    }

    // Presses the "Help" of a window's header and answers the help prompt.
    function press_help_and_see(popup, title) {
        var prompt = fixture.back_end.prompt
        var help = findChild(popup.contentItem, "help")
        verify(help, "no help button")
        verify(help.visible)
        mouseClick(help)
        tryCompare(prompt, "active", true)
        compare(prompt.title, title)
        prompt.primary_button.invoke_action()
        tryCompare(prompt, "active", false)
    }

    // The review step hosts the export window.
    function test_the_export_windows_help_shows_its_help_prompt() {
        var export_window = fixture.back_end.window_controller.window_export_pdf
        fixture.set_state(APP_STATE.RUN_VYK)
        fixture.set_run_vyk_state(RUN_VYK_STATE.REVIEW)
        var steps = findChild(window.contentItem, "run_vyk_loader")
        tryCompare(steps, "status", Loader.Ready)
        var popup = findChild(steps.item, "export_pdf")
        verify(popup, "the review step hosts no export window")
        export_window.shown = true
        tryCompare(popup, "opened", true)
        // The six options, whole, and nothing under them but the footer.
        compare(popup.list.count, 6)
        compare(popup.list.height, 6 * Style.dimen.rowHeight)
        compare(popup.list.flickable.contentHeight, popup.list.height)
        compare(popup.list.y + popup.list.height, popup.footer.y, "a band under the last option")
        press_help_and_see(popup, "Create a PDF of VYK Results Help")
        verify(popup.opened, "the window stays")
        popup.close()
        tryCompare(export_window, "shown", false)

        // Ended with the step while shown: it does not come back open.
        export_window.shown = true
        tryCompare(popup, "opened", true)
        fixture.set_run_vyk_state(RUN_VYK_STATE.DISCOVERY)
        tryCompare(export_window, "shown", false)
    }

    // The review step makes the curve viewer afresh at each opening, at 85 %
    // of its own size, and ends it when it is hidden; a viewer ended while
    // shown resets the window.
    function test_the_curve_viewer_is_made_afresh_by_the_review_step_and_shows_its_help() {
        var viewer_window = fixture.back_end.window_controller.window_curve_viewer
        fixture.set_state(APP_STATE.RUN_VYK)
        fixture.set_run_vyk_state(RUN_VYK_STATE.REVIEW)
        var steps = findChild(window.contentItem, "run_vyk_loader")
        tryCompare(steps, "status", Loader.Ready)
        var host = findChild(steps.item, "curveViewerLoader")
        verify(host, "the review step hosts no curve viewer")
        verify(!host.item, "nothing before it is shown")

        viewer_window.shown = true
        tryVerify(function() { return host.item && host.item.opened })
        var first = host.item
        // Marks this viewer, so that a kept one would show.
        first.objectName = "first_viewer"
        compare(first.width, Math.round(steps.item.width * 0.85))
        compare(first.height, Math.round(steps.item.height * 0.85))
        press_help_and_see(first, "Curve Viewer Help")
        verify(first.opened, "the viewer stays")
        first.doneButton.model.invoke_action()
        tryCompare(viewer_window, "shown", false)
        tryVerify(function() { return !host.item })

        viewer_window.shown = true
        tryVerify(function() { return host.item && host.item.opened })
        compare(host.item.objectName, "curve_viewer", "made afresh")
        // Closed otherwise than by Done (as Escape does).
        host.item.close()
        tryCompare(viewer_window, "shown", false)
        tryVerify(function() { return !host.item })

        // Ended with the step while shown: the window is reset all the same.
        viewer_window.shown = true
        tryVerify(function() { return host.item && host.item.opened })
        fixture.set_run_vyk_state(RUN_VYK_STATE.DISCOVERY)
        tryCompare(viewer_window, "shown", false)
    }

    // Last: a window that closed stays closed.
    function test_zz_close_request_asks_about_unsaved_work_and_closes_without() {
        var prompt = fixture.back_end.prompt
        fixture.set_state(APP_STATE.RUN_VYK)
        fixture.set_run_vyk_state(RUN_VYK_STATE.CONFIGURATION)
        verify(window.visible)
        var quits = fixture.quit_count
        window.close()
        verify(window.visible)
        verify(prompt.active)
        compare(prompt.title, "Closing Application")
        compare(prompt.secondary_button.text, "No")
        prompt.secondary_button.invoke_action()
        compare(fixture.quit_count, quits + 1)

        fixture.set_state(APP_STATE.LAUNCH)
        fixture.set_run_vyk_state(RUN_VYK_STATE.DISCOVERY)
        window.close()
        verify(!window.visible)
        compare(fixture.back_end.current_state, APP_STATE.CLOSING)
    }
}
