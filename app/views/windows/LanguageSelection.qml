import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "../../style"
import "../widgets"

// The first window of the very first start, before the back end exists: one
// row per language. The labels are the languages' own names and stay
// untranslated, since nobody has chosen a language yet.
ApplicationWindow {
    id: root
    objectName: "language_selection"

    readonly property var screen_model: back_end_first_time.language_selection_screen

    function choose(code) {
        screen_model.on_language_selected(code)
    }

    title: "VYK"
    width: 370
    height: 430
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    color: Style.color.background
    visible: screen_model.visible

    Shortcut {
        sequence: "Esc"
        onActivated: root.close()
    }

    ListView {
        id: list
        objectName: "languages"
        anchors.fill: parent
        anchors.topMargin: 10
        spacing: 10
        currentIndex: -1
        focus: true
        interactive: contentHeight > height
        model: root.screen_model.languages

        delegate: MouseArea {
            id: row
            objectName: "language_" + model.value.language_code
            readonly property bool highlighted: containsMouse || activeFocus
            width: ListView.view.width
            height: 50
            hoverEnabled: true
            activeFocusOnTab: true
            cursorShape: Qt.PointingHandCursor

            onClicked: root.choose(model.value.language_code)
            Keys.onPressed: {
                if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    root.choose(model.value.language_code)
                    event.accepted = true
                }
            }

            Rectangle {
                anchors.fill: parent
                color: row.highlighted ? Style.color.highlight_hovered : Style.color.background
            }

            TextRegular {
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                text: model.value.label
                font.pixelSize: Style.dimen.largeFont
                color: row.highlighted ? Style.color.tertiaryBackground : Style.color.primaryText
            }

            Image {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height - 10
                width: height
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
                source: "../../imgs/flags/" + model.value.image_name
            }
        }
    }
}
