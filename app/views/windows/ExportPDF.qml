import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.platform 1.1 as Platform
import "../../style"
import "../widgets"
import "../components"
import "../components/headers"

// The export window: which parts go into the PDF report, then the file. It is
// shown while the window's `shown` is set and clears it however it closes,
// the review step that hosts it being left included; a running export goes
// on and opens its file when it is done.
WindowPopup {
    id: root
    objectName: "export_pdf"
    property var back_end: typeof back_end_singleton !== "undefined" ? back_end_singleton : null
    property var window: back_end && back_end.window_controller ? back_end.window_controller.window_export_pdf
                                                                : null
    readonly property bool shown: !!window && window.shown
    readonly property bool busy: !!window && window.busy
    readonly property alias list: list
    readonly property alias footer: footer
    readonly property alias export_button: export_button
    readonly property alias cancel_button: cancel_button
    readonly property alias file_dialog: file_dialog

    function url_folder(url) {
        var text = url.toString()
        return text.substring(0, text.lastIndexOf("/"))
    }

    width: 600
    // The rows sit on the footer: a band of background between them would
    // read as the top of one more row.
    height: title.height + list.anchors.topMargin + list.height + footer.height
    padding: 0
    closePolicy: Popup.CloseOnEscape

    onShownChanged: shown ? open() : close()
    Component.onCompleted: if (shown) open()
    // The step that hosts the window is left: the window goes with it and
    // does not come back open on the next visit; a running export goes on.
    Component.onDestruction: if (shown) window.hide()
    onVisibleChanged: {
        if (visible)
            cancel_button.forceActiveFocus()
        else if (root.window)
            root.window.hide()
    }

    // The title and the window's help.
    HeaderWindow {
        id: title
        objectName: "title"
        width: parent.width
        title: qsTr("Export to PDF")
        window: root.window
    }

    ListViewDynamic {
        id: list
        objectName: "options"
        anchors.top: title.bottom
        anchors.topMargin: 10
        width: parent.width
        height: count * Style.dimen.rowHeight
        enabled: !root.busy
        opacity: root.busy ? 0.3 : 1.0
        model: root.window ? root.window.pdf_settings : null
    }

    Item {
        id: footer
        objectName: "footer"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 70

        HorizontalDivider {
            anchors.top: parent.top
            height: 1
        }

        PrimaryButton {
            id: export_button
            objectName: "export_button"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 260
            model: root.window ? root.window.export_button : null
            enabled: !root.busy && !!model && model.enabled
        }

        PrimaryButton {
            id: cancel_button
            objectName: "cancel_button"
            anchors.right: export_button.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: export_button.width - 20
            model: root.window ? root.window.cancel_button : null
            enabled: !root.busy && !!model && model.enabled
        }
    }

    Connections {
        target: root.window ? root.window.export_button : null
        function onInvoked() { file_dialog.open() }
    }

    Platform.FileDialog {
        id: file_dialog
        objectName: "file_dialog"
        title: qsTr("Please choose an export location")
        fileMode: Platform.FileDialog.SaveFile
        folder: root.window ? root.window.last_used_file_path : ""
        nameFilters: [qsTr("PDF files %1").arg("(*.pdf)")]
        onAccepted: {
            root.window.export_to_pdf(file)
            root.window.last_used_file_path = root.url_folder(file)
        }
    }

    Rectangle {
        id: busy_overlay
        objectName: "busy_overlay"
        anchors.centerIn: parent
        width: 360
        height: 120
        radius: 6
        color: Style.color.secondaryBackground
        visible: root.busy

        Column {
            anchors.centerIn: parent
            spacing: 12

            TextRegular {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Please wait while exporting PDF")
                font.pixelSize: Style.dimen.mediumFont
            }

            LoadingIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
