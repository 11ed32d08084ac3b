import QtQuick 2.15
import "HeaderLogic.js" as Logic

// The product logo at the left of a header: closes the project (asking to
// save) and goes home.
Item {
    id: root
    property var backEnd: null
    width: 170
    activeFocusOnTab: enabled
    enabled: backEnd !== null && backEnd.current_state !== Logic.LAUNCH

    function invoke() {
        if (backEnd && typeof backEnd.go_to_close_vyk_file === "function")
            backEnd.go_to_close_vyk_file()
    }

    Image {
        anchors.centerIn: parent
        height: parent.height * ((mouse.containsMouse || root.activeFocus) ? 0.47 : 0.45)
        fillMode: Image.PreserveAspectFit
        source: "qrc:/imgs/vyk_solvane.svg"
        sourceSize.height: 80
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.enabled
        cursorShape: root.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.invoke()
    }
    Keys.onPressed: {
        if (Logic.activatedByKey(event.key)) {
            root.invoke()
            event.accepted = true
        }
    }
}
