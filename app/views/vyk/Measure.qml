import QtQuick 2.15
import "../../style"
import "../widgets"
import "../components"
import "../components/headers"

// The wizard's measurement step: the curves of the position measured last on
// the left, the room with the speaker being measured on the right, the two
// status lines and a footer with the legend and Start/Pause/Resume. There is
// no Cancel button: the prompts' Abort cancels.
FocusScope {
    id: root
    property var screen: (typeof controller !== "undefined" && controller) ? controller.measurement_screen : null
    readonly property alias graphView: graphView
    readonly property alias status: status
    readonly property alias continueButton: continueButton

    Keys.onUpPressed: if (root.enabled) graphView.panUp()
    Keys.onDownPressed: if (root.enabled) graphView.panDown()
    Keys.onLeftPressed: if (root.enabled) graphView.panLeft()
    Keys.onRightPressed: if (root.enabled) graphView.panRight()

    Rectangle {
        anchors.fill: parent
        color: Style.color.background
    }

    Header {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        screen: root.screen
        title: qsTr("Measure")
    }

    Graph {
        id: graphView
        objectName: "graph"
        anchors.top: header.bottom
        anchors.bottom: statusBox.top
        anchors.left: parent.left
        width: parent.width / 2
        anchors.margins: 10
        user_control: false
        show_title: true
        graph: root.screen ? root.screen.graph : null
    }

    Room3D {
        id: room
        objectName: "room"
        anchors.top: header.bottom
        anchors.bottom: statusBox.top
        anchors.right: parent.right
        anchors.left: graphView.right
        anchors.margins: 10
        room_3d: root.screen ? root.screen.room_3d : null
    }

    // The position prompt runs to three or four lines in a narrow window: the
    // box grows to show all of it (where to point the microphone comes last).
    Rectangle {
        id: statusBox
        objectName: "status_box"
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Math.max(70, Math.ceil(status.implicitHeight) + 20)
        color: Style.color.secondaryBackground

        TextRegular {
            id: status
            objectName: "status"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 17
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            text: root.screen ? root.screen.status_message + "\n" + root.screen.current_message : ""
            color: root.screen && root.screen.has_error ? Style.color.errorText : Style.color.primaryText
        }
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 60
        color: Style.color.background

        HorizontalDivider { anchors.top: parent.top }

        GraphLegend {
            objectName: "legend"
            anchors.left: parent.left
            anchors.right: continueButton.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            legend_model: root.screen ? root.screen.legend : null
        }

        PrimaryButton {
            id: continueButton
            objectName: "continue"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            focus: true
            model: root.screen ? root.screen.continue_button : null
        }
    }
}
