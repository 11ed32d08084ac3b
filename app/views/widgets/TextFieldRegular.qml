import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../style"

TextField {
    font.family: Style.fontFamily
    font.styleName: "Regular"
    font.pixelSize: Style.dimen.mediumFont
    color: Style.color.primaryText
    selectByMouse: true
}
