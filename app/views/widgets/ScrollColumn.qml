import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "../../style"

// A column that scrolls when what it holds is taller than the room it has, so
// that every action stays reachable in a low window. The scroll bar shows only
// then, and a child that takes the keyboard focus (Tab) is scrolled into view.
// The children declared inside go into the column; the paddings are the
// column's margins inside the scrolled area; while the scroll bar shows, the
// column ends left of it.
Flickable {
    id: root
    default property alias content: column.data
    property alias spacing: column.spacing
    property real leftPadding: 0
    property real topPadding: 0
    property real rightPadding: 0
    property real bottomPadding: 0
    readonly property bool scrolls: contentHeight > height
    readonly property alias column: column

    // Scrolls the least that brings `item` (a descendant of the column) whole
    // into view; an item taller than the view shows its top.
    function reveal(item) {
        if (!item || !scrolls)
            return
        const top = item.mapToItem(root.contentItem, 0, 0).y
        const bottom = top + item.height
        var y = contentY
        if (bottom > y + height)
            y = bottom - height
        if (top < y)
            y = top
        contentY = Math.max(0, Math.min(y, contentHeight - height))
    }

    function holds(item) {
        for (var p = item; p; p = p.parent) {
            if (p === column)
                return true
        }
        return false
    }

    clip: true
    contentWidth: width
    contentHeight: column.y + column.height + bottomPadding
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.vertical: Scroller {
        id: bar
        objectName: "scroll_bar"
        policy: ScrollBar.AlwaysOn
        width: 10
        visible: root.scrolls
    }

    Connections {
        target: root.Window.window
        ignoreUnknownSignals: true
        function onActiveFocusItemChanged() {
            const item = root.Window.activeFocusItem
            if (item && root.holds(item))
                root.reveal(item)
        }
    }

    Column {
        id: column
        objectName: "scrolled_column"
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding - (root.scrolls ? bar.width + 5 : 0)
    }
}
