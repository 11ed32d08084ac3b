import QtQuick 2.15
import "../../../style"
import "../../widgets"
import "HeaderLogic.js" as Logic

// One pill of a profile or measurement row.
Rectangle {
    id: root
    property var element: null
    readonly property string look: Logic.elementState(element)
    readonly property bool clickable: look === "completed"
    readonly property bool lit: clickable && (mouse.containsMouse || activeFocus)
    radius: height / 2
    color: look === "active" ? Style.color.highlight_hovered : Style.color.tertiaryBackground
    border.width: 1
    border.color: look === "active" || lit ? Style.color.highlight_hovered
                  : look === "completed" ? Style.color.highlight : Style.color.secondaryText
    activeFocusOnTab: clickable

    function invoke() {
        if (clickable)
            element.invoke_action()
    }

    TextRegular {
        anchors.centerIn: parent
        width: parent.width - parent.radius
        horizontalAlignment: Text.AlignHCenter
        color: root.look === "active" ? Style.color.tertiaryBackground : root.border.color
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
