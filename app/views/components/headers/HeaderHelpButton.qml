import QtQuick 2.15
import "HeaderLogic.js" as Logic

// The "Help" image button at the right of a header.
Item {
    id: root
    signal clicked()
    width: height * 0.75
    activeFocusOnTab: visible
    Accessible.name: qsTr("Help")

    Image {
        anchors.centerIn: parent
        width: parent.width * ((mouse.containsMouse || root.activeFocus) ? 0.62 : 0.58)
        height: width
        source: "qrc:/imgs/help.svg"
        sourceSize.width: 64
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
    Keys.onPressed: {
        if (Logic.activatedByKey(event.key)) {
            root.clicked()
            event.accepted = true
        }
    }
}
