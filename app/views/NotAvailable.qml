import QtQuick 2.15
import "../style"
import "widgets"

// The developer state's page: this program has no developer mode.
Item {
    objectName: "not_available_page"
    TextRegular {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 520)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: Style.dimen.largeFont
        text: qsTr("Developer mode is not available in this version.")
    }
}
