import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../style"
import "../widgets"

// The licences of the libraries the program uses.
WindowPopup {
    id: root
    objectName: "license"
    property var back_end: null
    readonly property var window_controller: back_end ? back_end.window_controller : null
    readonly property bool shown: !!window_controller && window_controller.show_license_window

    width: Math.min(700, parent ? parent.width - 40 : 700)
    height: Math.min(600, parent ? parent.height - 40 : 600)
    padding: 20
    closePolicy: Popup.CloseOnEscape

    onShownChanged: shown ? open() : close()
    onClosed: if (window_controller && window_controller.show_license_window) window_controller.show_license_window = false

    TextLight {
        id: heading
        text: qsTr("Third-party licenses")
        font.pixelSize: Style.dimen.largeFont
    }

    ScrollView {
        anchors.fill: parent
        anchors.topMargin: heading.height + 12
        anchors.bottomMargin: close_button.height + 10
        clip: true
        TextRegular {
            width: root.availableWidth
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            font.pixelSize: Style.dimen.smallFont
            text: root.window_controller ? root.window_controller.license_text : ""
        }
    }
    WindowPopupCloseButton {
        id: close_button
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        close_target: root
    }
}
