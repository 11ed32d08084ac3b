import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "../../style"

// A combo box over a row's values, its current index bound both ways to the
// row's index; it writes only a different index, so a change from the model
// shows without echoing back.
ComboBox {
    id: root
    property var comboBoxModelData
    readonly property bool highlighted: activeFocus || hovered

    function write_back() {
        if (root.comboBoxModelData && root.comboBoxModelData.index !== root.currentIndex)
            root.comboBoxModelData.index = root.currentIndex
    }

    model: comboBoxModelData ? comboBoxModelData.values : []
    currentIndex: comboBoxModelData ? comboBoxModelData.index : -1
    enabled: !!comboBoxModelData && comboBoxModelData.enabled
    activeFocusOnTab: true
    hoverEnabled: true
    wheelEnabled: true
    implicitHeight: 40

    // Mouse choices, the wheel and Up and Down all end in activated().
    onActivated: write_back()

    background: Rectangle {
        color: Style.color.secondaryBackground
        radius: 3
    }

    contentItem: TextRegular {
        leftPadding: 15
        rightPadding: root.indicator.width + 5
        verticalAlignment: Text.AlignVCenter
        text: root.displayText
        color: !root.enabled ? "grey"
             : (root.highlighted ? Style.color.highlight_hovered : Style.color.primaryText)
        font.pixelSize: Style.dimen.mediumFont + (root.highlighted ? 1 : 0)
    }

    indicator: Canvas {
        id: chevron
        x: root.width - width - 12
        y: (root.height - height) / 2
        width: 12
        height: 8
        readonly property color strokeColor: root.enabled ? Style.color.highlight_hovered : "grey"
        onStrokeColorChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = 2
            ctx.strokeStyle = strokeColor
            ctx.beginPath()
            ctx.moveTo(1, 1)
            ctx.lineTo(width / 2, height - 1)
            ctx.lineTo(width - 1, 1)
            ctx.stroke()
        }
    }

    delegate: ItemDelegate {
        width: root.popup.width - (list.ScrollBar.vertical.visible ? 13 : 0)
        highlighted: root.highlightedIndex === index
        contentItem: TextRegular {
            text: modelData
            color: highlighted ? Style.color.highlight_hovered : Style.color.primaryText
        }
        background: Rectangle {
            color: highlighted ? Style.color.secondaryBackground : Style.color.tertiaryBackground
        }
        property ListView list: ListView.view
    }

    // Just under the box; where the window has no room for it there, just
    // above it; never past the window's edges. The list is at most 400 high
    // and no higher than the larger of the two rooms; a longer one scrolls.
    popup: Popup {
        property real room: 400
        y: root.height
        width: Math.max(root.width, 150)
        margins: 0
        height: Math.min(contentItem.implicitHeight, 400, room)
        padding: 0
        onAboutToShow: {
            const top = root.mapToItem(null, 0, 0).y
            room = Math.max(top, root.Window.height - top - root.height)
        }

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            ScrollBar.vertical: Scroller {
                width: 13
                policy: ScrollBar.AlwaysOn
                visible: parent && parent.contentHeight > parent.height
            }
        }

        background: Rectangle {
            color: Style.color.tertiaryBackground
            border.color: Style.color.secondaryBackground
        }
    }
}
