import QtQuick 2.15
import "../../style"

// "+" in state "zoom_in", "-" in state "zoom_out"; users define invoke().
MouseArea {
    id: root
    readonly property bool highlighted: activeFocus || containsMouse

    function invoke() {}

    width: 28
    height: 28
    activeFocusOnTab: true
    hoverEnabled: true
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    state: "zoom_in"
    states: [
        State { name: "zoom_in" },
        State { name: "zoom_out" }
    ]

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
        border.width: 1
        border.color: Style.color.secondaryBackground
        color: root.highlighted ? Style.color.highlight_hovered : Style.color.tertiaryBackground
    }

    TextRegular {
        anchors.centerIn: parent
        text: root.state === "zoom_out" ? "-" : "+"
        color: root.highlighted ? Style.color.tertiaryBackground : Style.color.highlight_hovered
        font.pixelSize: Style.dimen.mediumFont + (root.highlighted ? 6 : 4)
    }
}
