import QtQuick 2.15
import "../../style"
import "../widgets"

// A switch: the label, the toggle on the right and, with a tool tip, the info
// icon at the far right.
Item {
    id: root
    property var modelData
    readonly property bool highlighted: toggle.activeFocus || area.containsMouse
    readonly property alias toggle: toggle
    readonly property alias info: info

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !!root.modelData && root.modelData.enabled
        hoverEnabled: true
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: toggle.flip()
    }

    RowLabel {
        objectName: "label"
        width: root.width * 0.72 - x
        highlighted: root.highlighted
        text: (root.modelData && root.modelData.label) || ""
    }

    ToggleSwitch {
        id: toggle
        anchors.right: info.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        focus: true
        toggleSwitchModelData: root.modelData
    }

    Info {
        id: info
        anchors.right: parent.right
        anchors.rightMargin: visible ? 10 : 0
        anchors.verticalCenter: parent.verticalCenter
        tool_tip_text: (root.modelData && root.modelData.tool_tip) || ""
        Keys.onPressed: {
            if (event.key === Qt.Key_I)
                open()
            else
                close()
        }
    }
}
