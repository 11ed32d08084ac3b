import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import com.back_end_uri 1.0
import "../../style"

// A slider between a minus and a plus button, bound both ways to a row: its
// index for a STRING_LIST_SLIDER row, else its value. Each side writes only
// a different value, so a change from the model never echoes back.
Item {
    id: root
    property var sliderModelData
    readonly property bool byIndex: !!sliderModelData && sliderModelData.type === PI_TYPE.STRING_LIST_SLIDER
    readonly property real modelValue: !sliderModelData ? 0
                                       : (byIndex ? sliderModelData.index : sliderModelData.value)
    readonly property alias slider: slider

    function write_back() {
        if (!root.sliderModelData)
            return
        if (root.byIndex) {
            var index = Math.round(slider.value)
            if (root.sliderModelData.index !== index)
                root.sliderModelData.index = index
        } else if (root.sliderModelData.value !== slider.value) {
            root.sliderModelData.value = slider.value
        }
    }

    implicitWidth: 300
    implicitHeight: 40
    enabled: !!sliderModelData && sliderModelData.enabled

    component RoundStepButton: MouseArea {
        id: button
        property bool plus: false
        readonly property bool highlighted: containsMouse || activeFocus

        width: 30
        height: 30
        hoverEnabled: true
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Style.color.secondaryBackground
        }
        Rectangle {
            anchors.centerIn: parent
            width: 12
            height: button.highlighted ? 3 : 2
            color: Style.color.primaryText
        }
        Rectangle {
            anchors.centerIn: parent
            visible: button.plus
            width: button.highlighted ? 3 : 2
            height: 12
            color: Style.color.primaryText
        }
    }

    RoundStepButton {
        id: minus
        objectName: "minus"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        onClicked: {
            slider.decrease()
            root.write_back()
        }
    }

    Controls.Slider {
        id: slider
        anchors.left: minus.right
        anchors.right: plus.left
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        from: root.sliderModelData ? root.sliderModelData.min : 0
        to: root.sliderModelData ? root.sliderModelData.max : 1
        stepSize: root.sliderModelData ? root.sliderModelData.step : 0
        snapMode: Controls.Slider.SnapAlways
        wheelEnabled: true
        activeFocusOnTab: true
        hoverEnabled: true
        value: root.modelValue

        onMoved: root.write_back()

        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: slider.availableWidth
            height: 3
            color: slider.enabled ? "lightgrey" : "grey"

            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                color: slider.enabled ? Style.color.highlight_hovered : Style.color.secondaryBackground
            }
        }

        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + slider.availableHeight / 2 - height / 2
            width: 30
            height: 30
            radius: 15
            color: slider.pressed ? "white" : Style.color.tertiaryBackground
            border.color: (slider.activeFocus || slider.hovered) ? Style.color.highlight_hovered : "#bdbebf"
        }
    }

    RoundStepButton {
        id: plus
        objectName: "plus"
        plus: true
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        onClicked: {
            slider.increase()
            root.write_back()
        }
    }
}
