import QtQuick 2.15
import "../../../style"

// A sub-row of the wizard header: overlapping arrows, the earlier on top.
Rectangle {
    id: root
    property var elements: []
    height: 45
    color: Style.color.secondaryText

    ListView {
        id: list
        objectName: "arrows"
        anchors.fill: parent
        anchors.margins: 4
        orientation: ListView.Horizontal
        spacing: -30
        interactive: false
        model: root.elements
        delegate: HeaderElementArrow {
            element: modelData
            height: list.height
            z: list.count - index
        }
    }
}
