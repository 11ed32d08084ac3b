import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../style"

Label {
    font.family: Style.fontFamily
    font.styleName: "Regular"
    font.weight: Font.Normal
    font.pixelSize: Style.dimen.mediumFont
    color: Style.color.primaryText
    elide: Text.ElideRight
}
