import QtQuick 2.15
import "../../style"

// A step pill: "active" (the current one), "unavailable" or "completed" (the
// only clickable state); users define invoke().
MouseArea {
    id: root
    property string label_text
    readonly property bool clickable: state === "completed"
    readonly property bool highlighted: clickable && (activeFocus || containsMouse)

    function invoke() {
        // users define it
    }

    width: 120
    height: 40
    enabled: clickable
    activeFocusOnTab: clickable
    hoverEnabled: clickable
    cursorShape: clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
    state: "unavailable"
    states: [
        State { name: "active" },
        State { name: "unavailable" },
        State { name: "completed" }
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
        color: root.state === "active" ? Style.color.highlight_hovered
             : root.state === "completed" ? Style.color.secondaryBackground
             : Style.color.tertiaryText
    }

    Loader {
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        sourceComponent: root.state === "active" ? boldLabel : regularLabel
    }

    Component {
        id: boldLabel
        TextBold {
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            text: root.label_text
            color: "white"
        }
    }

    Component {
        id: regularLabel
        TextRegular {
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            text: root.label_text
            color: root.state === "unavailable" ? "white"
                 : (root.highlighted ? Style.color.highlight_hovered : Style.color.primaryText)
            font.pixelSize: Style.dimen.mediumFont + (root.highlighted ? 1 : 0)
        }
    }
}
