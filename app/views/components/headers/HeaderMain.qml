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
    // The circle and the label's margins of a step (HeaderElementNumberedText).
    readonly property int step_inset: 30 + 8 + 6
    // The least a step takes: its label on the two lines it may take, at the
    // size of the current step, broken between the words where the longer
    // line is shortest, so that the label shows whole.
    function step_least(index) {
        const words = elements[index] ? elements[index].text.split(/\s+/) : []
        var least = current_label.advanceWidth(words.join(" "))
        for (var cut = 1; cut < words.length; ++cut) {
            least = Math.min(least, Math.max(current_label.advanceWidth(words.slice(0, cut).join(" ")),
                                             current_label.advanceWidth(words.slice(cut).join(" "))))
        }
        return step_inset + Math.ceil(least) + 1
    }
    FontMetrics {
        id: current_label
        font.family: Style.fontFamily
        font.styleName: "Regular"
        font.weight: Font.Normal
        font.pixelSize: 16
    }
    // In a window too narrow for them, each step keeps its least and the
    // room left is shared in proportion to what each would take beyond it;
    // their labels wrap.
    readonly property var step_widths: {
        var least = []
        var beyond = []
        var least_total = 0
        var beyond_total = 0
        for (var i = 0; i < elements.length; ++i) {
            least.push(step_least(i))
            beyond.push(Math.max(0, step_width(i) - least[i]))
            least_total += least[i]
            beyond_total += beyond[i]
        }
        const room = width - logo.width - help.width - least_total
        const share = beyond_total > 0 ? Math.max(0, Math.min(1, room / beyond_total)) : 0
        var widths = []
        for (var j = 0; j < elements.length; ++j)
            widths.push(Math.floor(least[j] + beyond[j] * share))
        return widths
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
                width: root.step_widths[index] !== undefined ? root.step_widths[index] : 0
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
