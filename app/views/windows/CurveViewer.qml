import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../style"
import "../widgets"
import "../components"
import "../components/headers"

// Any curve of the open project, per speaker profile and speaker: the option
// rows on the left, the graph on the right, the legend and Done below. It
// shows while the window's `shown` is set; closing it by any means, or its
// end while shown, resets the viewer.
WindowPopup {
    id: root
    objectName: "curve_viewer"
    property var back_end: typeof back_end_singleton !== "undefined" ? back_end_singleton : null
    property var window: back_end && back_end.window_controller ? back_end.window_controller.window_curve_viewer
                                                                : null
    readonly property bool shown: !!window && window.shown
    readonly property alias rows: rows
    readonly property alias graph: graph
    readonly property alias doneButton: doneButton

    padding: 0
    closePolicy: Popup.CloseOnEscape

    onShownChanged: shown ? open() : close()
    Component.onCompleted: if (shown) open()
    onOpened: doneButton.forceActiveFocus()
    onClosed: if (root.window) root.window.hide()
    // Its host may end it without closing it first.
    Component.onDestruction: if (root.window && root.window.shown) root.window.hide()

    // A popup is no item and takes no key handlers: the keys its controls
    // leave unused reach this one.
    Item {
        id: content
        objectName: "content"
        anchors.fill: parent
        focus: true

        // Arrow keys pan the graph.
        Keys.onUpPressed: graph.panUp()
        Keys.onDownPressed: graph.panDown()
        Keys.onLeftPressed: graph.panLeft()
        Keys.onRightPressed: graph.panRight()

        // The title and the window's help.
        HeaderWindow {
            id: title
            objectName: "title"
            width: parent.width
            title: qsTr("Curve Viewer")
            window: root.window
        }

        SplitView {
            id: split
            anchors.top: title.bottom
            anchors.bottom: footer.top
            width: parent.width
            orientation: Qt.Horizontal
            handle: Rectangle {
                implicitWidth: 4
                color: Style.color.tertiaryBackground
            }

            // The rows' pane shows whole rows only: the list is as high as the
            // rows that fit, and a scrolled list comes to rest on a row's edge.
            Rectangle {
                id: rows_pane
                objectName: "rows_pane"
                SplitView.minimumWidth: 200
                SplitView.preferredWidth: 390
                color: rows.background_color

                // Scrolls itself, so a row reached by Tab comes into view.
                ListViewDynamic {
                    id: rows
                    objectName: "rows"
                    width: parent.width
                    height: Math.max(1, Math.floor(parent.height / Style.dimen.rowHeight)) * Style.dimen.rowHeight
                    snap_height: Style.dimen.rowHeight
                    on_tab_scroll_to_postion: true
                    model: root.window ? root.window.curve_viewer_settings : null
                }
            }

            Graph {
                id: graph
                objectName: "graph"
                SplitView.minimumWidth: 200
                SplitView.preferredWidth: 390
                SplitView.fillWidth: true
                show_title: true
                user_control: false
                graph: root.window ? root.window.graph : null
            }
        }

        Rectangle {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: Style.dimen.footerHeight
            color: Style.color.background

            HorizontalDivider { anchors.top: parent.top }

            GraphLegend {
                objectName: "legend"
                anchors.left: parent.left
                anchors.right: doneButton.left
                anchors.verticalCenter: parent.verticalCenter
                legend_model: root.window ? root.window.legend : null
                background_color: footer.color
            }

            PrimaryButton {
                id: doneButton
                objectName: "done"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: 10
                anchors.bottomMargin: 10
                model: root.window ? root.window.done_button : null
            }
        }
    }
}
