import QtQuick 2.15
import "../../style"
import "../widgets"

// The wizard's upload step: which device receives the correction, the
// progress over the device's picture, a lost connection in red under it, and
// Cancel at the bottom right.
FocusScope {
    id: root
    property var screen: (typeof controller !== "undefined" && controller) ? controller.upload_screen : null
    property var device: (typeof controller !== "undefined" && controller) ? controller.device : null
    readonly property bool busy: !!root.screen && root.screen.busy
    readonly property alias title: title
    readonly property alias progress: progress
    readonly property alias error: error
    readonly property alias cancelButton: cancelButton

    Rectangle {
        anchors.fill: parent
        color: Style.color.background
    }

    TextRegular {
        id: title
        objectName: "title"
        y: 40
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: Style.dimen.largeFont
        text: (root.busy ? qsTr("Uploading to") : qsTr("Uploaded to")) + " "
              + (root.device ? root.device.friendly_name : "")
    }

    TextRegular {
        id: progress
        objectName: "progress"
        anchors.top: title.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: Style.dimen.smallFont
        color: Style.color.secondaryText
        text: (root.device ? root.device.maker_and_model : "") + ": "
              + (!root.busy ? qsTr("Upload Complete")
                            : (root.screen && root.screen.preparing
                               ? qsTr("Preparing the device: %1%")
                               : qsTr("%1% Completed")).arg((root.screen ? root.screen.percent_complete : 0).toFixed(1)))
    }

    Device {
        id: picture
        objectName: "device"
        anchors.centerIn: parent
        height: root.height * 0.45
        width: height
        device: root.device
        show_loading: root.busy
    }

    TextRegular {
        id: error
        objectName: "error"
        anchors.top: picture.bottom
        anchors.topMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        color: Style.color.errorText
        text: root.screen ? root.screen.error_message : ""
    }

    PrimaryButton {
        id: cancelButton
        objectName: "cancel"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        focus: true
        model: root.screen ? root.screen.cancel_button : null
    }
}
