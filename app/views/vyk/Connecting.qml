import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../style"
import "../widgets"

// The connecting step of every device flow: what the connection is doing, the
// device, and the passcode dialog while the device asks for one.
FocusScope {
    id: root
    property var current_screen: (typeof controller !== "undefined" && controller) ? controller.connecting_screen : null
    property var device: (typeof controller !== "undefined" && controller) ? controller.device : null
    readonly property alias passcode_dialog: passcode_dialog
    readonly property alias passcode_field: passcode_field

    TextLight {
        id: title
        objectName: "title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        text: root.current_screen ? root.current_screen.title : ""
        font.pixelSize: Style.dimen.largeFont
    }
    TextRegular {
        id: message
        objectName: "message"
        anchors.top: title.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        text: root.current_screen ? root.current_screen.message : ""
        color: Style.color.secondaryText
        font.pixelSize: Style.dimen.smallFont
    }
    Device {
        id: picture
        anchors.centerIn: parent
        height: parent.height * 0.45
        width: height
        device: root.device
        show_loading: !!root.current_screen && root.current_screen.busy
    }
    TextRegular {
        objectName: "error_message"
        anchors.top: picture.bottom
        anchors.topMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.current_screen ? root.current_screen.error_message : ""
        color: Style.color.errorText
    }

    PrimaryButton {
        id: continue_button
        objectName: "continue"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        model: root.current_screen ? root.current_screen.continue_button : null
        focus: true
    }
    PrimaryButton {
        objectName: "cancel"
        anchors.right: continue_button.left
        anchors.bottom: parent.bottom
        anchors.margins: 10
        model: root.current_screen ? root.current_screen.cancel_button : null
    }

    // Opened and closed by the screen: each passcode the device asks for
    // opens the dialog again.
    Connections {
        target: root.current_screen
        function onNeeds_passcodeChanged() { root.sync_passcode_dialog() }
    }
    function sync_passcode_dialog() {
        if (root.current_screen && root.current_screen.needs_passcode) {
            passcode_dialog.open()
        } else {
            // Closed by the screen (leaving it, a cancel): keep no half-typed passcode.
            passcode_dialog.close()
            passcode_field.text = ""
        }
    }
    Component.onCompleted: sync_passcode_dialog()

    Dialog {
        id: passcode_dialog
        objectName: "passcode_dialog"
        title: qsTr("Passcode")
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.NoAutoClose
        standardButtons: Dialog.Ok | Dialog.Cancel
        height: passcode_content.implicitHeight + (header ? header.height : 0) + (footer ? footer.height : 0) + 25

        // The field starts empty each time, and keeps no passcode once answered.
        onAboutToShow: passcode_field.text = ""
        onAccepted: {
            var passcode = passcode_field.text
            passcode_field.text = ""
            if (root.current_screen) root.current_screen.try_passcode(passcode)
        }
        onRejected: {
            passcode_field.text = ""
            if (root.current_screen) root.current_screen.cancel_button.invoke_action()
        }

        Column {
            id: passcode_content
            width: parent.width
            spacing: 10
            TextRegular {
                width: parent.width - 20
                x: 10
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                text: qsTr("Please enter your passcode")
                font.pixelSize: Style.dimen.smallFont
            }
            TextFieldRegular {
                id: passcode_field
                objectName: "passcode_field"
                width: parent.width - 20
                x: 10
                font.pixelSize: Style.dimen.smallFont
                placeholderText: qsTr("Enter a passcode")
                maximumLength: root.current_screen ? root.current_screen.passcode_length : 0
                // What is typed stays hidden, and never leaves the field but
                // through try_passcode.
                echoMode: TextInput.Password
                focus: true
                onAccepted: passcode_dialog.accept()
            }
        }
    }
}
