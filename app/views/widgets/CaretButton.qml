import QtQuick 2.15
import "../../style"

// A small button with a downward chevron; users define invoke().
MouseArea {
    id: root
    readonly property bool highlighted: activeFocus || containsMouse
    readonly property color caretColor: enabled ? Style.color.highlight_hovered
                                                : (highlighted ? Style.color.active_disabled : Style.color.disabled)

    function invoke() {}

    width: 28
    height: 28
    activeFocusOnTab: true
    hoverEnabled: true
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor

    onClicked: invoke()
    Keys.onPressed: {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            invoke()
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: root.highlighted ? Style.color.secondaryBackground : Style.color.tertiaryBackground
    }

    Canvas {
        id: chevron
        anchors.centerIn: parent
        width: root.width * 0.6
        height: root.height * 0.6
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        Connections {
            target: root
            function onCaretColorChanged() { chevron.requestPaint() }
        }
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var line = height * 0.18
            ctx.lineWidth = line
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.strokeStyle = root.caretColor
            ctx.beginPath()
            ctx.moveTo(line, height * 0.3)
            ctx.lineTo(width / 2, height * 0.75)
            ctx.lineTo(width - line, height * 0.3)
            ctx.stroke()
        }
    }
}
