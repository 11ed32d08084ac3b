import QtQuick 2.15
import "../../style"
import "../widgets"

// The wizard's calculating step: a turning indicator while the corrections are
// calculated (a canceled calculation says so, and waits for Cancel), and
// Continue and Cancel at the bottom right.
FocusScope {
    id: root
    property var screen: (typeof controller !== "undefined" && controller) ? controller.calculate_screen : null
    readonly property alias continueButton: continueButton
    readonly property alias cancelButton: cancelButton

    Rectangle {
        anchors.fill: parent
        color: Style.color.background
    }

    Item {
        anchors.centerIn: parent
        height: 40
        // The text alone is centred once the indicator has stopped.
        width: (indicator.visible ? indicator.width + 15 : 0) + label.implicitWidth

        LoadingIndicator {
            id: indicator
            objectName: "indicator"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            color: Style.color.highlight
            visible: !!root.screen && root.screen.busy
        }

        TextRegular {
            id: label
            objectName: "message"
            anchors.left: indicator.visible ? indicator.right : parent.left
            anchors.leftMargin: indicator.visible ? 15 : 0
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            color: Style.color.secondaryText
            text: !!root.screen && root.screen.calculation_canceled ? qsTr("Calculation canceled")
                                                                    : qsTr("Please wait while calculating")
        }
    }

    PrimaryButton {
        id: continueButton
        objectName: "continue"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        focus: true
        model: root.screen ? root.screen.continue_button : null
    }

    PrimaryButton {
        id: cancelButton
        objectName: "cancel"
        anchors.right: continueButton.left
        anchors.bottom: parent.bottom
        anchors.margins: 10
        model: root.screen ? root.screen.cancel_button : null
    }
}
