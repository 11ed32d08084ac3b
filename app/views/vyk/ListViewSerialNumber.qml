import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../style"
import "../widgets"

// The stored calibration files by serial number: a click (or Space, Return,
// Enter) uses one, Delete or the row's X removes it.
ListView {
    id: root
    property var screen: null

    model: screen ? screen.serial_numbers : null
    clip: true
    activeFocusOnTab: true
    keyNavigationEnabled: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

    TextRegular {
        objectName: "empty"
        x: 30
        y: 10
        visible: root.count === 0
        text: qsTr("No serial numbers found. Try and submit a serial number below.")
        color: Style.color.secondaryText
        font.pixelSize: Style.dimen.smallFont
    }

    delegate: MouseArea {
        id: row
        readonly property var serial: model.value
        readonly property bool lit: (containsMouse || activeFocus || (root.activeFocus && ListView.isCurrentItem))
                                    && !remove.containsMouse
        objectName: "serial_" + index
        width: root.width
        height: 50
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor

        function use() { if (root.screen && serial) root.screen.on_serial_number_selected(serial.name) }
        function forget() { if (root.screen && serial) root.screen.on_delete_serial_number(serial.name) }

        onClicked: use()
        Keys.onPressed: {
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                use()
                event.accepted = true
            } else if (event.key === Qt.Key_Delete) {
                forget()
                event.accepted = true
            }
        }

        Rectangle {
            anchors.fill: parent
            color: row.lit ? Style.color.highlight_hovered : "transparent"
        }
        TextRegular {
            x: 30
            anchors.verticalCenter: parent.verticalCenter
            text: row.serial ? row.serial.name : ""
            color: row.lit ? Style.color.tertiaryBackground : Style.color.primaryText
        }
        MouseArea {
            id: remove
            objectName: "remove"
            anchors.right: parent.right
            anchors.rightMargin: 15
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
            color: Style.color.tertiaryText
        }
    }
}
