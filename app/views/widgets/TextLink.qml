import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../style"

// A clickable text; users define invoke().
MouseArea {
    id: root
    property alias text: label.text
    property string hover_text
    readonly property bool highlighted: activeFocus || containsMouse

    function invoke() {}

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    activeFocusOnTab: true
    hoverEnabled: true
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor

    onClicked: invoke()
    Keys.onPressed: {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            invoke()
            event.accepted = true
        }
    }

    TextRegular {
        id: label
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        color: Style.color.highlight_hovered
        font.underline: root.highlighted
        font.pixelSize: Style.dimen.mediumFont + (root.highlighted ? 1 : 0)
    }

    ToolTip {
        // Shown and hidden by the binding alone: a press elsewhere must not
        // close it behind the binding's back.
        closePolicy: Popup.NoAutoClose
        visible: root.containsMouse && root.hover_text !== ""
        width: 400
        contentItem: TextRegular {
            text: root.hover_text
            wrapMode: Text.WordWrap
            font.pixelSize: Style.dimen.smallFont
        }
    }
}
