import QtQuick 2.15
import "../../../style"
import "../../widgets"
import "HeaderLogic.js" as Logic

// The main row of the wizard header: logo, the four numbered steps, help.
Rectangle {
    id: root
    property var backEnd: null
    property var screen: null
    readonly property var elements: backEnd && backEnd.header ? backEnd.header.main_header : []
    readonly property bool hidden: backEnd !== null
                                   && (backEnd.run_vyk_state === Logic.CALCULATING
                                       || backEnd.run_vyk_state === Logic.CONNECTING)
    readonly property var widths: [190, 195, 220, 220]
    height: hidden ? 0 : 70
    visible: !hidden
    color: Style.color.tertiaryBackground

    HeaderLogo {
        id: logo
        backEnd: root.backEnd
        anchors.left: parent.left
        height: parent.height
        KeyNavigation.right: steps.count > 0 ? steps.itemAt(0) : help
    }
    Row {
        id: stepRow
        objectName: "stepRow"
        // Centred, but never over the logo in a narrow window.
        x: Math.max(logo.width, (parent.width - width) / 2)
        height: parent.height
        Repeater {
            id: steps
            objectName: "steps"
            model: root.elements
            HeaderElementNumberedText {
                element: modelData
                number: index + 1
                width: root.widths[index] !== undefined ? root.widths[index] : 200
                height: parent.height
                KeyNavigation.left: index === 0 ? logo : steps.itemAt(index - 1)
                KeyNavigation.right: index === steps.count - 1 ? help : steps.itemAt(index + 1)
                TextRegular {
                    objectName: "optional"
                    visible: index === 2 && Qt.locale().name.indexOf("en") === 0
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    anchors.left: parent.left
                    anchors.leftMargin: 38
                    font.pixelSize: Style.dimen.smallFont
                    color: Style.color.secondaryText
                    text: qsTr("(optional)")
                }
            }
        }
    }
    HeaderHelpButton {
        id: help
        objectName: "help"
        anchors.right: parent.right
        height: parent.height
        visible: root.width > 940
        KeyNavigation.left: steps.count > 0 ? steps.itemAt(steps.count - 1) : logo
        onClicked: if (root.screen) root.screen.show_help()
    }
}
