import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import "../../style"

// A what's-this icon with a tool tip; without a text it takes no space.
MouseArea {
    id: root
    property string tool_tip_text
    readonly property bool highlighted: activeFocus || containsMouse
    property bool opened: false
    readonly property alias tip: tip

    function open() { root.opened = true }
    function close() { root.opened = false }

    visible: tool_tip_text !== ""
    width: visible ? 24 : 0
    height: 24
    activeFocusOnTab: visible
    hoverEnabled: true
    cursorShape: Qt.WhatsThisCursor

    SvgImage {
        id: image
        anchors.fill: parent
        source: "qrc:/imgs/info.svg"
        visible: false
    }

    ColorOverlay {
        anchors.fill: image
        source: image
        color: root.highlighted ? Style.color.highlight_hovered : Style.color.secondaryText
    }

    ToolTip {
        // Shown and hidden by the binding alone: a press elsewhere must not
        // close it behind the binding's back.
        closePolicy: Popup.NoAutoClose
        id: tip
        visible: root.visible && (root.containsMouse || root.opened)
        y: root.height + 10
        width: 340
        contentItem: TextRegular {
            text: root.tool_tip_text
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            font.pixelSize: Style.dimen.smallFont
        }
        background: Rectangle {
            color: Style.color.tertiaryBackground
            border.color: Style.color.secondaryBackground
            radius: 3
        }
    }
}
