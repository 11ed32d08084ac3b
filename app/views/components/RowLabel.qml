import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../style"
import "../widgets"

// The label of a settings row: 20 pixels from the left, vertically centred, at
// most two lines; a pixel larger and blue while the row is highlighted. A label
// that its width shortens (a narrow card, or the larger letters of a
// highlighted row) shows its whole text in a tool tip while its row is
// highlighted.
TextRegular {
    property bool highlighted: false

    x: 20
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    wrapMode: Text.WordWrap
    maximumLineCount: 2
    font.pixelSize: Style.dimen.mediumFont + (highlighted ? 1 : 0)
    color: highlighted ? Style.color.highlight_hovered : Style.color.primaryText

    ToolTip.visible: highlighted && truncated
    ToolTip.delay: 1000
    ToolTip.text: text
}
