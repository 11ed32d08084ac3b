import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../style"

Label {
    font.family: Style.fontFamily
    font.styleName: "Bold"
    font.weight: Font.Bold
    font.pixelSize: Style.dimen.mediumFont
    color: Style.color.primaryText
    elide: Text.ElideRight
}
