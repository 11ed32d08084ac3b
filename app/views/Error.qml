import QtQuick 2.15
import "../style"
import "widgets"

// Shown by a main-window loader whose state has no document.
Item {
    objectName: "error_page"
    TextRegular {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 520)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: Style.dimen.largeFont
        text: qsTr("This screen is not available.")
    }
}
