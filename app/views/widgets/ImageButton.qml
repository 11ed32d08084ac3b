import QtQuick 2.15
import QtGraphicalEffects 1.15
import "../../style"

// A square picture button; users define invoke() and set the state
// "selected" or "unselected".
MouseArea {
    id: root
    property string img_src
    readonly property bool highlighted: activeFocus || containsMouse

    function invoke() {}

    height: parent ? parent.height : 40
    width: height
    activeFocusOnTab: true
    hoverEnabled: true
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    state: "unselected"
    states: [
        State { name: "selected" },
        State { name: "unselected" }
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
        color: Style.color.tertiaryBackground
        visible: root.highlighted
    }

    SvgImage {
        id: image
        anchors.centerIn: parent
        width: root.width * (root.highlighted ? 0.8 : 0.7)
        height: width
        source: root.img_src
        visible: false
    }

    ColorOverlay {
        anchors.fill: image
        source: image
        color: root.state === "selected"
               ? (root.highlighted ? Style.color.highlight_hovered : Style.color.highlight)
               : (root.highlighted ? Style.color.active_disabled : Style.color.disabled)
    }
}
