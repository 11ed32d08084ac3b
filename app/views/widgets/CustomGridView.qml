import QtQuick 2.15
import QtQuick.Controls 2.15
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
    readonly property alias grid: grid
    readonly property alias flickable: flickable
    readonly property alias repeater: repeater

    function snap() {
        if (snap_height <= 0)
            return
        var end = Math.max(0, flickable.contentHeight - flickable.height)
        flickable.contentY = Math.min(end, Math.round(flickable.contentY / snap_height) * snap_height)
    }

    function scroll_into_view(cell) {
        var top = cell.mapToItem(grid, 0, 0).y
        var bottom = top + cell.height
        if (top < flickable.contentY) {
            console.log("scroll to: " + top)
            flickable.contentY = top
        } else if (bottom > flickable.contentY + flickable.height) {
            console.log("scroll to: " + (bottom - flickable.height))
            flickable.contentY = bottom - flickable.height
        }
    }

    color: background_color
    clip: true

    Flickable {
        id: flickable
        anchors.fill: parent
        contentWidth: grid.width
        contentHeight: grid.height
        boundsBehavior: Flickable.StopAtBounds
        onMovementEnded: root.snap()

        ScrollBar.vertical: Scroller {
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
                    onActiveFocusChanged: {
                        if (activeFocus && root.on_tab_scroll_to_postion)
                            root.scroll_into_view(this)
                    }
                }
            }
        }
    }
}
