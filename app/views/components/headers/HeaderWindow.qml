import QtQuick 2.15
import "../../../style"
import "../../widgets"

// The header of the separate windows: title and help.
Rectangle {
    id: root
    property var window: null
    property string title: ""
    height: 70
    color: Style.color.tertiaryBackground

    TextRegular {
        x: 15
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - help.width - 30
        font.pixelSize: Style.dimen.largeFont
        text: root.title
    }
    HeaderHelpButton {
        id: help
        objectName: "help"
        anchors.right: parent.right
        height: parent.height
        onClicked: if (root.window) root.window.show_help()
    }
}
