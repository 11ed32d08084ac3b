import QtQuick 2.15
import "../../style"
import "../widgets"

// A number or a position in a list of texts: the formatted label, then the
// slider, bound both ways to the row's value (its index for a string-list
// slider).
Item {
    id: root
    property var modelData
    readonly property bool highlighted: slider.slider.activeFocus || area.containsMouse
    readonly property alias slider: slider

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !!root.modelData && root.modelData.enabled
        hoverEnabled: true
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: slider.slider.forceActiveFocus()
    }

    RowLabel {
        id: label
        objectName: "label"
        width: root.width * 0.52 - x
        highlighted: root.highlighted
        text: (root.modelData && root.modelData.formatted_label) || ""
    }

    Slider {
        id: slider
        anchors.left: label.right
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        focus: true
        sliderModelData: root.modelData
    }
}
