import QtQuick 2.15
import "../../style"
import "../widgets"
import "../components"
import "../components/headers"

// The first step of every device flow: the device column on the left, the
// flow's help text on the right. Inside a flow's loader the screen comes from
// the flow controller.
FocusScope {
    id: root
    property var current_screen: (typeof controller !== "undefined" && controller) ? controller.discovery_screen : null
    Header {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        // The header itself knows in which flows the help control shows.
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

    // A long help text (the pairing tool's numbered steps) scrolls in a low
    // window, and the wheel or a drag reaches its end.
    ScrollColumn {
        id: text_column
        objectName: "text_column"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: column.right
        anchors.right: parent.right
        anchors.topMargin: 25
        anchors.bottomMargin: 10
        anchors.leftMargin: 50
        anchors.rightMargin: 100
        spacing: 20

        TextLight {
            id: title
            objectName: "title"
            width: parent.width
            text: qsTr("Launch VYK")
            font.pixelSize: Style.dimen.xLargeFont
        }
        TextRegular {
            objectName: "message"
            width: Math.min(parent.width, 740)
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            text: root.current_screen ? root.current_screen.message : ""
        }
    }
}
