import QtQuick 2.15
import "../../style"
import "../widgets"
import "../components"
import "../components/headers"

// The wizard's speaker-profiles step: the header, one graph card per profile
// of the screen, and a footer with the legend and Continue. Inside the wizard's
// loader the screen comes from the flow controller.
FocusScope {
    id: root
    property var screen: (typeof controller !== "undefined" && controller) ? controller.speaker_profiles_screen : null
    readonly property alias grid: grid
    readonly property alias continueButton: continueButton

    Rectangle {
        anchors.fill: parent
        color: Style.color.secondaryBackground
    }

    GraphSettingsGrid {
        id: grid
        objectName: "grid"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        settingsModel: root.screen ? root.screen.settings : null
    }

    // Drawn over the grid's top edge.
    Header {
        id: header
        z: 2
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        screen: root.screen
        title: qsTr("Speaker Profile")
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: Style.dimen.footerHeight
        color: Style.color.background

        HorizontalDivider { anchors.top: parent.top }

        GraphLegend {
            objectName: "legend"
            anchors.left: parent.left
            anchors.right: continueButton.left
            anchors.verticalCenter: parent.verticalCenter
            legend_model: root.screen ? root.screen.legend : null
            background_color: footer.color
        }

        PrimaryButton {
            id: continueButton
            objectName: "continue"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 10
            anchors.bottomMargin: 10
            model: root.screen ? root.screen.continue_button : null
            focus: true
        }
    }
}
