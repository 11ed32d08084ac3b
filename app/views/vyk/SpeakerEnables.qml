import QtQuick 2.15
import "../../style"
import "../widgets"
import "../components"
import "../components/headers"

// The wizard's speaker-selection step: the header, one room card per profile
// with its speaker pills, and a footer with Continue; there is no legend.
// Inside the wizard's loader the screen comes from the flow controller.
FocusScope {
    id: root
    property var screen: (typeof controller !== "undefined" && controller) ? controller.speaker_enables_screen : null
    readonly property alias grid: grid
    readonly property alias continueButton: continueButton

    Rectangle {
        anchors.fill: parent
        color: Style.color.secondaryBackground
    }

    Room3DSettingsGrid {
        id: grid
        objectName: "grid"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        settingsModel: root.screen ? root.screen.settings : null
    }

    // Drawn over the grid's top edge, so it comes after the grid.
    Header {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        screen: root.screen
        title: qsTr("Speaker Selection")
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: Style.dimen.footerHeight
        color: Style.color.background

        HorizontalDivider { anchors.top: parent.top }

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
