import QtQuick 2.15
import "../../style"
import "../widgets"

// An editable text: the label, then a text field that writes every edit back.
Item {
    id: root
    property var modelData
    property string placeholder: modelData ? modelData.placeholder : ""
    property int max_length: modelData ? modelData.max_length : 32767
    readonly property bool highlighted: field.activeFocus || area.containsMouse
    readonly property alias field: field

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !!root.modelData && root.modelData.enabled
        hoverEnabled: true
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: field.forceActiveFocus()
    }

    RowLabel {
        id: label
        objectName: "label"
        width: root.width * 0.52 - x
        highlighted: root.highlighted
        text: (root.modelData && root.modelData.label) || ""
    }

    TextFieldRegular {
        id: field
        anchors.left: label.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        focus: true
        placeholderText: root.placeholder
        maximumLength: root.max_length
        readOnly: !root.modelData || !root.modelData.enabled
        text: root.modelData ? root.modelData.value : ""
        onTextEdited: {
            if (root.modelData && root.modelData.value !== text)
                root.modelData.value = text
        }
    }
}
