import QtQuick 2.15
import "../../style"

// An on/off switch bound to a row's bool value.
MouseArea {
    id: root
    property var toggleSwitchModelData
    readonly property bool on: !!toggleSwitchModelData && !!toggleSwitchModelData.value
    readonly property bool highlighted: activeFocus || containsMouse

    function flip() {
        if (root.enabled && root.toggleSwitchModelData)
            root.toggleSwitchModelData.value = !root.toggleSwitchModelData.value
    }

    width: 60
    height: 40
    enabled: !!toggleSwitchModelData && toggleSwitchModelData.enabled
    visible: !!toggleSwitchModelData && toggleSwitchModelData.visible
    activeFocusOnTab: true
    hoverEnabled: true
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    scale: highlighted ? 1.05 : 1.0

    onClicked: flip()
    Keys.onPressed: {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            flip()
            event.accepted = true
        }
    }
    onOnChanged: capsule.requestPaint()
    onEnabledChanged: capsule.requestPaint()

    Canvas {
        id: capsule
        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        function pill(ctx, left, top, right, bottom) {
            var r = (bottom - top) / 2
            ctx.beginPath()
            ctx.moveTo(left + r, top)
            ctx.lineTo(right - r, top)
            ctx.arc(right - r, top + r, r, -Math.PI / 2, Math.PI / 2)
            ctx.lineTo(left + r, bottom)
            ctx.arc(left + r, top + r, r, Math.PI / 2, 3 * Math.PI / 2)
            ctx.closePath()
        }

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var h = height * 0.7
            var top = (height - h) / 2
            var left = 2
            var right = width - 2
            var border = 2
            var knob = h - 2 * border
            var knobLeft = root.on ? right - border - knob : left + border
            ctx.fillStyle = root.enabled ? Style.color.control : Style.color.disabled
            pill(ctx, left, top, right, top + h)
            ctx.fill()
            // Off, the track right of the knob is cleared: only the rim stays coloured.
            ctx.fillStyle = Style.color.background
            pill(ctx, knobLeft, top + border, right - border, top + h - border)
            ctx.fill()
            ctx.fillStyle = "white"
            ctx.beginPath()
            ctx.arc(knobLeft + knob / 2, top + h / 2, knob / 2, 0, 2 * Math.PI)
            ctx.fill()
        }
    }
}
