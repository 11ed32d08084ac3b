import QtQuick 2.15
import "../../style"
import "../widgets"

// The device column of the discovery and reconnecting steps: a status strip,
// the devices discovery reports, and Back.
FocusScope {
    id: root
    property var current_screen: parent && parent.current_screen !== undefined ? parent.current_screen : null
    readonly property alias list: list
    readonly property alias back_button: back

    Image {
        anchors.fill: parent
        source: "../../imgs/backgrounds/grey_gradient.svg"
        fillMode: Image.Stretch
    }

    Item {
        id: strip
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 60
        TextRegular {
            anchors.centerIn: parent
            text: qsTr("Choose a device")
            color: Style.color.tertiaryBackground
        }
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: parent.width - 10
            height: 1
            color: Style.color.tertiaryBackground
        }
    }

    ListViewDevices {
        id: list
        objectName: "devices"
        screen: root.current_screen
        anchors.top: strip.bottom
        anchors.bottom: back.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 10
        anchors.bottomMargin: 10
        clip: true
        enabled: !!root.current_screen && !root.current_screen.busy
    }

    PrimaryButton {
        id: back
        objectName: "back"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        width: parent.width - 20
        model: root.current_screen ? root.current_screen.back_button : null
        focus: true
    }
}
