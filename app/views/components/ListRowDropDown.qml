import QtQuick 2.15
import "../../style"
import "../widgets"

// A choice among texts: the label, the drop-down bound both ways to the row's
// index and, with a tool tip, the info icon.
Item {
    id: root
    property var modelData
    readonly property bool highlighted: drop.activeFocus || area.containsMouse
    readonly property alias drop: drop
    readonly property alias info: info

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !!root.modelData && root.modelData.enabled
        hoverEnabled: true
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: drop.forceActiveFocus()
    }

    RowLabel {
        id: label
        objectName: "label"
        width: root.width * 0.4 - x
        highlighted: root.highlighted
        text: (root.modelData && root.modelData.label) || ""
    }

    DropDown {
        id: drop
        anchors.left: label.right
        anchors.leftMargin: 10
        anchors.right: info.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        height: 40
        focus: true
        comboBoxModelData: root.modelData
    }

    Info {
        id: info
        anchors.right: parent.right
        anchors.rightMargin: visible ? 10 : 0
        anchors.verticalCenter: parent.verticalCenter
        tool_tip_text: (root.modelData && root.modelData.tool_tip) || ""
        Keys.onPressed: {
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                    || event.key === Qt.Key_Escape) {
                close()
                drop.forceActiveFocus()
                event.accepted = true
            } else if (event.key === Qt.Key_I) {
                open()
            } else {
                close()
            }
        }
    }
}
