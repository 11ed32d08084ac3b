import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../style"
import "../widgets"

// The About popup: the program's and the library's versions, and the way to
// the licences of the libraries the program uses.
WindowPopup {
    id: root
    objectName: "about"
    property var back_end: null
    readonly property var window_controller: back_end ? back_end.window_controller : null
    readonly property bool shown: !!window_controller && window_controller.show_about_window

    width: 420
    padding: 20
    closePolicy: Popup.CloseOnEscape

    onShownChanged: shown ? open() : close()
    onClosed: if (window_controller && window_controller.show_about_window) window_controller.show_about_window = false

    Column {
        width: parent.width
        spacing: 12

        SvgImage {
            source: "../../imgs/vyk_solvane.svg"
            width: 160
            height: 40
        }
        TextRegular {
            text: qsTr("Version: %1").arg(root.back_end ? root.back_end.get_application_version() : "")
        }
        TextRegular {
            text: qsTr("Library Version: %1").arg(root.back_end ? root.back_end.get_library_version() : "")
        }
        TextLink {
            objectName: "license_link"
            text: qsTr("Third-party licenses")
            function invoke() {
                if (root.window_controller)
                    root.window_controller.show_license_window = true
            }
        }
        WindowPopupCloseButton {
            anchors.right: parent.right
            close_target: root
        }
    }
}
