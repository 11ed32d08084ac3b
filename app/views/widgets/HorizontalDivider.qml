import QtQuick 2.15
import "../../style"

Rectangle {
    width: parent ? parent.width : 0
    height: 2
    color: Style.color.tertiaryBackground
}
