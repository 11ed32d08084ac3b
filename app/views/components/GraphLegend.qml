import QtQuick 2.15
import "../../style"
import "../widgets"

// The entries of a qgraph_legend (`legend_model`) in a strip under a graph: a
// round marker in the curve's colour and its name. A row too wide for the
// strip flicks, with a caret at each end.
Item {
    id: root
    property var legend_model: null
    property color background_color: Style.color.background
    readonly property bool scrollable: row.contentWidth > width - 20

    width: parent ? parent.width : 0
    height: 40

    Flickable {
        id: row
        objectName: "legendRow"
        anchors.fill: parent
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        interactive: root.scrollable
        contentWidth: entries.width
        contentHeight: height

        Row {
            id: entries
            height: parent.height
            spacing: 10
            Repeater {
                model: root.legend_model ? root.legend_model.names : []
                delegate: Item {
                    objectName: "legendEntry"
                    property string name: modelData
                    property color markerColor: root.legend_model.colors[index]
                    height: entries.height
                    width: marker.width + 5 + label.implicitWidth + 35
                    Rectangle {
                        id: marker
                        width: 20
                        height: 20
                        radius: 10
                        color: markerColor
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    TextRegular {
                        id: label
                        text: modelData
                        x: marker.width + 5
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: Style.dimen.smallFont
                        color: Style.color.secondaryText
                    }
                }
            }
        }
    }

    Component {
        id: caret
        Rectangle {
            property bool toEnd: false
            width: root.height / 2
            height: root.height
            color: root.background_color
            MouseArea {
                id: press
                anchors.fill: parent
                hoverEnabled: true
                activeFocusOnTab: true
                onClicked: row.flick(parent.toEnd ? -1000 : 1000, 0)
            }
            Text {
                anchors.centerIn: parent
                text: parent.toEnd ? "\u203A" : "\u2039"
                font.family: Style.fontFamily
                font.pixelSize: Style.dimen.largeFont
                color: press.containsMouse || press.activeFocus ? Style.color.highlight_hovered
                                                                 : Style.color.secondaryText
            }
        }
    }
    Loader { sourceComponent: caret; active: root.scrollable; anchors.left: parent.left; objectName: "caretStart" }
    Loader {
        sourceComponent: caret; active: root.scrollable; anchors.right: parent.right; objectName: "caretEnd"
        onLoaded: item.toEnd = true
    }
}
