import QtQuick 2.15
import QtGraphicalEffects 1.15
import "../../style"

// A picture with a caption below; users define invoke().
MouseArea {
    id: root
    property string title
    property string img_src
    readonly property bool highlighted: activeFocus || containsMouse
    readonly property color captionColor: state === "active" ? Style.color.tertiaryBackground
                                                             : Style.color.secondaryText

    function invoke() {}

    width: caption.implicitWidth + 20
    height: 60
    activeFocusOnTab: true
    hoverEnabled: true
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    state: highlighted ? "active" : "completed"
    states: [
        State { name: "active" },
        State { name: "completed" }
    ]

    onClicked: invoke()
    Keys.onPressed: {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            invoke()
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        color: root.state === "active" ? Style.color.highlight_hovered : Style.color.background
    }

    SvgImage {
        id: image
        anchors.top: parent.top
        anchors.topMargin: 5
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width
        height: root.height / 2 - 5
        source: root.img_src
        visible: false
    }

    ColorOverlay {
        anchors.fill: image
        source: image
        color: root.captionColor
    }

    TextRegular {
        id: caption
        anchors.top: image.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        verticalAlignment: Text.AlignVCenter
        text: root.title
        color: root.captionColor
        font.pixelSize: Style.dimen.xSmallFont
    }
}
