import QtQuick 2.15
import "../../style"

// The rows under a card: two columns on a wide card with more than one row,
// else one; hidden without rows.
ListViewDynamic {
    id: root
    property int size_scale: 100
    readonly property int rows: model ? model.count : 0

    number_of_columns: size_scale > 100 && rows > 1 ? 2 : 1
    height: Math.ceil(rows / number_of_columns) * Style.dimen.rowHeight
    visible: rows > 0
    background_color: Style.color.tertiaryBackground
}
