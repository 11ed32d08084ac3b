import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform
import "../../style"
import "../widgets"
import "../components/headers"

// The firmware-update tool: the update file is chosen in a file dialog the
// screen opens; the device's picture shows the progress under it, the chosen
// file and Cancel sit in the footer.
FocusScope {
    id: root
    property var current_screen: (typeof controller !== "undefined" && controller)
                                 ? controller.update_firmware_screen : null
    readonly property bool busy: !!root.current_screen && root.current_screen.busy
    readonly property alias status: status
    readonly property alias cancelButton: cancelButton
    readonly property alias fileDialog: fileDialog
    readonly property alias filePath: filePath
    anchors.fill: parent

    Header {
        id: header
        z: 1
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 70
        screen: root.current_screen
        title: qsTr("Firmware Update")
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

    Platform.FileDialog {
        id: fileDialog
        objectName: "fileDialog"
        title: qsTr("Select the update file for the %1")
               .arg(root.current_screen && root.current_screen.device ? root.current_screen.device.model_name : "")
        fileMode: Platform.FileDialog.OpenFile
        folder: typeof back_end_singleton !== "undefined" && back_end_singleton
                ? back_end_singleton.last_used_file_path : ""
        nameFilters: [qsTr("Firmware update files %1").arg("(*.upd)")]
        onAccepted: if (root.current_screen) root.current_screen.set_update_file_path(fileDialog.file)
        onRejected: if (root.current_screen) root.current_screen.file_dialog_closed()
    }

    // The screen decides when the dialog shows; a dialog the user closed
    // clears its own visibility, so it is opened and closed, not bound.
    readonly property bool dialog_wanted: !!root.current_screen && root.current_screen.file_dialog_visible
    onDialog_wantedChanged: if (root.dialog_wanted) fileDialog.open(); else fileDialog.close()
    Component.onCompleted: if (root.dialog_wanted) fileDialog.open()

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 60
        color: Style.color.secondaryBackground

        HorizontalDivider { anchors.top: parent.top }

        TextRegular {
            id: filePath
            objectName: "filePath"
            anchors.left: parent.left
            anchors.right: cancelButton.left
            anchors.margins: 10
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            text: root.current_screen ? root.current_screen.update_file_path : ""
        }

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
