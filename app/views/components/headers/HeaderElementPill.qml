import QtQuick 2.15
import "../../widgets"
import "HeaderLogic.js" as Logic

// One pill of a profile or measurement row: the shared pill selector over a
// header element.
PillSelector {
    id: root
    property var element: null
    label_text: element ? element.text : ""
    state: Logic.elementState(element)

    function invoke() {
        if (element)
            element.invoke_action()
    }
}
