import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "../../style"

// A scrolling grid of cells, each a loader of component_path that sees
// cell_width (and the row's model). As many columns as fit, at least one.
Rectangle {
    id: root
    property var model
    property string component_path
    property int cell_width: 100
    property int grid_padding: 0
    property int grid_spacing: 0
    readonly property int grid_columns: Math.max(1, Math.floor((width - 2 * grid_padding)
                                                                / (cell_width + grid_spacing / 2)))
    property color background_color: Style.color.secondaryBackground
    property bool on_tab_scroll_to_postion: false
    // With a height above 0, a scroll by the user comes to rest on a multiple
    // of it: in a list of rows that high and a view a whole number of rows
    // high, no row shows cut.
    property int snap_height: 0
    // The width the vertical scroll bar takes over the cells' right edge
    // while it shows (0 while it is hidden).
    readonly property int vertical_bar_width: vbar.visible ? vbar.width : 0
    readonly property alias grid: grid
    readonly property alias flickable: flickable
    readonly property alias repeater: repeater
    readonly property alias vertical_bar: vbar

    function snap() {
        if (snap_height <= 0)
            return
        var end = Math.max(0, flickable.contentHeight - flickable.height)
        flickable.contentY = Math.min(end, Math.round(flickable.contentY / snap_height) * snap_height)
    }

    // The cell of the grid that holds `item`, or null.
    function cell_of(item) {
        for (var p = item; p; p = p.parent) {
            if (p.parent === grid)
                return p
        }
        return null
    }

    // Scrolls the least that brings `item` into view: whole when it fits the
    // view, else filling it (its top first when it starts below the view's
    // top). An item in view already stays where it is, so a control clicked
    // in a card does not move away from under the pointer.
    function scroll_into_view(item) {
        var top = item.mapToItem(grid, 0, 0).y
        var bottom = top + item.height
        var y = flickable.contentY
        var fits = item.height <= flickable.height
        var view_bottom = y + flickable.height
        if (fits ? top < y : top > y)
            y = top
        else if (fits ? bottom > view_bottom : bottom < view_bottom)
            y = bottom - flickable.height
        y = Math.max(0, Math.min(y, flickable.contentHeight - flickable.height))
        if (y !== flickable.contentY) {
            console.log("scroll to: " + y)
            flickable.contentY = y
        }
    }

    // The focused item, when the grid holds it and is not wholly in view
    // already: its cell when the cell fits the view, else the item itself. A
    // control clicked in a card that is partly out of view stays where it is.
    function reveal_focus() {
        var item = root.Window.activeFocusItem
        var cell = item ? cell_of(item) : null
        if (!cell)
            return
        var top = item.mapToItem(grid, 0, 0).y
        if (top >= flickable.contentY && top + item.height <= flickable.contentY + flickable.height)
            return
        scroll_into_view(cell.height <= flickable.height ? cell : item)
    }

    color: background_color
    clip: true

    // Tab into a cell, or on within it, brings the focused control into view.
    Connections {
        target: root.on_tab_scroll_to_postion ? root.Window.window : null
        ignoreUnknownSignals: true
        function onActiveFocusItemChanged() { root.reveal_focus() }
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        contentWidth: grid.width
        contentHeight: grid.height
        boundsBehavior: Flickable.StopAtBounds
        onMovementEnded: root.snap()

        ScrollBar.vertical: Scroller {
            id: vbar
            policy: ScrollBar.AlwaysOn
            width: 15
            visible: flickable.contentHeight > flickable.height
            onPressedChanged: if (!pressed) root.snap()
        }
        ScrollBar.horizontal: Scroller {
            policy: ScrollBar.AlwaysOn
            height: 15
            visible: flickable.contentWidth > flickable.width
        }

        Grid {
            id: grid
            columns: root.grid_columns
            padding: root.grid_padding
            spacing: root.grid_spacing

            Repeater {
                id: repeater
                model: root.model

                // The loader is the loaded cell's context object, so the cell
                // reads cell_width, model and index unqualified.
                delegate: Loader {
                    property int cell_width: root.cell_width
                    width: cell_width
                    source: root.component_path
                }
            }
        }
    }
}
