import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "../../style"
import "../widgets"

// Shown at every start but the first, before the back end exists; closing it
// lets the start-up go on.
ApplicationWindow {
    id: root
    objectName: "release_notes"
    title: "VYK Solvane - release notes"
    width: 640
    height: 520
    minimumWidth: 420
    minimumHeight: 320
    visible: true
    color: Style.color.background

    readonly property var history: [
        {
            version: "1.11.3",
            notes: [qsTr("The program runs on Linux desktops, with its menus inside the main window."),
                    qsTr("Demo devices let you try every step without hardware."),
                    qsTr("Projects can be opened from the desktop by passing them to the program.")]
        },
        {
            version: "1.11.0",
            notes: [qsTr("Quick measurement of a single listening position."),
                    qsTr("Phase adjustment between the subwoofer and the main speakers.")]
        },
        {
            version: "1.10.0",
            notes: [qsTr("Speaker profiles: keep several corrections for one room and switch between them."),
                    qsTr("Target curves can be edited point by point.")]
        }
    ]

    TextLight {
        id: heading
        x: 20
        y: 16
        text: qsTr("What's new")
        font.pixelSize: Style.dimen.largeFont
    }

    ScrollView {
        id: scroller
        objectName: "history"
        anchors.top: heading.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: close_button.top
        anchors.bottomMargin: 12
        clip: true

        Column {
            width: scroller.availableWidth
            spacing: 16
            Repeater {
                model: root.history
                delegate: Column {
                    width: parent.width
                    spacing: 6
                    TextBold {
                        text: qsTr("Version %1").arg(modelData.version)
                        font.pixelSize: Style.dimen.mediumFont + 2
                    }
                    Repeater {
                        model: modelData.notes
                        delegate: TextRegular {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            elide: Text.ElideNone
                            text: "\u2022 " + modelData
                        }
                    }
                }
            }
        }
    }

    WindowPopupCloseButton {
        id: close_button
        objectName: "close_button"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        focus: true
        close_target: root
    }
}
