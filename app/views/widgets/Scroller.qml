import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../style"

ScrollBar {
    id: root

    contentItem: Rectangle {
        implicitWidth: 15
        implicitHeight: 15
        radius: Math.min(width, height) / 2
        color: root.pressed ? Style.color.secondaryText : Style.color.tertiaryText
    }

    background: Rectangle {
        color: Style.color.tertiaryBackground
        border.color: Style.color.secondaryBackground
    }
}
