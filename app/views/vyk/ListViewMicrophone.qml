import QtQuick 2.15
import "../../style"
import "../widgets"

// The microphones found, as square cards side by side: a click (or Space,
// Return, Enter) selects one.
ListView {
    id: root
    property var screen: null

    orientation: ListView.Horizontal
    spacing: 10
    model: screen ? screen.microphones : null
    activeFocusOnTab: true
    keyNavigationEnabled: true
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    TextBold {
        objectName: "not_found"
        anchors.fill: parent
        visible: root.count === 0
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        text: qsTr("Microphone not found. Please check that an VYK compatible  microphone is connected to your "
                   + "computer using a USB cable and press 'Refresh Mics'.")
    }

    delegate: MouseArea {
        id: card
        readonly property var microphone: model.value
        readonly property bool lit: containsMouse || activeFocus || (root.activeFocus && ListView.isCurrentItem)
        objectName: "microphone_" + index
        width: root.height
        height: root.height
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor

        function select() { if (root.screen) root.screen.on_microphone_selected(index) }
        onClicked: select()
        Keys.onPressed: {
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                select()
                event.accepted = true
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 5
            color: root.screen && index === root.screen.selected_index ? Style.color.highlight_hovered : "transparent"
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.98
            height: parent.height * 0.98
            radius: 5
            color: Style.color.tertiaryBackground

            Image {
                anchors.top: parent.top
                anchors.bottom: label.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 10
                fillMode: Image.PreserveAspectFit
                source: "qrc:/imgs/microphones/" + (card.microphone && card.microphone.image_src !== ""
                                                    ? card.microphone.image_src : "microphone_default.png")
            }
            Rectangle {
                id: label
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                anchors.horizontalCenter: parent.horizontalCenter
                width: 140
                height: 40
                radius: 3
                color: Style.color.highlight_hovered
                TextRegular {
                    anchors.centerIn: parent
                    text: qsTr("Select")
                    color: Style.color.tertiaryBackground
                    font.pixelSize: Style.dimen.mediumFont + (card.lit ? 1 : 0)
                }
            }
        }
    }
}
