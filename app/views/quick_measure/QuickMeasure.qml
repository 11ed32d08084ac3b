import QtQuick 2.15
import "../../style"
import "../widgets"
import "../components"
import "../components/headers"

// The quick-measure tool: the live curve and the kept snapshots over the
// snapshot bar, and the measuring controls in the footer. While the device is
// being prepared or cleaned up its picture stands in for the graph.
FocusScope {
    id: root
    property var current_screen: (typeof controller !== "undefined" && controller)
                                 ? controller.quick_measure_screen : null
    property var device: (typeof controller !== "undefined" && controller) ? controller.device : null
    readonly property bool busy: !!root.current_screen && root.current_screen.busy
    readonly property alias graphView: graphView
    readonly property alias level: level
    readonly property alias applyLabel: applyLabel
    readonly property alias applySwitch: applySwitch
    readonly property alias profileBox: profileBox
    readonly property alias speakerBox: speakerBox
    readonly property alias startButton: startButton
    readonly property alias stopButton: stopButton
    readonly property alias pinButton: pinButton
    readonly property alias clearButton: clearButton

    Keys.onUpPressed: graphView.panUp()
    Keys.onDownPressed: graphView.panDown()
    Keys.onLeftPressed: graphView.panLeft()
    Keys.onRightPressed: graphView.panRight()

    Rectangle {
        anchors.fill: parent
        color: Style.color.background
    }

    Header {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 70
        screen: root.current_screen
        title: qsTr("Quick Measure")
    }

    Device {
        objectName: "device"
        anchors.centerIn: parent
        height: root.height * 0.45
        width: height
        visible: root.busy
        device: root.device
        show_loading: root.busy
    }

    Graph {
        id: graphView
        objectName: "graph"
        anchors.top: header.bottom
        anchors.bottom: snapshotBar.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        visible: !root.busy
        user_control: false
        show_title: false
        graph: root.current_screen ? root.current_screen.graph : null
    }

    Rectangle {
        id: snapshotBar
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Style.dimen.footerHeight
        color: Style.color.background

        HorizontalDivider { anchors.top: parent.top }

        Row {
            id: snapshotButtons
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            PrimaryButton {
                id: pinButton
                objectName: "pin"
                width: 130
                model: root.current_screen ? root.current_screen.pin_button : null
            }
            PrimaryButton {
                id: clearButton
                objectName: "clearSnapshot"
                width: 130
                model: root.current_screen ? root.current_screen.clear_snapshot_button : null
            }
        }

        GraphLegend {
            objectName: "legend"
            anchors.left: snapshotButtons.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - snapshotButtons.width - 20
            legend_model: root.current_screen ? root.current_screen.legend : null
        }
    }

    // One row of 60 pixels; in a window too narrow for the selectors, the
    // level and the buttons side by side, the selectors go on a row above.
    Rectangle {
        id: footer
        objectName: "footer"
        readonly property bool two_rows: selectors.width + (level.visible ? level.implicitWidth + 20 : 0)
                                         + stopButton.width + startButton.width + 60 > width
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: two_rows ? 110 : 60
        color: Style.color.tertiaryBackground

        Row {
            id: selectors
            objectName: "selectors"
            anchors.left: parent.left
            anchors.leftMargin: 10
            y: footer.two_rows ? 10 : (footer.height - height) / 2
            spacing: 10

            DropDown {
                id: profileBox
                objectName: "profile"
                width: 150
                visible: !!comboBoxModelData && comboBoxModelData.visible
                comboBoxModelData: root.current_screen ? root.current_screen.profile : null
            }
            DropDown {
                id: speakerBox
                objectName: "speaker"
                // A speaker's name in every language ("Frontal izquierdo").
                width: 180
                visible: !!comboBoxModelData && comboBoxModelData.visible
                comboBoxModelData: root.current_screen ? root.current_screen.speaker : null
            }
            TextRegular {
                id: applyLabel
                objectName: "applyLabel"
                anchors.verticalCenter: parent.verticalCenter
                visible: applySwitch.visible
                text: qsTr("Apply Processing")
            }
            ToggleSwitch {
                id: applySwitch
                objectName: "applySwitch"
                toggleSwitchModelData: root.current_screen ? root.current_screen.apply_processing : null
            }
        }

        TextRegular {
            id: level
            objectName: "level"
            anchors.right: stopButton.left
            anchors.rightMargin: 20
            anchors.verticalCenter: stopButton.verticalCenter
            horizontalAlignment: Text.AlignRight
            font.pixelSize: Style.dimen.largeFont - 3
            visible: !!root.current_screen && root.current_screen.sensitivity > 0
            text: qsTr("Level: %1 db SPL").arg(root.current_screen ? root.current_screen.sensitivity.toFixed(2) : "")
        }

        PrimaryButton {
            id: stopButton
            objectName: "stop"
            width: 130
            anchors.right: startButton.left
            anchors.rightMargin: 10
            anchors.verticalCenter: startButton.verticalCenter
            model: root.current_screen ? root.current_screen.stop_button : null
        }

        PrimaryButton {
            id: startButton
            objectName: "start"
            width: 130
            anchors.right: parent.right
            anchors.rightMargin: 10
            // Centred in the footer's last 60 pixels.
            anchors.verticalCenter: parent.bottom
            anchors.verticalCenterOffset: -30
            focus: true
            model: root.current_screen ? root.current_screen.start_button : null
        }
    }
}
