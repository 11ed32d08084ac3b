import QtQuick 2.15
import "../../style"
import "../widgets"

// The entries of a qgraph_legend (`legend_model`) in a strip under a graph: a
// round marker in the curve's colour and its name. A row too wide for the
// strip flicks, with a caret at each end that moves it by one entry. An entry
// shows whole or not at all: one the strip would cut is left blank until the
// row is moved to it.
Item {
    id: root
    property var legend_model: null
    property color background_color: Style.color.background
    readonly property bool scrollable: row.contentWidth > width - 20

    // Moves the row to the next entry's start towards the end (`forward`) or
    // the start, at 1000 pixels a second.
    function step(forward) {
        var end = Math.max(0, row.contentWidth - row.width)
        var target = forward ? end : 0
        for (var i = 0; i < repeater.count; ++i) {
            var x = repeater.itemAt(i).x
            if (forward && x > row.contentX + 0.5) {
                target = Math.min(x, end)
                break
            }
            if (!forward && x < row.contentX - 0.5)
                target = x
        }
        slide.to = target
        slide.duration = Math.abs(target - row.contentX)
        slide.restart()
    }

    width: parent ? parent.width : 0
    height: 40

    NumberAnimation { id: slide; target: row; property: "contentX" }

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
        // A flick comes to rest at an entry's start.
        onMovementEnded: {
            var nearest = 0
            for (var i = 0; i < repeater.count; ++i) {
                var x = repeater.itemAt(i).x
                if (Math.abs(x - contentX) < Math.abs(nearest - contentX))
                    nearest = x
            }
            slide.to = Math.min(nearest, Math.max(0, contentWidth - width))
            slide.duration = Math.abs(slide.to - contentX)
            slide.restart()
        }

        Row {
            id: entries
            height: parent.height
            spacing: 10
            Repeater {
                id: repeater
                model: root.legend_model ? root.legend_model.names : []
                delegate: Item {
                    objectName: "legendEntry"
                    property string name: modelData
                    property color markerColor: root.legend_model.colors[index]
                    // Marker and name lie wholly inside the strip's visible part.
                    readonly property bool whole: x >= row.contentX - 0.5
                                                  && x + marker.width + 5 + label.implicitWidth
                                                     <= row.contentX + row.width + 0.5
                    height: entries.height
                    width: marker.width + 5 + label.implicitWidth + 35
                    // Hidden rather than cut; the entry keeps its place in the row.
                    Item {
                        anchors.fill: parent
                        visible: parent.whole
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
                            objectName: "legendName"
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
                onClicked: root.step(parent.toEnd)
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
