import QtQuick 2.15
import "../../style"
import "../widgets"

// One card of a settings grid: the title, the graph and the rows of a
// QSettingsGraph (`modelData`), with its menu behind the caret.
FocusScope {
    id: root
    property var modelData: (typeof model !== "undefined" && model) ? model.value : null
    property int card_width: typeof cell_width !== "undefined" ? cell_width : 650
    readonly property real size_scale: card_width * 100 / 650
    readonly property bool focused: activeFocus
    readonly property alias graphView: graphView
    readonly property alias list: list
    readonly property alias caret: caret

    width: card_width
    // The title is drawn over the top of the graph, which has none of its own,
    // so it adds no height; the list keeps 5 pixels off the bottom edge.
    height: 5 + graphView.height + (list.visible ? list.height : 0) + 10
    activeFocusOnTab: true

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Style.color.tertiaryBackground
        border.width: 2
        border.color: root.focused ? Style.color.highlight_hovered : color
    }

    Graph {
        id: graphView
        objectName: "graph"
        anchors.top: parent.top
        anchors.topMargin: 5
        width: root.width
        height: 325 * root.size_scale / 100
        show_title: false
        graph: root.modelData ? root.modelData.graph : null
    }

    TextRegular {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.topMargin: 15
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        height: 45
        horizontalAlignment: Text.AlignHCenter
        text: root.modelData && root.modelData.graph ? root.modelData.graph.title : ""
        font.pixelSize: Style.dimen.mediumFont + (root.focused ? 1 : 0)
        color: root.focused ? Style.color.highlight_hovered : Style.color.primaryText
        elide: Text.ElideRight
    }

    SettingsCardList {
        id: list
        objectName: "rows"
        anchors.top: graphView.bottom
        anchors.topMargin: 5
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        size_scale: root.size_scale
        model: root.modelData ? root.modelData.settings : null
        Keys.onPressed: {
            if (event.key === Qt.Key_Menu || event.key === Qt.Key_Alt || event.key === 16) {
                if (caret.visible) caret.invoke()
                event.accepted = true
            }
        }
    }

    CardMenu {
        id: caret
        objectName: "caret"
        anchors.top: parent.top
        anchors.topMargin: 23
        anchors.right: parent.right
        anchors.rightMargin: 10
        card: root
        menu_data: root.modelData ? root.modelData.menu : null
        Keys.onPressed: {
            switch (event.key) {
            case Qt.Key_Up: graphView.panUp(); break
            case Qt.Key_Down: graphView.panDown(); break
            case Qt.Key_Left: graphView.panLeft(); break
            case Qt.Key_Right: graphView.panRight(); break
            default: return
            }
            event.accepted = true
        }
    }
}
