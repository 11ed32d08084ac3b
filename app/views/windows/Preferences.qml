import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../style"
import "../widgets"
import "../components"

// The preferences popup: the application settings' rows. It is shown while
// the window controller's show_preferences is set; however it closes, the
// back end then writes the settings.
WindowPopup {
    id: root
    objectName: "preferences"
    property var back_end: typeof back_end_singleton !== "undefined" ? back_end_singleton : null
    readonly property var window_controller: back_end ? back_end.window_controller : null
    readonly property bool shown: !!window_controller && window_controller.show_preferences
    readonly property alias list: list
    readonly property alias close_button: close_button

    width: 565
    height: title.height + status.height + list.height + close_button.height + 40
    padding: 0
    closePolicy: Popup.CloseOnEscape

    onShownChanged: shown ? open() : close()
    Component.onCompleted: if (shown) open()
    onOpened: close_button.forceActiveFocus()
    onClosed: {
        if (root.window_controller && root.window_controller.show_preferences)
            root.window_controller.show_preferences = false
        if (root.back_end)
            root.back_end.submit_application_settings()
    }

    Item {
        id: title
        objectName: "title"
        width: parent.width
        height: 60

        TextLight {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Preferences")
            font.pixelSize: Style.dimen.largeFont
        }

        HorizontalDivider {
            anchors.bottom: parent.bottom
            height: 1
        }
    }

    Item {
        id: status
        objectName: "status"
        anchors.top: title.bottom
        width: parent.width
        height: 40

        TextRegular {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Changes will take effect after application restart")
            color: Style.color.secondaryText
            font.pixelSize: Style.dimen.smallFont
        }
    }

    ListViewDynamic {
        id: list
        anchors.top: status.bottom
        width: parent.width
        height: count * Style.dimen.rowHeight
        model: root.back_end ? root.back_end.application_settings : null
    }

    WindowPopupCloseButton {
        id: close_button
        objectName: "close_button"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        focus: true
        close_target: root
    }
}
