import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import Qt.labs.platform 1.1 as Platform
import "../../style"
import "../widgets"
import "../components/headers"

// The microphone step: the microphones found, and for the individually
// calibrated kind its calibration file (stored, downloaded or from disk).
FocusScope {
    id: root
    property var current_screen: (typeof controller !== "undefined" && controller) ? controller.microphone_selection_screen : null
    readonly property bool needs_calibration: !!current_screen && current_screen.needs_calibration_file
    readonly property alias serial_field: serial_field
    readonly property alias download_button: download_button
    readonly property alias refresh: refresh
    readonly property alias browse_button: browse_button
    readonly property alias file_dialog: file_dialog

    function submit() {
        if (download_button.enabled && root.current_screen)
            root.current_screen.on_submit_serial_number(serial_field.text)
    }

    Rectangle {
        anchors.fill: parent
        color: Style.color.background
    }

    Header {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        screen: root.current_screen
        title: qsTr("Microphone Selection")
    }

    Rectangle {
        id: heading
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: Style.dimen.rowHeight
        color: Style.color.secondaryBackground

        TextRegular {
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Select a microphone")
        }
        MouseArea {
            id: refresh
            objectName: "refresh"
            readonly property bool lit: containsMouse || activeFocus
            readonly property color tint: lit ? Style.color.highlight_hovered : Style.color.highlight
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: refresh_row.width
            height: parent.height
            hoverEnabled: true
            activeFocusOnTab: true
            cursorShape: Qt.PointingHandCursor
            focus: microphones.count === 0

            function press() {
                serial_field.text = ""
                if (root.current_screen) root.current_screen.on_refresh_microphone_list()
            }
            onClicked: press()
            Keys.onPressed: {
                if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    press()
                    event.accepted = true
                }
            }
            Row {
                id: refresh_row
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Item {
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    Image {
                        id: refresh_icon
                        anchors.fill: parent
                        source: "../../imgs/refresh.svg"
                        sourceSize: Qt.size(20, 20)
                        visible: false
                    }
                    ColorOverlay {
                        anchors.fill: refresh_icon
                        source: refresh_icon
                        color: refresh.tint
                    }
                }
                TextRegular {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Refresh Mics")
                    color: refresh.tint
                    font.pixelSize: Style.dimen.mediumFont + (refresh.lit ? 1 : 0)
                }
            }
        }
    }

    ListViewMicrophone {
        id: microphones
        objectName: "microphones"
        screen: root.current_screen
        // A pick while the list is built or a microphone opens would be lost.
        enabled: !root.current_screen || !root.current_screen.busy
        anchors.top: heading.bottom
        anchors.bottom: panel.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 30 + 10
        anchors.rightMargin: 30 + 10
        anchors.topMargin: 10
        anchors.bottomMargin: 10
    }

    Item {
        id: panel
        objectName: "calibration_panel"
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: root.needs_calibration ? 150 : 0
        visible: root.needs_calibration

        TextRegular {
            id: panel_label
            x: 30
            height: 30
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Select a serial number that matches the serial number found on the microphone")
        }
        ListViewSerialNumber {
            objectName: "serial_numbers"
            screen: root.current_screen
            enabled: !root.current_screen || !root.current_screen.busy
            anchors.top: panel_label.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
        }
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        // 90 high while the note takes one line; a longer note wraps and the
        // footer grows with it.
        height: root.needs_calibration ? entry.y + entry.height + 10 : Style.dimen.rowHeight
        color: Style.color.secondaryBackground

        HorizontalDivider { anchors.top: parent.top }

        TextRegular {
            id: note
            objectName: "calibration_note"
            x: 20
            y: 15
            width: parent.width - 40
            visible: root.needs_calibration
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            text: qsTr("If VYK does not display the serial number of your VYK compatible microphone, enter it below "
                       + "to download your calibration file or browse for an existing calibration file (%1).")
                  .arg("*.cal")
            color: Style.color.secondaryText
        }
        Row {
            id: entry
            objectName: "calibration_entry"
            x: 30
            y: Math.max(40, note.y + note.height + 8)
            height: 40
            spacing: 10
            visible: root.needs_calibration

            TextFieldRegular {
                id: serial_field
                objectName: "serial_field"
                // Narrower in a narrow window, so that the link stays in it.
                width: Math.max(120, Math.min(330, footer.width - entry.x - 20 - download_button.width
                                                   - browse_button.width - web_download.width - 3 * entry.spacing))
                height: 40
                placeholderText: qsTr("Enter a 6 digit serial number")
                maximumLength: 6
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,6}/ }
                onAccepted: if (text.length === 6) root.submit()
            }
            PrimaryButton {
                id: download_button
                objectName: "download"
                model: root.current_screen ? root.current_screen.submit_button : null
                enabled: serial_field.text.length === 6 && !!model && model.enabled
            }
            PrimaryButton {
                id: browse_button
                objectName: "browse"
                width: 240
                model: root.current_screen ? root.current_screen.submit_file_button : null
            }
            TextLink {
                id: web_download
                objectName: "web_download"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Web Download")
                hover_text: qsTr("Use this link to download a calibration file if the automatic download button "
                                 + "on this page is not working correctly.")
                function invoke() {
                    if (typeof back_end_singleton !== "undefined" && back_end_singleton && root.current_screen)
                        back_end_singleton.open_website(root.current_screen.calibration_download_page())
                }
            }
        }
    }

    // The buttons act on their models' action, which the mouse and the keys
    // both trigger.
    Connections {
        target: download_button.model
        ignoreUnknownSignals: true
        function onInvoked() { root.submit() }
    }
    Connections {
        target: browse_button.model
        ignoreUnknownSignals: true
        function onInvoked() { file_dialog.open() }
    }

    Platform.FileDialog {
        id: file_dialog
        title: qsTr("Please choose a calibration file to open")
        fileMode: Platform.FileDialog.OpenFile
        folder: typeof back_end_singleton !== "undefined" && back_end_singleton
                ? back_end_singleton.last_used_file_path : ""
        nameFilters: [qsTr("Calibration files %1").arg("(*.cal)")]
        onAccepted: if (root.current_screen) root.current_screen.go_to_open_calibration_file(file)
    }
}
