import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../style"
import "../widgets"

// The devices discovery lists: a click (or Space, Return, Enter) connects to one.
ListView {
    id: root
    property var screen: null

    model: screen ? screen.devices : null
    activeFocusOnTab: true
    keyNavigationEnabled: true
    boundsBehavior: Flickable.StopAtBounds

    TextRegular {
        objectName: "searching"
        x: 10
        y: 5
        visible: root.count === 0
        text: qsTr("Searching for devices")
        color: Style.color.tertiaryBackground
        font.pixelSize: Style.dimen.smallFont
    }

    delegate: MouseArea {
        id: row
        readonly property var device: model.value
        readonly property bool lit: containsMouse || activeFocus || (root.activeFocus && ListView.isCurrentItem)
        objectName: "device_" + index
        width: root.width
        height: 60
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor

        function choose() { if (root.screen && device) root.screen.connect_to(device) }

        onClicked: choose()
        Keys.onPressed: {
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                choose()
                event.accepted = true
            }
        }

        ToolTip.visible: containsMouse && !!device
        ToolTip.delay: 2000
        ToolTip.timeout: 12000
        ToolTip.text: device ? device.friendly_name + "\n" + device.maker_and_model + "\n"
                               + device.serial_number + "\n" + device.path : ""

        Rectangle {
            anchors.fill: parent
            color: row.lit ? Style.color.tertiaryBackground : "transparent"
        }
        Device {
            id: picture
            x: 3
            anchors.verticalCenter: parent.verticalCenter
            height: 40
            width: 40
            device: row.device
        }
        TextLight {
            x: picture.x + picture.width + 10
            y: 8
            width: row.width * 0.65
            text: row.device ? row.device.friendly_name : ""
            font.pixelSize: Style.dimen.largeFont
            color: row.lit ? Style.color.primaryText : Style.color.tertiaryBackground
        }
        TextRegular {
            x: picture.x + picture.width + 10
            y: 36
            width: row.width * 0.65
            text: row.device ? row.device.maker_and_model : ""
            font.pixelSize: Style.dimen.xSmallFont
            color: row.lit ? Style.color.primaryText : Style.color.tertiaryText
        }
        Canvas {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 7
            anchors.verticalCenter: parent.verticalCenter
            width: 15
            height: 15
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.lineWidth = height * 0.13
                ctx.strokeStyle = Style.color.emphasis
                ctx.beginPath()
                ctx.moveTo(width * 0.3, height * 0.1)
                ctx.lineTo(width * 0.7, height * 0.5)
                ctx.lineTo(width * 0.3, height * 0.9)
                ctx.stroke()
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Style.color.tertiaryText
        }
    }
}
