import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Qt.labs.platform 1.1 as Platform
import com.back_end_uri 1.0
import "../../style"
import "../widgets"

// The main window: one loader per application state, the menus, the two file
// dialogs, the prompt and the popups. Everything it shows comes from the back
// end; it keeps no state of its own beyond what is visual.
ApplicationWindow {
    id: root
    objectName: "main_window"

    readonly property var back_end: back_end_singleton
    readonly property int state: back_end.current_state
    readonly property int run_vyk_state: back_end.run_vyk_state

    // The enabling of the File and Tools entries, by state.
    readonly property bool open_enabled: state === APP_STATE.LAUNCH
        || (state === APP_STATE.RUN_VYK && run_vyk_state !== RUN_VYK_STATE.CONNECTING
            && run_vyk_state !== RUN_VYK_STATE.CALCULATING && run_vyk_state !== RUN_VYK_STATE.UPLOAD
            && run_vyk_state !== RUN_VYK_STATE.OPENING_FILE)
    readonly property bool save_enabled: state === APP_STATE.RUN_VYK && run_vyk_state >= RUN_VYK_STATE.CONFIGURATION
    readonly property bool close_enabled: state === APP_STATE.RUN_VYK
    readonly property bool data_terminal_enabled: state === APP_STATE.LAUNCH
    readonly property bool save_dialog_wanted: back_end.show_save_as
        && (state === APP_STATE.RUN_VYK || state === APP_STATE.LAUNCH)
    readonly property bool background_shown: {
        switch (state) {
        case APP_STATE.LAUNCH:
        case APP_STATE.RESET_EQUALIZATION:
            return true
        case APP_STATE.QUICK_MEASURE:
            return back_end.quick_measure_state === QUICK_MEASURE_STATE.DISCOVERY
                || back_end.quick_measure_state === QUICK_MEASURE_STATE.CONNECTING
        case APP_STATE.FIRMWARE_UPDATE:
            return back_end.firmware_update_state === FIRMWARE_UPDATE_STATE.DISCOVERY
                || back_end.firmware_update_state === FIRMWARE_UPDATE_STATE.CONNECTING
        case APP_STATE.PAIRING_TOOL:
            return back_end.pairing_tool_state === PAIRING_TOOL_STATE.DISCOVERY
                || back_end.pairing_tool_state === PAIRING_TOOL_STATE.CONNECTING
        case APP_STATE.RUN_VYK:
            return [RUN_VYK_STATE.DISCOVERY, RUN_VYK_STATE.CONNECTING, RUN_VYK_STATE.CALCULATING,
                    RUN_VYK_STATE.UPLOAD, RUN_VYK_STATE.OPENING_FILE,
                    RUN_VYK_STATE.RECONNECTING_TO].indexOf(run_vyk_state) >= 0
        default:
            return false
        }
    }
    readonly property alias open_dialog: open_dialog
    readonly property alias save_dialog: save_dialog_loader.item
    readonly property var popups: ({ about: about_popup, license: license_popup,
                                     preferences: preferences_popup, supported_devices: supported_devices_popup })

    title: qsTr("VYK Solvane") + back_end.formatted_file_path
    minimumWidth: Style.dimen.minimumWindowWidth
    minimumHeight: Style.dimen.minimumWindowHeight
    width: Style.dimen.defaultWindowWidth
    height: Style.dimen.defaultWindowHeight
    // Shown maximised in the states that have a page; hidden in the others.
    visibility: shown_in_state ? Window.Maximized : Window.Hidden
    readonly property bool shown_in_state: [APP_STATE.RUN_VYK, APP_STATE.QUICK_MEASURE, APP_STATE.RESET_EQUALIZATION, APP_STATE.LAUNCH,
              APP_STATE.DEVELOPER, APP_STATE.FIRMWARE_UPDATE, APP_STATE.PAIRING_TOOL,
              APP_STATE.DATA_TERMINAL].indexOf(state) >= 0
    color: Style.color.background
    font.family: Style.fontFamily

    onClosing: close.accepted = back_end.go_to_quit()
    onSave_dialog_wantedChanged: if (save_dialog_wanted) open_save_dialog()

    function open_file_dialog() {
        open_in_last_used_folder(open_dialog)
    }

    // A dialog keeps the folder it was left in, also one where the back end
    // refused the file chosen: each opening starts in the back end's folder.
    function open_in_last_used_folder(dialog) {
        dialog.folder = back_end.last_used_file_path
        dialog.open()
    }

    // A new save dialog, with the name the back end proposes (none: empty).
    function open_save_dialog() {
        save_dialog_loader.active = false
        save_dialog_loader.active = true
        var dialog = save_dialog_loader.item
        open_in_last_used_folder(dialog)
        // Only an open dialog takes a file to show.
        var proposed = back_end.proposed_save_file()
        if (String(proposed) !== "")
            dialog.currentFile = proposed
    }

    // Native menus vanish on Linux desktops without a global menu bar: the
    // menus live in the window itself.
    menuBar: MenuBar {
        objectName: "menu_bar"
        // The Tools menu is there only on the launch screen.
        delegate: MenuBarItem {
            readonly property bool shown: menu !== tools_menu || root.data_terminal_enabled
            visible: shown
            enabled: shown
        }
        Menu {
            title: qsTr("VYK")
            Action {
                objectName: "about_action"
                text: qsTr("About")
                shortcut: StandardKey.HelpContents
                onTriggered: back_end.window_controller.show_about_window = true
            }
            Action {
                objectName: "preferences_action"
                text: qsTr("Preferences")
                shortcut: StandardKey.Preferences
                onTriggered: back_end.window_controller.show_preferences = true
            }
            Action {
                objectName: "check_for_updates_action"
                text: qsTr("Check for Updates")
                onTriggered: back_end.check_for_updates()
            }
            Action {
                objectName: "home_action"
                text: qsTr("Home")
                shortcut: StandardKey.Back
                onTriggered: back_end.go_to_close_vyk_file()
            }
            Action {
                objectName: "quit_action"
                text: qsTr("Quit")
                shortcut: StandardKey.Quit
                onTriggered: root.close()
            }
        }
        Menu {
            title: qsTr("File")
            Action {
                objectName: "open_action"
                text: qsTr("Open")
                shortcut: StandardKey.Open
                enabled: root.open_enabled
                onTriggered: root.open_file_dialog()
            }
            Action {
                objectName: "save_action"
                text: qsTr("Save")
                shortcut: StandardKey.Save
                enabled: root.save_enabled
                onTriggered: back_end.go_to_save()
            }
            Action {
                objectName: "save_as_action"
                text: qsTr("Save As")
                shortcut: StandardKey.SaveAs
                enabled: root.save_enabled
                onTriggered: back_end.go_to_save_as_window()
            }
            Action {
                objectName: "close_action"
                text: qsTr("Close")
                shortcut: StandardKey.Close
                enabled: root.close_enabled
                onTriggered: back_end.go_to_close_vyk_file()
            }
        }
        Menu {
            id: tools_menu
            objectName: "tools_menu"
            title: qsTr("Tools")
            Action {
                objectName: "data_terminal_action"
                text: qsTr("Data Terminal")
                enabled: root.data_terminal_enabled
                onTriggered: back_end.go_to_data_terminal()
            }
        }
        Menu {
            title: qsTr("Help")
            Action {
                objectName: "supported_devices_action"
                text: qsTr("Supported Devices")
                onTriggered: back_end.window_controller.window_supported_devices.shown = true
            }
            Action {
                text: qsTr("Website")
                onTriggered: back_end.open_website("https://www.vyk.example/")
            }
            Action {
                text: qsTr("Product Support")
                onTriggered: back_end.open_website("https://www.vyk.example/support")
            }
            Action {
                text: qsTr("Send Feedback")
                onTriggered: back_end.open_website("https://www.vyk.example/feedback")
            }
            Action {
                text: qsTr("Social Media")
                onTriggered: back_end.open_website("https://social.vyk.example/")
            }
        }
    }

    // The save dialog is made anew at each opening: a dialog shown again
    // keeps the name last chosen in it, also one the back end refused.
    Loader {
        id: save_dialog_loader
        sourceComponent: Component {
            Platform.FileDialog {
                objectName: "save_dialog"
                title: qsTr("Please choose a directory to save to")
                fileMode: Platform.FileDialog.SaveFile
                nameFilters: [qsTr("VYK3 files %1").arg("(*.vyk3)")]
                // The back end keeps the folder of a file it writes as the
                // dialogs' next one.
                onAccepted: back_end.go_to_save_as(file)
                onRejected: back_end.save_as_dismissed()
            }
        }
    }

    Platform.FileDialog {
        id: open_dialog
        objectName: "open_dialog"
        title: qsTr("Please choose a file to open")
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [qsTr("VYK3 files %1").arg("(*.vyk3)")]
        onAccepted: back_end.go_to_open_file(file)
    }

    // A full-screen picture: loaded only while shown, so that the steps
    // without it do not hold its pixels.
    Image {
        objectName: "background"
        anchors.fill: parent
        source: root.background_shown ? "../../imgs/backgrounds/welcome.png" : ""
        fillMode: Image.PreserveAspectCrop
        visible: root.background_shown
    }

    FocusScope {
        anchors.fill: parent

        StateLoader {
            id: launch_loader
            objectName: "launch_loader"
            own_state: APP_STATE.LAUNCH
            source: "../launch/Launch.qml"

            // The launch screen's "Open" uses the window's own dialog, as the
            // File menu does.
            Connections {
                target: launch_loader.item
                function onOpenRequested() { root.open_file_dialog() }
            }
        }

        StateLoader {
            objectName: "reset_eq_loader"
            own_state: APP_STATE.RESET_EQUALIZATION
            property QRESET_EQUALIZATION_CONTROLLER controller: back_end.reset_equalization_controller
            source: document_for(back_end.reset_equalization_state, {
                [RESET_EQUALIZATION_STATE.DISCOVERY]: "../vyk/Discovery.qml",
                [RESET_EQUALIZATION_STATE.CONNECTING]: "../vyk/Connecting.qml",
                [RESET_EQUALIZATION_STATE.RESET_EQUALIZATION]: "../reset_equalization/ResetEqualization.qml"
            }, "reset_eq_loader")
        }

        StateLoader {
            objectName: "quick_measure_loader"
            own_state: APP_STATE.QUICK_MEASURE
            property QRUN_QUICK_MEASURE_CONTROLLER controller: back_end.run_quick_measure_controller
            source: document_for(back_end.quick_measure_state, {
                [QUICK_MEASURE_STATE.DISCOVERY]: "../vyk/Discovery.qml",
                [QUICK_MEASURE_STATE.CONNECTING]: "../vyk/Connecting.qml",
                [QUICK_MEASURE_STATE.MICROPHONE_SELECTION]: "../vyk/MicrophoneSelection.qml",
                [QUICK_MEASURE_STATE.QUICK_MEASURE]: "../quick_measure/QuickMeasure.qml"
            }, "quick_measure_loader")
        }

        StateLoader {
            objectName: "run_vyk_loader"
            own_state: APP_STATE.RUN_VYK
            property QRUN_VYK_CONTROLLER controller: back_end.run_vyk_controller
            source: document_for(back_end.run_vyk_state, {
                [RUN_VYK_STATE.DISCOVERY]: "../vyk/Discovery.qml",
                [RUN_VYK_STATE.CONNECTING]: "../vyk/Connecting.qml",
                [RUN_VYK_STATE.OPENING_FILE]: "../vyk/OpenFile.qml",
                [RUN_VYK_STATE.RECONNECTING_TO]: "../vyk/ReconnectingTo.qml",
                [RUN_VYK_STATE.MICROPHONE_SELECTION]: "../vyk/MicrophoneSelection.qml",
                [RUN_VYK_STATE.CONFIGURATION]: "../vyk/Configuration.qml",
                [RUN_VYK_STATE.MEASUREMENT]: "../vyk/Measure.qml",
                [RUN_VYK_STATE.MEASUREMENT_REVIEW]: "../vyk/MeasurementReview.qml",
                [RUN_VYK_STATE.SPEAKER_PROFILES]: "../vyk/SpeakerProfile.qml",
                [RUN_VYK_STATE.SPEAKER_ENABLES]: "../vyk/SpeakerEnables.qml",
                [RUN_VYK_STATE.LEVELS]: "../vyk/Levels.qml",
                [RUN_VYK_STATE.TARGETS]: "../vyk/Targets.qml",
                [RUN_VYK_STATE.CALCULATING]: "../vyk/Calculate.qml",
                [RUN_VYK_STATE.REVIEW]: "../vyk/Review.qml",
                [RUN_VYK_STATE.UPLOAD]: "../vyk/Upload.qml",
                [RUN_VYK_STATE.PHASE_ADJUST]: "../vyk/PhaseAdjust.qml"
            }, "run_vyk_loader")
        }

        StateLoader {
            objectName: "developer_loader"
            own_state: APP_STATE.DEVELOPER
            // The program offers no developer mode.
            source: "../NotAvailable.qml"
        }

        StateLoader {
            objectName: "firmware_update_loader"
            own_state: APP_STATE.FIRMWARE_UPDATE
            property QFIRMWARE_UPDATE_CONTROLLER controller: back_end.firmware_update_controller
            source: document_for(back_end.firmware_update_state, {
                [FIRMWARE_UPDATE_STATE.DISCOVERY]: "../vyk/Discovery.qml",
                [FIRMWARE_UPDATE_STATE.CONNECTING]: "../vyk/Connecting.qml",
                [FIRMWARE_UPDATE_STATE.FIRMWARE_UPDATE]: "../firmware_update/FirmwareUpdate.qml"
            }, "firmware_update_loader",
                                 "FIRMWARE_UPDATE_STATE", FIRMWARE_UPDATE_STATE)
        }

        StateLoader {
            objectName: "pairing_tool_loader"
            own_state: APP_STATE.PAIRING_TOOL
            property QPAIRING_TOOL_CONTROLLER controller: back_end.pairing_tool_controller
            source: document_for(back_end.pairing_tool_state, {
                [PAIRING_TOOL_STATE.DISCOVERY]: "../vyk/Discovery.qml",
                [PAIRING_TOOL_STATE.CONNECTING]: "../vyk/Connecting.qml",
                [PAIRING_TOOL_STATE.PAIRING_TOOL]: "../pairing_tool/PairingTool.qml"
            }, "pairing_tool_loader",
                                 "PAIRING_TOOL_STATE", PAIRING_TOOL_STATE)
        }

        StateLoader {
            objectName: "data_terminal_loader"
            own_state: APP_STATE.DATA_TERMINAL
            property QDATA_TERMINAL_CONTROLLER controller: back_end.data_terminal_controller
            source: document_for(back_end.data_terminal_state, {
                [DATA_TERMINAL_STATE.DISCOVERY]: "../vyk/Discovery.qml",
                [DATA_TERMINAL_STATE.CONNECTING]: "../vyk/Connecting.qml",
                [DATA_TERMINAL_STATE.DATA_TERMINAL]: "../data_terminal/DataTerminal.qml"
            }, "data_terminal_loader",
                                 "DATA_TERMINAL_STATE", DATA_TERMINAL_STATE)
        }
    }

    // One loader per application state: active only in its state, and taking
    // the keyboard focus as soon as its document is ready.
    component StateLoader: Loader {
        property int own_state
        anchors.fill: parent
        active: root.state === own_state
        focus: active
        onLoaded: item.forceActiveFocus()

        // The document of a sub-state (`documents` maps sub-states to paths);
        // a sub-state without one is logged and shown as an error.
        function document_for(sub_state, documents, loader_name, enum_name, enumeration) {
            if (!active)
                return ""
            if (enum_name !== undefined) {
                for (var key in enumeration) {
                    if (enumeration[key] === sub_state) {
                        console.log(enum_name + "." + key)
                        break
                    }
                }
            }
            var document = documents[sub_state]
            if (document === undefined) {
                console.log("Fatal Error: " + loader_name + " empty source")
                return "../Error.qml"
            }
            return document
        }
    }

    About {
        id: about_popup
        back_end: root.back_end
    }
    License {
        id: license_popup
        back_end: root.back_end
    }
    Preferences {
        id: preferences_popup
        back_end: root.back_end
    }
    SupportedDevices {
        id: supported_devices_popup
        back_end: root.back_end
    }

    // Above everything else.
    Prompt {
        z: 1000
        model: root.back_end.prompt
    }
}
