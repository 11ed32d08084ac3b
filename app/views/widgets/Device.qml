import QtQuick 2.15
import "../../style"

// A device's picture in a circle, with a turning ring while show_loading.
Item {
    id: root
    property var device
    property bool show_loading: false
    readonly property string modelName: device && device.model_name ? device.model_name : ""
    readonly property string defaultSource: "qrc:/imgs/device_default.svg"

    width: 200
    height: 200

    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: Style.color.tertiaryBackground
    }

    SvgImage {
        id: picture
        anchors.centerIn: parent
        width: root.width * 0.8
        height: root.height * 0.8
        source: root.modelName === ""
                ? root.defaultSource
                : "qrc:/imgs/devices/" + root.modelName.toLowerCase().replace(/ /g, "_") + ".png"
        // A model without a picture of its own still shows a device.
        onStatusChanged: {
            if (status === Image.Error && source != root.defaultSource)
                source = root.defaultSource
        }
    }

    Canvas {
        id: ring
        anchors.fill: parent
        visible: root.show_loading
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var line = Math.min(width, height) * 0.04
            ctx.lineWidth = line
            ctx.lineCap = "round"
            ctx.strokeStyle = "#9cc4ff"
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, Math.min(width, height) / 2 - line / 2, 0, Math.PI / 2)
            ctx.stroke()
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1500
            loops: Animation.Infinite
            running: ring.visible
        }
    }
}
