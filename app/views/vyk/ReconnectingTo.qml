import QtQuick 2.15
import "../../style"
import "../widgets"
import "../components"
import "../components/headers"

// The wizard's discovery for an opened project: only devices of the project's
// brand and model are listed.
FocusScope {
    id: root
    property var current_screen: (typeof controller !== "undefined" && controller) ? controller.reconnecting_to_screen : null
    readonly property var device: current_screen ? current_screen.device : null
    // The maker once: a model whose own name begins with its maker (as the
    // device lists see it) lends its first word to the maker's place and the
    // rest of its name to the model's.
    readonly property bool model_names_maker: !!device && device.brand_name !== ""
                                              && device.model_name.length > device.brand_name.length
                                              && device.maker_and_model === device.model_name
    readonly property string brand: device ? (model_names_maker
                                              ? device.model_name.substring(0, device.brand_name.length)
                                              : device.brand_name) : ""
    readonly property string model: device ? (model_names_maker
                                              ? device.model_name.substring(device.brand_name.length).trim()
                                              : device.model_name) : ""

    Header {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        screen: root.current_screen
        title: ""
    }

    DiscoveryColumn {
        id: column
        objectName: "discovery_column"
        current_screen: root.current_screen
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: 320
        focus: true
    }

    Item {
        id: area
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: column.right
        anchors.right: parent.right
        anchors.topMargin: 25
        anchors.bottomMargin: 10
        anchors.leftMargin: 50
        anchors.rightMargin: 100

        TextLight {
            id: title
            objectName: "title"
            width: parent.width
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            text: qsTr("Select a %1 %2 Device to Continue").arg(root.brand).arg(root.model)
            font.pixelSize: Style.dimen.xLargeFont
        }
        TextRegular {
            id: message
            objectName: "message"
            anchors.top: title.bottom
            anchors.topMargin: 20
            width: Math.min(parent.width, 740)
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            text: qsTr("Please choose a %1 %2 device from the column on the left to reconnect to. If no devices have "
                       + "been discovered, check to make sure your computer is on the same network as your VYK "
                       + "compatible devcies or that an VYK compatible device is connected to your computer using "
                       + "a USB cable. Make sure that the devices are plugged in and turned on.").arg(root.brand)
                  .arg(root.model)
        }
        Item {
            anchors.top: message.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            Device {
                anchors.centerIn: parent
                readonly property real margin: parent.height * 0.15
                height: parent.height - 2 * margin
                width: height
                visible: height > 170
                device: root.device
            }
        }
    }
}
