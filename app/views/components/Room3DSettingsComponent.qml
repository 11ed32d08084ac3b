import QtQuick 2.15
import "../../style"
import "../widgets"

// One room card: the title, the room drawing of a qsettings_room_3d
// (`modelData`) on its panel, and the card's rows, with its menu behind the caret.
FocusScope {
    id: root
    property var modelData: (typeof model !== "undefined" && model) ? model.value : null
    property int card_width: typeof cell_width !== "undefined" ? cell_width : 650
    readonly property real size_scale: card_width * 100 / 650
    readonly property bool focused: activeFocus
    readonly property alias room: room
    readonly property alias list: list
    readonly property alias caret: caret

    width: card_width
    height: title.height + panel.height + (list.visible ? list.height : 0) + 10
    activeFocusOnTab: true

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Style.color.tertiaryBackground
        border.width: 2
        border.color: root.focused ? Style.color.highlight_hovered : color
    }

    TextRegular {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        height: 45
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.modelData ? root.modelData.title : ""
        font.pixelSize: Style.dimen.mediumFont + (root.focused ? 1 : 0)
        color: root.focused ? Style.color.highlight_hovered : Style.color.primaryText
        elide: Text.ElideRight
    }

    Rectangle {
        id: panel
        anchors.top: title.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        height: 325 * root.size_scale / 100
        color: Style.color.secondaryBackground

        Room3D {
            id: room
            objectName: "room"
            anchors.centerIn: parent
            width: parent.width * 3 / 4
            height: parent.height
            room_3d: root.modelData ? root.modelData.room : null
        }
    }

    SettingsCardList {
        id: list
        objectName: "rows"
        anchors.top: panel.bottom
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
        anchors.topMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        card: root
        menu_data: root.modelData ? root.modelData.menu : null
    }
}
