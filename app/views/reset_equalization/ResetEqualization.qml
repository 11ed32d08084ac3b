import QtQuick 2.15
import "../../style"
import "../widgets"
import "../components/headers"

// The correction-removal tool: the device's picture with the progress under
// it and Cancel at the bottom right; the warning and the outcome come as
// prompts.
FocusScope {
    id: root
    property var current_screen: (typeof controller !== "undefined" && controller)
                                 ? controller.reset_equalization_screen : null
    readonly property bool busy: !!root.current_screen && root.current_screen.busy
    readonly property alias status: status
    readonly property alias cancelButton: cancelButton

    Header {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 70
        screen: root.current_screen
        title: qsTr("Reset Equalization")
    }

    Device {
        id: picture
        objectName: "device"
        anchors.centerIn: parent
        height: root.height * 0.45
        width: height
        device: root.current_screen ? root.current_screen.device : null
        show_loading: root.busy
    }

    TextRegular {
        id: status
        objectName: "status"
        anchors.top: picture.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 30
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.current_screen ? root.current_screen.status_message : ""
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 60
        color: Style.color.secondaryBackground

        PrimaryButton {
            id: cancelButton
            objectName: "cancel"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            focus: true
            model: root.current_screen ? root.current_screen.cancel_button : null
        }
    }
}
