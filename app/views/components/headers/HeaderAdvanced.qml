import QtQuick 2.15
import "HeaderLogic.js" as Logic

// The wizard's full header: the main row, the sub-rows and the pill rows.
Column {
    id: root
    property var backEnd: null
    property var screen: null
    readonly property var headers: backEnd ? backEnd.header : null

    HeaderMain {
        width: root.width
        backEnd: root.backEnd
        screen: root.screen
    }
    HeaderRowArrows {
        objectName: "measureRow"
        width: root.width
        elements: root.headers ? root.headers.measure_header : []
        visible: elements.length > 0
    }
    HeaderRowArrows {
        objectName: "customizationRow"
        width: root.width
        elements: root.headers ? root.headers.customization_header : []
        visible: elements.length > 0
    }
    HeaderRowPill {
        objectName: "profileRow"
        width: root.width
        elements: root.headers ? root.headers.profile_header : []
        visible: elements.length > 1
        instruction: root.backEnd && root.backEnd.run_vyk_state === Logic.REVIEW
                     ? qsTr("Select a profile to review:") : qsTr("Select Profile to Adjust:")
    }
    HeaderRowPill {
        objectName: "measurementRow"
        width: root.width
        elements: root.headers ? root.headers.measurement_header : []
        visible: elements.length > 1
        instruction: qsTr("Select a Measurement:")
    }
}
