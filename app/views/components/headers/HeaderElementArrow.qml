import QtQuick 2.15
import "../../../style"
import "../../widgets"
import "HeaderLogic.js" as Logic

// One arrow-shaped step of a sub-row; neighbours overlap by the arrow's point.
Item {
    id: root
    property var element: null
    readonly property string look: Logic.arrowState(element)
    readonly property bool clickable: look === "completed"
    readonly property bool lit: clickable && (mouse.containsMouse || activeFocus)
    readonly property color tint: look === "active" || lit ? Style.color.highlight_hovered
                                  : look === "completed" ? Style.color.highlight : Style.color.secondaryText
    width: 235
    activeFocusOnTab: clickable

    function invoke() {
        if (clickable)
            element.invoke_action()
    }

    Canvas {
        id: shape
        anchors.fill: parent
        property color fill: Style.color.tertiaryBackground
        property color edge: root.tint
        onEdgeChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            var w = width, h = height, tip = 30
            ctx.reset()
            ctx.beginPath()
            ctx.moveTo(0, 0)
            ctx.lineTo(w - tip, 0)
            ctx.lineTo(w, h / 2)
            ctx.lineTo(w - tip, h)
            ctx.lineTo(0, h)
            ctx.lineTo(tip, h / 2)
            ctx.closePath()
            ctx.fillStyle = fill
            ctx.fill()
            ctx.lineWidth = 2
            ctx.strokeStyle = edge
            ctx.stroke()
        }
    }
    TextRegular {
        anchors.centerIn: parent
        width: parent.width - 70
        horizontalAlignment: Text.AlignHCenter
        color: root.tint
        text: root.element ? root.element.text : ""
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.clickable
        cursorShape: root.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.invoke()
    }
    Keys.onPressed: {
        if (Logic.activatedByKey(event.key)) {
            root.invoke()
            event.accepted = true
        }
    }
}
