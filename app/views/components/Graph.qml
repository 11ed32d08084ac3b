import QtQuick 2.15
import QtCharts 2.3
import "../../style"

// A frequency-response chart driven by its qgraph (`graph`): the native side
// creates the curves through the view's invokables and keeps the axes' labels,
// zoom and drag. The x axis is log10 of the frequency, the y axis dB; the
// right-hand axis belongs to the secondary (EQ) curves and shows with them.
Item {
    id: root
    property var graph: null
    property bool show_title: true
    // Off where the screen drives the view itself: the mouse then neither
    // zooms, drags nor resets it (the arrow-key pans stay with the document).
    property bool user_control: true
    // The axes, for whoever reads the labels shown.
    readonly property alias xAxis: axisX
    readonly property alias yAxis: axisY
    readonly property alias eqAxis: axisEQ

    function panUp() { if (graph) graph.panUp(height / 10) }
    function panDown() { if (graph) graph.panDown(height / 10) }
    function panLeft() { if (graph) graph.panLeft(width / 10) }
    function panRight() { if (graph) graph.panRight(width / 10) }

    ChartView {
        id: chart
        objectName: "chart"
        anchors.fill: parent
        antialiasing: true
        backgroundColor: "transparent"
        margins { top: 0; bottom: 0; left: 0; right: 0 }
        title: root.show_title && root.graph ? root.graph.title : ""
        titleFont { family: Style.fontFamily; pixelSize: Style.dimen.mediumFont }
        titleColor: Style.color.primaryText
        // The legend is drawn apart, under the graph.
        legend.visible: false

        CategoryAxis {
            id: axisX
            objectName: "axisX"
            gridVisible: true
            lineVisible: true
            titleText: root.graph ? root.graph.x_axis_title : ""
            titleFont { family: Style.fontFamily; pixelSize: Style.dimen.smallFont }
            labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
            labelsFont { family: Style.fontFamily; pixelSize: Style.dimen.xSmallFont }
            labelsColor: Style.color.primaryText
        }

        CategoryAxis {
            id: axisY
            objectName: "axisY"
            property real maxValue: 90
            max: maxValue
            min: maxValue - 50
            gridVisible: true
            lineVisible: true
            titleText: root.graph ? root.graph.y_axis_title : ""
            titleFont { family: Style.fontFamily; pixelSize: Style.dimen.smallFont }
            labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
            labelsFont { family: Style.fontFamily; pixelSize: Style.dimen.xSmallFont }
            labelsColor: Style.color.primaryText
        }

        CategoryAxis {
            id: axisEQ
            objectName: "axisEQ"
            min: -10
            max: 40
            startValue: -10
            gridVisible: false
            visible: false
            labelsPosition: CategoryAxis.AxisLabelsPositionOnValue
            labelsFont { family: Style.fontFamily; pixelSize: Style.dimen.xSmallFont }
            labelsColor: Style.color.primaryText
        }

        // Placeholders, so the axes exist before any curve.
        LineSeries { axisX: axisX; axisY: axisY; visible: false }
        LineSeries { axisX: axisX; axisYRight: axisEQ; visible: false }
    }

    MouseArea {
        id: mouse
        anchors.fill: chart
        enabled: root.user_control
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        preventStealing: true
        property bool dragging: false
        property real dragX: 0
        property real dragY: 0

        onWheel: {
            if (!root.graph) return
            if (wheel.angleDelta.y > 0) root.graph.zoom_in()
            else if (wheel.angleDelta.y < 0) root.graph.zoom_out()
        }
        onPressed: {
            if (root.graph) root.graph.setMousePoint(mouse.x, mouse.y)
            dragging = mouse.button === Qt.LeftButton
        }
        onPositionChanged: {
            if (!dragging) return
            dragX = mouse.x
            dragY = mouse.y
            if (!throttle.running) throttle.start()
        }
        onReleased: dragging = false
        onClicked: if (mouse.button === Qt.RightButton && root.graph) root.graph.reset_graph()

        // About 15 drag updates a second, the first at once.
        Timer {
            id: throttle
            interval: 1000 / 15
            triggeredOnStart: true
            repeat: false
            onTriggered: {
                if (!root.graph) return
                root.graph.onMouseXChanged(mouse.dragX)
                root.graph.onMouseYChanged(mouse.dragY)
            }
        }
    }

    Component.onCompleted: if (graph) graph.setup(chart, axisX, axisY, axisEQ)
    Component.onDestruction: if (graph) graph.setup(null, null, null, null)
}
