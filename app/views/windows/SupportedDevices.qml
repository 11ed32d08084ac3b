import QtQuick 2.15
import QtQuick.Controls 2.15
import "../../style"
import "../widgets"

// The supported models of a brand, each linked to its product page. It shows
// while the window's `shown` is set and clears it when it closes; the list
// stays empty until a brand's logo is pressed.
WindowPopup {
    id: root
    objectName: "supported_devices"
    property var back_end: typeof back_end_singleton !== "undefined" ? back_end_singleton : null
    property var window: back_end && back_end.window_controller ? back_end.window_controller.window_supported_devices
                                                                : null
    readonly property bool shown: !!window && window.shown
    // BRAND: ALL 0, PELLORWINDE 1, STRANDEL 2, VELQOR 3.
    property int chosen_brand: 0
    readonly property alias list: list
    readonly property alias brands: brands

    function choose(brand) {
        chosen_brand = brand
        if (window)
            window.select_brand(brand)
    }

    width: 500
    height: Style.dimen.minimumWindowHeight
    padding: 0
    closePolicy: Popup.CloseOnEscape

    onShownChanged: shown ? open() : close()
    Component.onCompleted: if (shown) open()
    onOpened: {
        chosen_brand = 0
        brands.children[0].forceActiveFocus()
    }
    onClosed: if (root.window && root.window.shown) root.window.shown = false

    Item {
        id: title
        width: parent.width
        height: 60
        TextLight {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Supported Devices")
            font.pixelSize: Style.dimen.largeFont
        }
        HorizontalDivider {
            anchors.bottom: parent.bottom
            height: 1
        }
    }

    Item {
        id: brandRow
        anchors.top: title.bottom
        width: parent.width
        height: 100

        Row {
            id: brands
            objectName: "brands"
            anchors.centerIn: parent
            spacing: 40

            Repeater {
                model: [{brand: 3, img: "../../imgs/brands/velqor.svg"},
                        {brand: 1, img: "../../imgs/brands/pellorwinde.svg"},
                        {brand: 2, img: "../../imgs/brands/strandel.svg"}]
                MouseArea {
                    id: logo
                    objectName: "brand_" + modelData.brand
                    readonly property bool highlighted: activeFocus || containsMouse
                    width: 110
                    height: 40
                    activeFocusOnTab: true
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    state: root.chosen_brand === modelData.brand ? "selected" : "unselected"
                    states: [State { name: "selected" }, State { name: "unselected" }]
                    onClicked: root.choose(modelData.brand)
                    Keys.onPressed: {
                        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                                || event.key === Qt.Key_Enter) {
                            root.choose(modelData.brand)
                            event.accepted = true
                        } else if (event.key === Qt.Key_Right && index < 2) {
                            brands.children[index + 1].forceActiveFocus()
                            event.accepted = true
                        } else if (event.key === Qt.Key_Left && index > 0) {
                            brands.children[index - 1].forceActiveFocus()
                            event.accepted = true
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -4
                        radius: 3
                        color: logo.highlighted ? Style.color.tertiaryBackground : "transparent"
                        border.width: logo.state === "selected" ? 2 : 0
                        border.color: Style.color.highlight
                    }
                    Image {
                        anchors.fill: parent
                        source: modelData.img
                        sourceSize.width: 220
                        fillMode: Image.PreserveAspectFit
                        opacity: logo.state === "selected" || logo.highlighted ? 1.0 : 0.55
                    }
                }
            }
        }
    }

    ListView {
        id: list
        objectName: "devices"
        anchors.top: brandRow.bottom
        anchors.bottom: closeRow.top
        width: parent.width
        clip: true
        model: root.window ? root.window.devices : null
        activeFocusOnTab: count > 0
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds

        delegate: MouseArea {
            id: row
            readonly property var device: model.value
            readonly property bool lit: containsMouse || (list.activeFocus && ListView.isCurrentItem)
            width: list.width
            height: 60
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            function open() { if (root.back_end && device) root.back_end.open_website(device.website) }
            onClicked: open()
            Keys.onPressed: {
                if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    open()
                    event.accepted = true
                }
            }
            Rectangle {
                anchors.fill: parent
                color: row.lit ? Style.color.tertiaryBackground : "transparent"
            }
            Device {
                id: picture
                x: 20
                width: 40
                height: 40
                anchors.verticalCenter: parent.verticalCenter
                device: row.device
            }
            TextBold {
                x: picture.x + picture.width + 15
                y: 8
                text: row.device ? row.device.model_name : ""
                color: row.lit ? Style.color.primaryText : Style.color.secondaryText
            }
            TextRegular {
                x: picture.x + picture.width + 15
                y: 33
                text: row.device ? row.device.brand_name : ""
                font.pixelSize: Style.dimen.xSmallFont
                color: row.lit ? Style.color.primaryText : Style.color.tertiaryText
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Style.color.tertiaryBackground
            }
        }
        Keys.onPressed: {
            if (currentItem && (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                                || event.key === Qt.Key_Enter)) {
                currentItem.open()
                event.accepted = true
            }
        }

        TextRegular {
            objectName: "empty"
            anchors.centerIn: parent
            visible: list.count === 0
            text: qsTr("Please select a brand from the list above.")
            font.pixelSize: Style.dimen.smallFont
            color: Style.color.secondaryText
        }
    }

    Item {
        id: closeRow
        anchors.bottom: parent.bottom
        width: parent.width
        height: close_button.height + 20
        WindowPopupCloseButton {
            id: close_button
            objectName: "close"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 10
            close_target: root
        }
    }
}
