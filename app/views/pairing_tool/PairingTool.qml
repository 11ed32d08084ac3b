import QtQuick 2.15
import "../../style"
import "../widgets"
import "../components"
import "../components/headers"

// The pairing tool's own page: the speaker's room card with its name, side
// and pairing rows, the status line, and the tone and apply buttons.
FocusScope {
    id: root
    objectName: "pairing_tool_page"
    property var current_screen: (typeof controller !== "undefined" && controller) ? controller.pairing_tool_screen : null
    readonly property alias grid: grid
    readonly property alias status: status
    readonly property alias playToneButton: playToneButton
    readonly property alias applyChangesButton: applyChangesButton

    Rectangle {
        anchors.fill: parent
        color: Style.color.secondaryBackground
    }

    Room3DSettingsGrid {
        id: grid
        objectName: "grid"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        settingsModel: root.current_screen ? root.current_screen.settings : null
        // The device's fields are being written while busy.
        enabled: !(root.current_screen && root.current_screen.busy)
    }

    // Drawn over the grid's top edge, so it comes after the grid.
    Header {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        screen: root.current_screen
        title: qsTr("Pairing Tool")
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: Style.dimen.footerHeight
        color: Style.color.background

        HorizontalDivider { anchors.top: parent.top }

        TextRegular {
            id: status
            objectName: "status"
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            color: Style.color.secondaryText
            text: root.current_screen ? root.current_screen.status_message : ""
        }

        PrimaryButton {
            id: playToneButton
            objectName: "play_tone"
            anchors.right: applyChangesButton.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 10
            model: root.current_screen ? root.current_screen.play_tone_button : null
        }

        PrimaryButton {
            id: applyChangesButton
            objectName: "apply_changes"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 10
            focus: true
            model: root.current_screen ? root.current_screen.apply_changes_button : null
        }
    }
}
