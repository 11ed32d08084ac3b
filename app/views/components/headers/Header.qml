import QtQuick 2.15
import "HeaderLogic.js" as Logic

// The header each screen places at its top: the full wizard header inside the
// professional wizard, else the plain one.
Item {
    id: root
    property var backEnd: typeof back_end_singleton !== "undefined" ? back_end_singleton : null
    property var screen: null
    property string title: ""
    readonly property bool advanced: backEnd !== null
                                     && Logic.showAdvanced(backEnd.is_wizard_mode(), backEnd.current_state,
                                                           backEnd.run_vyk_state)
    implicitHeight: loader.item ? loader.item.height : 70

    Loader {
        id: loader
        objectName: "loader"
        width: root.width
        sourceComponent: root.advanced ? advancedHeader : basicHeader
    }
    Component {
        id: basicHeader
        HeaderBasic {
            backEnd: root.backEnd
            screen: root.screen
            title: root.title
        }
    }
    Component {
        id: advancedHeader
        HeaderAdvanced {
            backEnd: root.backEnd
            screen: root.screen
        }
    }
}
