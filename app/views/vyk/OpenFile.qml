import QtQuick 2.15
import "../../style"
import "../widgets"

// Opening a saved project: the project's device while the file is read.
FocusScope {
    id: root
    property var current_screen: (typeof controller !== "undefined" && controller) ? controller.open_file_screen : null
    property var device: (typeof controller !== "undefined" && controller) ? controller.device : null

    TextRegular {
        id: title
        objectName: "title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        text: qsTr("Opening File")
        font.pixelSize: Style.dimen.largeFont
    }
    TextRegular {
        objectName: "message"
        anchors.top: title.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Please wait while opening the file")
        color: Style.color.secondaryText
        font.pixelSize: Style.dimen.smallFont
    }
    Device {
        id: picture
        anchors.centerIn: parent
        height: parent.height * 0.45
        width: height
        device: root.device
        show_loading: true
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
}
