import QtQuick 2.15
import "../widgets"

// The caret at a card's top right and the menu it opens; hidden when the card
// has no menu entries.
CaretButton {
    id: root
    property var menu_data
    property Item card
    readonly property alias popup: popup

    function invoke() { popup.open() }

    visible: !!menu_data && menu_data.count > 0

    PopupList {
        id: popup
        menu_data: root.menu_data
        parent: root.card
        x: root.card ? root.card.width - width : 0
        y: 0
    }
}
