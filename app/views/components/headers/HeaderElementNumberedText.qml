import QtQuick 2.15
import "../../../style"
import "../../widgets"
import "HeaderLogic.js" as Logic

// One numbered step of the main header row.
Item {
    id: root
    property var element: null
    property int number: 1
    // A small line under the label (empty: none).
    property string note: ""
    readonly property string look: Logic.elementState(element)
    readonly property bool clickable: look === "completed"
    readonly property bool lit: clickable && (mouse.containsMouse || activeFocus)
    readonly property color tint: look === "active" || lit ? Style.color.highlight_hovered
                                  : look === "completed" ? Style.color.primaryText : Style.color.secondaryText
    activeFocusOnTab: clickable

    function invoke() {
        if (clickable)
            element.invoke_action()
    }

    Rectangle {
        id: circle
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        radius: 15
        border.width: 2
        border.color: root.tint
        color: root.look === "active" ? root.tint : "transparent"
        TextRegular {
            anchors.centerIn: parent
            font.pixelSize: 18
            color: root.look === "active" ? Style.color.tertiaryBackground : root.tint
            text: root.number
        }
    }
    // Clear of the next step's circle: a long label wraps instead of
    // running up to it.
    Column {
        anchors.left: circle.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter

        TextRegular {
            id: label
            objectName: "label"
            width: parent.width
            font.pixelSize: root.look === "active" || root.lit ? 16 : 15
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            color: root.tint
            text: root.element ? root.element.text : ""
        }
        TextRegular {
            objectName: "optional"
            width: parent.width
            visible: root.note !== ""
            font.pixelSize: Style.dimen.smallFont
            color: Style.color.secondaryText
            text: root.note
        }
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
