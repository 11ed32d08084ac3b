import QtQuick 2.15
import "../../../style"
import "../../widgets"
import "HeaderLogic.js" as Logic

// The plain header: logo, title and help.
Rectangle {
    id: root
    property var backEnd: null
    property var screen: null
    property string title: ""
    height: 70
    color: Style.color.tertiaryBackground

    HeaderLogo {
        id: logo
        backEnd: root.backEnd
        anchors.left: parent.left
        height: parent.height
    }
    TextRegular {
        id: titleText
        anchors.centerIn: parent
        width: parent.width - 2 * logo.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Style.dimen.largeFont
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        text: root.title
    }
    HeaderHelpButton {
        id: help
        objectName: "help"
        anchors.right: parent.right
        height: parent.height
        visible: root.backEnd !== null
                 && Logic.helpVisible(root.backEnd.current_state, root.backEnd.run_vyk_state,
                                      root.backEnd.quick_measure_state, root.backEnd.reset_equalization_state)
        onClicked: if (root.screen) root.screen.show_help()
    }
}
