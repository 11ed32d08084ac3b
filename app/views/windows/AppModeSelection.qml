import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import com.back_end_uri 1.0
import "../../style"
import "../widgets"

// The first start's second question, beside the main window: the guided or
// the professional mode. It shows only while the back end waits for it.
ApplicationWindow {
    id: root
    objectName: "app_mode_selection"

    readonly property var back_end: back_end_singleton
    readonly property var screen_model: back_end.app_mode_selection_screen

    title: "VYK"
    width: 600
    height: logo.height + divider.height + title_text.height + description.height + wizard.height + 20
            + 10 + 20 + 20 + 10 + 10
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    color: Style.color.background
    visible: back_end.current_state === APP_STATE.APP_MODE_SELECTION

    Shortcut {
        sequence: "Esc"
        onActivated: root.close()
    }

    SvgImage {
        id: logo
        objectName: "logo"
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        height: 60
        source: "../../imgs/vyk_solvane.svg"
    }

    HorizontalDivider {
        id: divider
        anchors.top: logo.bottom
        anchors.topMargin: 20
    }

    TextBold {
        id: title_text
        objectName: "title"
        anchors.top: divider.bottom
        anchors.topMargin: 20
        x: 10
        text: qsTr("Welcome to VYK Solvane")
        font.pixelSize: Style.dimen.largeFont
    }

    TextRegular {
        id: description
        objectName: "description"
        anchors.top: title_text.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        height: 350
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        verticalAlignment: Text.AlignTop
        text: qsTr("VYK Solvane measures how your room shapes the sound of your speakers and calculates a correction for your processor, so that what you hear comes closer to the recording. A measurement microphone and a few minutes are all it takes.")
              + "<br/><br/><b>" + qsTr("Please choose a mode:") + "</b><br/><br/>"
              + qsTr("Auto Mode makes VYK simple, freeing you from complex settings or adjustments.")
              + "<br/><br/>"
              + qsTr("Professional Mode gives you full control over VYK. You can set levels and crossover points, adjust low-pass and maximum correction frequencies, configure and name multiple speaker profiles, and more.")
    }

    PrimaryButton {
        id: wizard
        objectName: "wizard_button"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 10
        width: (root.width - 30) / 2
        model: root.screen_model.wizard_button
        focus: true
    }

    PrimaryButton {
        id: professional
        objectName: "professional_button"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        width: (root.width - 30) / 2
        model: root.screen_model.professional_button
    }
}
