import QtQuick 2.15

// A turning half ring: one half in the colour, the other faint.
Canvas {
    id: root
    property color color: "#F5F5F5"

    width: 40
    height: 40

    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var line = height * 0.15
        var radius = Math.max(0, Math.min(width, height) / 2 - line / 2)
        ctx.lineWidth = line
        ctx.strokeStyle = root.color
        ctx.beginPath()
        ctx.arc(width / 2, height / 2, radius, 0, Math.PI)
        ctx.stroke()
        ctx.globalAlpha = 0.1
        ctx.beginPath()
        ctx.arc(width / 2, height / 2, radius, Math.PI, 2 * Math.PI)
        ctx.stroke()
    }

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 1500
        loops: Animation.Infinite
        running: root.visible
    }
}
