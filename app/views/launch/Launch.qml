import QtQuick 2.15
import "../../style"
import "../widgets"
import "../components/headers"

// The home screen: a new project, an existing one, the four tools and the
// recent files on the left; the welcome on the right.
FocusScope {
    id: root
    property var back_end: typeof back_end_singleton !== "undefined" ? back_end_singleton : null
    readonly property var current_screen: back_end ? back_end.launch_screen : null
    // Opens the main window's file dialog; the main window sets it.
    property var open_file_dialog: null
    signal openRequested()

    Header {
        id: header
        width: parent.width
        backEnd: root.back_end
        screen: root.current_screen
        title: ""
    }

    Image {
        id: column
        objectName: "column"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: 320
        source: "../../imgs/backgrounds/grey_gradient.svg"
        fillMode: Image.Stretch

        // In a low window the column scrolls, so that the tools and the
        // recent files stay reachable; the recent files keep room for two
        // rows and otherwise reach down to the column's bottom margin.
        ScrollColumn {
            id: buttons
            objectName: "column_scroll"
            anchors.fill: parent
            leftPadding: 30
            topPadding: 30
            rightPadding: 30
            bottomPadding: 30
            spacing: 10

            PrimaryButton {
                id: start
                objectName: "start"
                width: parent.width
                model: root.current_screen ? root.current_screen.start_button : null
                focus: true
            }
            PrimaryButton {
                objectName: "open"
                width: parent.width
                model: root.current_screen ? root.current_screen.open_button : null
                function activate() {
                    root.openRequested()
                    if (root.open_file_dialog)
                        root.open_file_dialog.open()
                }
            }
            TextRegular {
                objectName: "other_tools"
                topPadding: 10
                bottomPadding: 0
                leftPadding: 10
                text: qsTr("Other tools")
                color: Style.color.tertiaryBackground
                font.pixelSize: Style.dimen.smallFont
            }
            Repeater {
                model: root.current_screen ? [root.current_screen.quick_measure_button,
                                              root.current_screen.reset_equalization_button,
                                              root.current_screen.pairing_tool_button,
                                              root.current_screen.firmware_update_button] : []
                PrimaryButton {
                    objectName: "tool_" + index
                    width: parent.width
                    model: modelData
                }
            }
            Item {
                width: parent.width
                // The frame sits 30 pixels below the buttons (the column's
                // spacing and 20) and fills the room left down to the margin.
                height: Math.max(20 + 2 * 50, buttons.height - buttons.topPadding - buttons.bottomPadding - y)

                Rectangle {
                    objectName: "recent_frame"
                    y: 20
                    width: parent.width
                    height: parent.height - 20
                    color: Style.color.background
                    border.width: 1
                    border.color: Style.color.secondaryBackground

                    ListViewFile {
                        id: recent
                        objectName: "recent_files"
                        anchors.fill: parent
                        anchors.margins: 5
                        back_end: root.back_end
                        launch_screen: root.current_screen
                    }
                }
            }
        }
    }

    Column {
        anchors.top: header.bottom
        anchors.left: column.right
        anchors.right: parent.right
        anchors.topMargin: 25
        anchors.bottomMargin: 30
        anchors.leftMargin: 50
        anchors.rightMargin: 100
        spacing: 20

        TextLight {
            objectName: "welcome"
            text: qsTr("Welcome to VYK Solvane")
            font.pixelSize: Style.dimen.xLargeFont
            MouseArea {
                anchors.fill: parent
                onClicked: if (root.current_screen) root.current_screen.go_to_developer_state()
            }
        }
        TextRegular {
            width: Math.min(parent.width, 740)
            wrapMode: Text.WordWrap
            text: qsTr("VYK Solvane measures how your room colours the sound of your receiver, amplifier, "
                       + "wireless speakers or subwoofer, and computes the correction that brings it back to "
                       + "the target you choose. Start a new project to measure your room at several listening "
                       + "positions, or open one you saved earlier to continue where you left off.")
        }
        TextRegular {
            width: Math.min(parent.width, 740)
            wrapMode: Text.WordWrap
            text: qsTr("Keep the measurement microphone at ear height, pointing at the ceiling, and keep the "
                       + "room quiet while the sweeps play. The tools on the left measure quickly without a "
                       + "project, remove a correction from the device, pair speakers or update the firmware.")
        }
    }
}
