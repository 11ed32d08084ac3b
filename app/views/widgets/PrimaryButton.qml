import QtQuick 2.15
import "../../style"

// The view of a push button's model (a qbutton, or any object with enabled,
// visible, loading, text and invoke_action()).
MouseArea {
    id: root
    property var model
    readonly property bool highlighted: activeFocus || containsMouse
    readonly property bool loading: !!model && model.loading
    // The width that shows the text on one line, also in the larger font of a
    // highlighted button: a row of buttons may give each this much.
    readonly property real fit_width: Math.ceil(metrics.advanceWidth) + label.anchors.leftMargin
                                      + label.anchors.rightMargin + 2

    function activate() {
        if (root.enabled && root.model)
            root.model.invoke_action()
    }

    width: 140
    height: 40
    enabled: !!model && model.enabled
    visible: !!model && model.visible
    activeFocusOnTab: true
    hoverEnabled: enabled
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor

    onClicked: activate()
    Keys.onPressed: {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            activate()
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 3
        color: root.enabled ? Style.color.highlight_hovered
                            : (root.highlighted ? Style.color.active_disabled : Style.color.disabled)
    }

    TextRegular {
        id: label
        objectName: "label"
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.model ? root.model.text : ""
        color: root.enabled ? Style.color.tertiaryBackground : "#777777"
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        font.pixelSize: Style.dimen.mediumFont + (root.highlighted ? 1 : 0)
        visible: !root.loading
    }

    TextMetrics {
        id: metrics
        font.family: label.font.family
        font.styleName: label.font.styleName
        font.weight: label.font.weight
        font.pixelSize: Style.dimen.mediumFont + 1
        text: label.text
    }

    LoadingIndicator {
        id: spinner
        objectName: "spinner"
        anchors.centerIn: parent
        height: root.height * 0.7
        width: height
        visible: root.loading
    }
}
