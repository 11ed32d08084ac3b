import QtQuick 2.15
import "../../style"
import "../widgets"

// The zoomable grid of cards shared by the graph and room card grids: cells
// 650 x grid zoom / 100 wide (in a grid with less room than 650 between its
// paddings, that room x grid zoom / 100, so that at the default zoom a card
// fits without a sideways scroll), the zoom buttons at the top right, and the
// Plus and Minus keys. The zoom is the back end's, shared by every grid.
FocusScope {
    id: root
    property var settingsModel
    property string component_path
    property var backEnd: typeof back_end_singleton !== "undefined" ? back_end_singleton : null
    readonly property int zoom: backEnd ? backEnd.grid_zoom : 100
    readonly property alias grid: gridView

    function zoomIn() { if (backEnd) backEnd.increase_grid_zoom() }
    function zoomOut() { if (backEnd) backEnd.decrease_grid_zoom() }

    Keys.onPressed: {
        if (event.key === Qt.Key_Plus) {
            zoomIn()
            event.accepted = true
        } else if (event.key === Qt.Key_Minus) {
            zoomOut()
            event.accepted = true
        }
    }

    CustomGridView {
        id: gridView
        objectName: "grid"
        anchors.fill: parent
        model: root.settingsModel
        component_path: root.component_path
        cell_width: Math.max(1, Math.min(650, width - 2 * grid_padding)) * root.zoom / 100
        grid_padding: 30
        grid_spacing: 20
        on_tab_scroll_to_postion: true
    }

    ZoomButton {
        id: zoomInButton
        objectName: "zoomIn"
        anchors.top: parent.top
        anchors.topMargin: 5
        anchors.right: parent.right
        anchors.rightMargin: 25
        state: "zoom_in"
        function invoke() { root.zoomIn() }
    }
    ZoomButton {
        objectName: "zoomOut"
        anchors.top: parent.top
        anchors.topMargin: 5
        anchors.right: zoomInButton.left
        anchors.rightMargin: 5
        state: "zoom_out"
        function invoke() { root.zoomOut() }
    }
}
