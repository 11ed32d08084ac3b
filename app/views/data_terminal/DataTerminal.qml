import QtQuick 2.15
import "../../style"
import "../widgets"
import "../components/headers"

// The data terminal: a field for the raw text to send, Send and Clear beside
// it, everything the device sent below, and Back in the footer.
FocusScope {
    id: root
    objectName: "data_terminal_page"
    property var current_screen: (typeof controller !== "undefined" && controller) ? controller.data_terminal_screen : null
    property var device: root.current_screen ? root.current_screen.device : null
    readonly property bool busy: !!root.current_screen && root.current_screen.busy
    readonly property alias field: field
    readonly property alias received: received
    readonly property alias sendButton: sendButton
    readonly property alias clearButton: clearButton
    readonly property alias backButton: backButton
    readonly property alias overlay: overlay

    anchors.fill: parent

    Header {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        screen: root.current_screen
        title: qsTr("Data Terminal")
    }

    Rectangle {
        id: body
        anchors.top: header.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        color: Style.color.secondaryBackground

        Item {
            id: topRow
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 60

            TextFieldRegular {
                id: field
                objectName: "command"
                anchors.left: parent.left
                anchors.right: sendButton.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 10
                height: 40
                focus: true
                text: root.current_screen ? root.current_screen.command_text : ""
                onTextChanged: {
                    if (root.current_screen && root.current_screen.command_text !== text)
                        root.current_screen.command_text = text
                }
                // Enter sends also while the button waits for the last send.
                Keys.onReturnPressed: if (root.current_screen) root.current_screen.send_command()
                Keys.onEnterPressed: if (root.current_screen) root.current_screen.send_command()
            }

            PrimaryButton {
                id: sendButton
                objectName: "send"
                anchors.right: clearButton.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 10
                model: root.current_screen ? root.current_screen.send_command_button : null
            }

            PrimaryButton {
                id: clearButton
                objectName: "clear"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 10
                model: root.current_screen ? root.current_screen.clear_button : null
            }
        }

        Text {
            id: received
            objectName: "received"
            anchors.top: topRow.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 10
            clip: true
            verticalAlignment: Text.AlignBottom
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            font.family: Style.fontFamily
            font.pixelSize: Style.dimen.mediumFont
            color: Style.color.primaryText
            text: root.current_screen ? root.current_screen.rx_text : ""
        }

        // While a leave waits for the terminal to stop.
        Rectangle {
            id: overlay
            objectName: "busy_overlay"
            anchors.fill: parent
            z: 99
            visible: root.busy
            color: "#FFFFFF"

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.AllButtons
            }

            LoadingIndicator {
                anchors.centerIn: parent
                width: 80
                height: 80
                color: Style.color.highlight
            }
        }
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: Style.dimen.footerHeight
        color: Style.color.background

        HorizontalDivider { anchors.top: parent.top }

        PrimaryButton {
            id: backButton
            objectName: "back"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 10
            model: root.current_screen ? root.current_screen.disconnect_button : null
        }
    }
}
