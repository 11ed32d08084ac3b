import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../style"

// A small menu over a list of menu entries (qmenu_item rows under the role
// "value"); choosing an entry runs its action and closes the menu.
Popup {
    id: root
    property var menu_data
    readonly property alias list: list

    function choose(entry) {
        if (entry)
            entry.invoke_action()
        root.close()
    }

    width: 170
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onOpened: {
        list.currentIndex = 0
        list.forceActiveFocus()
    }

    background: Rectangle {
        color: Style.color.background
        radius: 5
    }

    contentItem: ListView {
        id: list
        implicitHeight: contentHeight
        model: root.menu_data
        clip: true
        focus: true
        keyNavigationEnabled: false

        Keys.onPressed: {
            switch (event.key) {
            case Qt.Key_Return:
            case Qt.Key_Enter:
            case Qt.Key_Space:
                if (list.currentItem)
                    root.choose(list.currentItem.entry)
                break
            case Qt.Key_Tab:
            case Qt.Key_Down:
                list.incrementCurrentIndex()
                break
            case Qt.Key_Backtab:
            case Qt.Key_Up:
                list.decrementCurrentIndex()
                break
            default:
                return
            }
            event.accepted = true
        }

        delegate: MouseArea {
            id: row
            readonly property var entry: model.value
            readonly property bool highlighted: containsMouse || (list.activeFocus && ListView.isCurrentItem)

            width: list.width
            height: Style.dimen.rowHeight
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: root.choose(row.entry)

            TextRegular {
                anchors.fill: parent
                anchors.margins: 10
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                text: row.entry ? row.entry.text : ""
                color: row.highlighted ? Style.color.highlight_hovered : Style.color.primaryText
                font.pixelSize: Style.dimen.smallFont + (row.highlighted ? 1 : 0)
            }

            HorizontalDivider {
                anchors.bottom: parent.bottom
                height: 1
                visible: index < list.count - 1
            }
        }
    }
}
