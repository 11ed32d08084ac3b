import QtQuick 2.15
import "../../style"
import "../widgets"

// A heading among the settings: only the label, on a darker band.
Rectangle {
    id: root
    property var modelData

    activeFocusOnTab: true
    color: Style.color.secondaryBackground

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !!root.modelData && root.modelData.enabled
        hoverEnabled: true
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    RowLabel {
        objectName: "label"
        width: parent.width - 40
        highlighted: root.activeFocus
        text: (root.modelData && root.modelData.label) || ""
    }

    HorizontalDivider {
        anchors.bottom: parent.bottom
        height: 1
    }
}
