import QtQuick 2.15
import "../../../style"
import "../../widgets"
import "HeaderLogic.js" as Logic

// A row of pills (speaker profiles or measurements) with its instruction.
Rectangle {
    id: root
    property var elements: []
    property string instruction: ""
    height: 45
    color: Style.color.background

    TextRegular {
        id: label
        x: 35
        width: 205
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: Style.dimen.mediumFont
        text: root.instruction
    }
    ListView {
        id: list
        objectName: "pills"
        anchors.left: label.right
        anchors.right: parent.right
        anchors.rightMargin: 35
        anchors.verticalCenter: parent.verticalCenter
        height: root.height * 0.73
        orientation: ListView.Horizontal
        spacing: 10
        interactive: false
        model: root.elements
        delegate: HeaderElementPill {
            element: modelData
            height: list.height
            width: Logic.pillWidth(list.width, list.count, list.spacing)
        }
    }
}
