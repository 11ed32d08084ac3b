import QtQuick 2.15
import "../../../style"
import "../../widgets"
import "HeaderLogic.js" as Logic

// The main row of the wizard header: logo, the four numbered steps, help
// (at every window width: the steps make room for it).
Rectangle {
    id: root
    property var backEnd: null
    property var screen: null
    readonly property var elements: backEnd && backEnd.header ? backEnd.header.main_header : []
    readonly property bool hidden: backEnd !== null
                                   && (backEnd.run_vyk_state === Logic.CALCULATING
                                       || backEnd.run_vyk_state === Logic.CONNECTING)
    readonly property var widths: [190, 195, 220, 220]
    function step_width(index) { return widths[index] !== undefined ? widths[index] : 200 }
    // In a window too narrow for them, the steps share the room between the
    // logo and the help in the same proportions; their labels wrap.
    readonly property real step_scale: {
        var total = 0
        for (var i = 0; i < elements.length; ++i)
            total += step_width(i)
        const room = width - logo.width - help.width
        return total > 0 ? Math.max(0, Math.min(1, room / total)) : 1
    }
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
                width: Math.floor(root.step_width(index) * root.step_scale)
                height: parent.height
                // Under the label, which may take two lines; in every language.
                note: index === 2 ? qsTr("(optional)") : ""
                KeyNavigation.left: index === 0 ? logo : steps.itemAt(index - 1)
                KeyNavigation.right: index === steps.count - 1 ? help : steps.itemAt(index + 1)
            }
        }
    }
    HeaderHelpButton {
        id: help
        objectName: "help"
        anchors.right: parent.right
        height: parent.height
        KeyNavigation.left: steps.count > 0 ? steps.itemAt(steps.count - 1) : logo
        onClicked: if (root.screen) root.screen.show_help()
    }
}
