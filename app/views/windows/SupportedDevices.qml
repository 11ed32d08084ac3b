import QtQuick 2.15
import QtQuick.Controls 2.15
import com.back_end_uri 1.0
import "../../style"
import "../widgets"

// The models the program supports, filtered by brand.
WindowPopup {
    id: root
    objectName: "supported_devices"
    property var back_end: null
    readonly property var window: back_end && back_end.window_controller
                                  ? back_end.window_controller.window_supported_devices : null
    readonly property bool shown: !!window && window.shown
    property int brand: BRAND.ALL

    width: 520
    height: Math.min(560, parent ? parent.height - 40 : 560)
    padding: 20
    closePolicy: Popup.CloseOnEscape

    onShownChanged: shown ? open() : close()
    onVisibleChanged: if (!visible && window && window.shown) window.shown = false

    Column {
        id: header
        width: parent.width
        spacing: 10
        TextLight {
            text: qsTr("Supported Devices")
            font.pixelSize: Style.dimen.largeFont
        }
        Row {
            spacing: 8
            Repeater {
                model: [{ brand: BRAND.ALL, name: qsTr("All") }, { brand: BRAND.PELLORWINDE, name: "Pellorwinde" },
                        { brand: BRAND.STRANDEL, name: "Strandel" }, { brand: BRAND.VELQOR, name: "Velqor" }]
                delegate: Button {
                    text: modelData.name
                    font.family: Style.fontFamily
                    checkable: true
                    checked: root.brand === modelData.brand
                    onClicked: {
                        root.brand = modelData.brand
                        if (root.window)
                            root.window.select_brand(modelData.brand)
                    }
                }
            }
        }
    }
    ListView {
        anchors.top: header.bottom
        anchors.topMargin: 10
        anchors.bottom: close_button.top
        width: parent.width
        clip: true
        model: root.window ? root.window.devices : null
        delegate: TextRegular {
            width: ListView.view.width
            height: Style.dimen.rowHeight
            verticalAlignment: Text.AlignVCenter
            text: model.value ? model.value.model_name : ""
        }
    }
    WindowPopupCloseButton {
        id: close_button
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        close_target: root
    }
}
