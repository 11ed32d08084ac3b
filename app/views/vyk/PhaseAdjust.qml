import QtQuick 2.15
import "../../style"
import "../widgets"
import "../components"
import "../components/headers"

// The wizard's automatic phase adjustment: every take of the pair being
// aligned on one graph, the status line, and a footer with the legend, Cancel
// and Start/Pause/Resume.
FocusScope {
    id: root
    property var screen: (typeof controller !== "undefined" && controller) ? controller.phase_adjust_screen : null
    readonly property alias graphView: graphView
    readonly property alias status: status
    readonly property alias continueButton: continueButton
    readonly property alias cancelButton: cancelButton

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
        title: qsTr("Automatic Phase Adjustment")
    }

    TextRegular {
        id: graphTitle
        objectName: "graph_title"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        text: root.screen && root.screen.graph ? root.screen.graph.title : ""
    }

    Graph {
        id: graphView
        objectName: "graph"
        anchors.top: graphTitle.bottom
        anchors.bottom: statusBox.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        user_control: false
        show_title: false
        graph: root.screen ? root.screen.graph : null
    }

    Rectangle {
        id: statusBox
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 70
        color: Style.color.secondaryBackground

        TextRegular {
            id: status
            objectName: "status"
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 17
            maximumLineCount: 2
            wrapMode: Text.WordWrap
            text: root.screen ? root.screen.status_message : ""
            color: root.screen && root.screen.has_error ? Style.color.errorText : Style.color.primaryText
        }
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: Style.dimen.footerHeight
        color: Style.color.background

        HorizontalDivider { anchors.top: parent.top }

        GraphLegend {
            objectName: "legend"
            anchors.left: parent.left
            anchors.right: cancelButton.left
            anchors.margins: 10
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            legend_model: root.screen ? root.screen.legend : null
        }

        PrimaryButton {
            id: cancelButton
            objectName: "cancel"
            anchors.right: continueButton.left
            anchors.margins: 10
            anchors.verticalCenter: parent.verticalCenter
            model: root.screen ? root.screen.cancel_button : null
        }

        PrimaryButton {
            id: continueButton
            objectName: "continue"
            anchors.right: parent.right
            anchors.margins: 10
            anchors.verticalCenter: parent.verticalCenter
            focus: true
            model: root.screen ? root.screen.continue_button : null
        }
    }
}
