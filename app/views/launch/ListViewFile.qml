import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../style"
import "../widgets"

// The recent project files: a click (or Space, Return, Enter) opens one,
// Delete or the row's X removes it from the list (the back end asks whether
// the file goes too).
ListView {
    id: root
    property var back_end: typeof back_end_singleton !== "undefined" ? back_end_singleton : null
    property var launch_screen: back_end ? back_end.launch_screen : null

    function stamp(entry) {
        return Qt.formatDateTime(entry.date_time, "(yy/MM/dd hh:mm:ss)")
    }

    model: launch_screen ? launch_screen.recent_file_list : null
    clip: true
    activeFocusOnTab: true
    keyNavigationEnabled: true
    boundsBehavior: Flickable.StopAtBounds

    delegate: MouseArea {
        id: row
        readonly property var entry: model.value
        readonly property bool lit: (containsMouse || activeFocus || (root.activeFocus && ListView.isCurrentItem))
                                    && !remove.containsMouse
        // Both lines end clear of the remove control.
        readonly property real line_width: Math.max(0, remove.x - 10 - 20)
        objectName: "recent_" + index
        width: root.width
        height: 50
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor

        function open() { if (root.back_end && entry) root.back_end.go_to_open_file(entry.file_path) }
        function forget() { if (root.back_end && entry) root.back_end.go_remove_recent_file(entry.file_path) }

        onClicked: open()

        Rectangle {
            anchors.fill: parent
            color: row.lit ? Style.color.highlight_hovered : "transparent"
        }
        // The name has the first line to itself; the time leads the second,
        // before the path.
        TextBold {
            objectName: "recent_file_name"
            x: 20
            y: 7
            width: Math.min(implicitWidth, row.line_width)
            elide: Text.ElideRight
            text: row.entry ? row.entry.file_name : ""
            color: row.lit ? Style.color.tertiaryBackground : Style.color.primaryText
        }
        Row {
            x: 20
            y: 27
            width: row.line_width
            spacing: blank.advanceWidth(" ")
            FontMetrics {
                id: blank
                font: time.font
            }
            TextRegular {
                id: time
                objectName: "recent_file_time"
                width: Math.min(implicitWidth, parent.width)
                text: row.entry ? root.stamp(row.entry) : ""
                font.pixelSize: Style.dimen.xSmallFont
                color: row.lit ? Style.color.tertiaryBackground : Style.color.secondaryText
            }
            TextRegular {
                objectName: "recent_file_path"
                width: Math.max(0, parent.width - time.width - parent.spacing)
                elide: Text.ElideMiddle
                text: row.entry ? row.entry.file_path : ""
                font.pixelSize: Style.dimen.xSmallFont
                color: row.lit ? Style.color.tertiaryBackground : Style.color.secondaryText
            }
        }
        MouseArea {
            id: remove
            objectName: "remove"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            visible: row.containsMouse || row.activeFocus || containsMouse
                     || (root.activeFocus && row.ListView.isCurrentItem)
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: row.forget()
            Rectangle {
                anchors.fill: parent
                color: remove.containsMouse ? Style.color.emphasis : "transparent"
            }
            TextBold {
                anchors.centerIn: parent
                text: "X"
                color: Style.color.tertiaryBackground
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Style.color.secondaryBackground
        }
        ToolTip.visible: containsMouse
        ToolTip.delay: 2000
        ToolTip.timeout: 12000
        ToolTip.text: row.entry ? row.entry.file_name + "\n" + row.entry.file_path + "\n" + root.stamp(row.entry) : ""
    }

    Keys.onPressed: {
        const item = currentItem
        if (!item) return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            item.open()
            event.accepted = true
        } else if (event.key === Qt.Key_Delete) {
            item.forget()
            event.accepted = true
        }
    }

    TextRegular {
        objectName: "empty"
        parent: root
        x: 10
        y: 5
        visible: root.count === 0
        text: qsTr("No recent files")
        color: Style.color.secondaryText
        font.pixelSize: Style.dimen.xSmallFont
    }
}
