import QtQuick 2.15
import "../../style"
import "../widgets"

// A switch drawn as a pill over the whole row; a disabled pill is one the
// configuration requires.
Item {
    id: root
    property var modelData
    readonly property bool on: !!modelData && !!modelData.value
    readonly property bool usable: !!modelData && modelData.enabled
    readonly property bool highlighted: activeFocus || area.containsMouse

    function flip() {
        if (root.usable)
            root.modelData.value = !root.modelData.value
    }

    activeFocusOnTab: true
    Keys.onPressed: {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            flip()
            event.accepted = true
        }
    }

    Rectangle {
        objectName: "pill"
        anchors.fill: parent
        anchors.margins: 5
        radius: 5
        color: (root.on || !root.usable) ? Style.color.highlight_hovered : "#f5f5f5"
    }

    RowLabel {
        objectName: "label"
        width: root.width - 40
        text: !root.modelData ? "" : (root.usable ? root.modelData.label : root.modelData.label + qsTr(" (required)"))
        font.pixelSize: Style.dimen.mediumFont + (root.highlighted ? 2 : 0)
        color: root.on ? Style.color.tertiaryBackground : Style.color.primaryText
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.usable
        hoverEnabled: true
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.flip()
    }
}
