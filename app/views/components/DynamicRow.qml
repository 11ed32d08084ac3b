import QtQuick 2.15
import com.back_end_uri 1.0
import "../../style"
import "../widgets"

// One cell of a settings list: the view of the row's kind, with a divider
// below it. Inside a ListViewDynamic the row is the list's "value" role; a
// user elsewhere sets modelData.
FocusScope {
    id: root
    property var modelData: (typeof model !== "undefined" && model) ? model.value : null
    readonly property alias loader: loader

    function view_of(type) {
        switch (type) {
        case PI_TYPE.STATIC_TEXT: return "ListRowStaticText.qml"
        case PI_TYPE.TEXT_BOX_RO: return "ListRowTextBoxRo.qml"
        case PI_TYPE.BOOL_TYPE: return "ListRowBool.qml"
        case PI_TYPE.PILL_TYPE: return "ListRowPill.qml"
        case PI_TYPE.TEXT_BOX: return "ListRowTextBox.qml"
        case PI_TYPE.SLIDER: return "ListRowSlider.qml"
        case PI_TYPE.STRING_LIST_SELECTOR: return "ListRowDropDown.qml"
        case PI_TYPE.STRING_LIST_SLIDER: return "ListRowSlider.qml"
        }
        console.log("DynamicRow: no view for row type " + type)
        return ""
    }

    // The view gets its row before it is complete, so none of its bindings
    // ever sees a missing row.
    function load() {
        var view = root.modelData ? view_of(root.modelData.type) : ""
        if (view === "")
            loader.source = ""
        else
            loader.setSource(Qt.resolvedUrl(view), { "modelData": root.modelData })
    }

    implicitWidth: 300
    height: Style.dimen.rowHeight

    onModelDataChanged: load()
    Component.onCompleted: load()

    Loader {
        id: loader
        anchors.fill: parent
        focus: true
    }

    HorizontalDivider {
        anchors.bottom: parent.bottom
        height: 1
    }
}
