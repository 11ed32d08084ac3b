import QtQuick 2.15
import QtQuick.Controls 2.15
import com.back_end_uri 1.0
import "../../style"

// The view of the application's one prompt. It never closes by itself: only a
// click on one of its buttons ends it, through the prompt's model.
Popup {
    id: root
    property QPROMPT model

    parent: Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    visible: !!model && model.active

    onOpened: primary.forceActiveFocus()

    background: Rectangle {
        color: Style.color.background
    }

    contentItem: Rectangle {
        // Wider when the buttons' texts ask for it: their widths, with the
        // spacing and the margins, taken as soon as the texts are known (the
        // row lays itself out only before a frame is drawn).
        implicitWidth: Math.max(400, 10 + (tertiary.model && tertiary.model.visible ? tertiary.width + 10 : 0)
                                         + (secondary.model && secondary.model.visible ? secondary.width + 10 : 0)
                                         + primary.width + 10)
        implicitHeight: Style.dimen.rowHeight + message.height + Style.dimen.rowHeight + 25
        radius: 3
        color: Style.color.background

        Item {
            id: header
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: Style.dimen.rowHeight

            TextBold {
                objectName: "title"
                anchors.left: parent.left
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                // Texts may carry what a server or a file said: never markup.
                textFormat: Text.PlainText
                text: root.model ? root.model.title : ""
            }

            HorizontalDivider {
                anchors.bottom: parent.bottom
                height: 1
            }
        }

        TextRegular {
            id: message
            objectName: "message"
            anchors.top: header.bottom
            anchors.topMargin: 10
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 10
            // A folder's path is one long word: it breaks where it must.
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            textFormat: Text.PlainText
            text: root.model ? root.model.message : ""
        }

        // Each button as wide as its text on one line, 120 at the least; past
        // 250 its text takes two lines.
        Row {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 10
            spacing: 10

            PrimaryButton {
                id: tertiary
                objectName: "tertiary"
                width: Math.min(250, Math.max(120, fit_width))
                model: root.model ? root.model.tertiary_button : null
            }
            PrimaryButton {
                id: secondary
                objectName: "secondary"
                width: Math.min(250, Math.max(120, fit_width))
                model: root.model ? root.model.secondary_button : null
            }
            PrimaryButton {
                id: primary
                objectName: "primary"
                width: Math.min(250, Math.max(120, fit_width))
                focus: true
                model: root.model ? root.model.primary_button : null
            }
        }
    }
}
