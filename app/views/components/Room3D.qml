import QtQuick 2.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.15
import "room_pictures.js" as Pictures

// The listening room of a qt_3d_room (`room_3d`): the room drawn in layers, the
// room's speakers shown, the one being measured tinted red, and the marker of
// the position being measured. Every picture is drawn on the same canvas,
// rendered at the view's size and centred in it; a picture that draws on a
// part of the canvas only (a speaker, a marker) renders just that part, put
// where the whole picture would show it, so a room holds a few full-size
// images rather than one per layer.
Item {
    id: root
    property var room_3d: null

    // The whole pictures' size as rendered, in device pixels, and where and
    // at which scale they are painted. Asked for the view's size with
    // PreserveAspectFit, a picture is rendered to cover that size times the
    // screen's pixel ratio and painted scaled down to fit, centred on whole
    // pixels.
    readonly property size renderRequest: Qt.size(width, height)
    // Nothing is loaded before the view has a size: a picture would be
    // rendered whole at its own size.
    readonly property bool sized: Math.round(width) > 0 && Math.round(height) > 0
    readonly property real pixelRatio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
    readonly property real renderScale: Math.max(Math.round(Math.round(width) * pixelRatio) / Pictures.canvas[0],
                                                 Math.round(Math.round(height) * pixelRatio) / Pictures.canvas[1])
    readonly property int renderWidth: Math.round(Pictures.canvas[0] * renderScale)
    readonly property int renderHeight: Math.round(Pictures.canvas[1] * renderScale)
    // View units per rendered pixel.
    readonly property real paintScale: renderWidth > 0 && renderHeight > 0
                                       ? Math.min(width / renderWidth, height / renderHeight) : 0
    readonly property real paintX: Math.trunc((width - renderWidth * paintScale) / 2)
    readonly property real paintY: Math.trunc((height - renderHeight * paintScale) / 2)

    // The rendered pixels of `picture` that hold its drawing, a pixel to
    // spare on each side; an empty rectangle for a picture that covers the
    // whole canvas.
    function renderedPart(picture) {
        var part = Pictures.bounds[picture]
        if (part === undefined || renderWidth <= 0 || renderHeight <= 0)
            return Qt.rect(0, 0, 0, 0)
        var left = Math.max(0, Math.floor(part[0] * renderScale) - 1)
        var top = Math.max(0, Math.floor(part[1] * renderScale) - 1)
        var right = Math.min(renderWidth, Math.ceil((part[0] + part[2]) * renderScale) + 1)
        var bottom = Math.min(renderHeight, Math.ceil((part[1] + part[3]) * renderScale) + 1)
        return Qt.rect(left, top, Math.max(0, right - left), Math.max(0, bottom - top))
    }

    // Bottom to top. Speakers carry their SPEAKER_ID; room layers carry 0.
    readonly property var layers: [
        { picture: "background", speaker: 0 },
        { picture: "walls_transparent", speaker: 0 },
        { picture: "speakers/wall_front_left", speaker: 26 },
        { picture: "speakers/wall_front_right", speaker: 27 },
        { picture: "speakers/front_left_wide", speaker: 30 },
        { picture: "couch", speaker: 0 },
        { picture: "speakers/subwoofer_left", speaker: 2 },
        { picture: "table", speaker: 0 },
        { picture: "speakers/subwoofer_right", speaker: 3 },
        { picture: "speakers/front_right_wide", speaker: 31 },
        { picture: "speakers/front_left", speaker: 4 },
        { picture: "speakers/front_right", speaker: 5 },
        { picture: "speakers/center", speaker: 1 },
        { picture: "speakers/surround_left", speaker: 6 },
        { picture: "speakers/surround_right", speaker: 7 },
        { picture: "speakers/surround_left_shifted", speaker: 8 },
        { picture: "speakers/surround_right_shifted", speaker: 9 },
        { picture: "speakers/back_left", speaker: 10 },
        { picture: "speakers/back_right", speaker: 11 },
        { picture: "speakers/height_front_left", speaker: 12 },
        { picture: "speakers/height_front_right", speaker: 13 },
        { picture: "speakers/height_surround_left", speaker: 14 },
        { picture: "speakers/height_surround_right", speaker: 15 },
        { picture: "speakers/height_surround_left_shifted", speaker: 16 },
        { picture: "speakers/height_surround_right_shifted", speaker: 17 },
        { picture: "speakers/height_back_left", speaker: 18 },
        { picture: "speakers/height_back_right", speaker: 19 },
        { picture: "speakers/wall_back_left", speaker: 28 },
        { picture: "speakers/wall_back_right", speaker: 29 },
        { picture: "speakers/ceiling_front_left", speaker: 20 },
        { picture: "speakers/ceiling_front_right", speaker: 21 },
        { picture: "speakers/ceiling_surround_left", speaker: 22 },
        { picture: "speakers/ceiling_surround_right", speaker: 23 },
        { picture: "speakers/ceiling_back_left", speaker: 24 },
        { picture: "speakers/ceiling_back_right", speaker: 25 },
        { picture: "speakers/subwoofer_back_left", speaker: 32 },
        { picture: "speakers/subwoofer_back_right", speaker: 33 }
    ]

    // The layer item of a speaker, or null.
    function speakerItem(id) {
        for (var i = 0; i < layerRepeater.count; ++i) {
            var item = layerRepeater.itemAt(i)
            if (item && item.speaker === id && id !== 0)
                return item
        }
        return null
    }

    function updateVisibleSpeakers() {
        var shown = room_3d ? room_3d.speakers : []
        console.log("Room3D updateVisibleSpeakers " + shown)
        for (var i = 0; i < layerRepeater.count; ++i) {
            var item = layerRepeater.itemAt(i)
            if (item && item.speaker !== 0)
                item.visible = false
        }
        for (var k = 0; k < shown.length; ++k) {
            var s = speakerItem(Number(shown[k]))
            if (s) s.visible = true
        }
    }

    function updateCurrentSpeaker() {
        for (var i = 0; i < layerRepeater.count; ++i) {
            var item = layerRepeater.itemAt(i)
            if (item && item.speaker !== 0)
                item.state = "unselected"
        }
        var current = room_3d ? room_3d.current_speaker : 0
        if (current === 0)
            return
        var s = speakerItem(current)
        if (s) s.state = "active"
        else console.log("ERROR: missing SPEAKER_ID")
    }

    function updatePositions() {
        var count = room_3d ? room_3d.number_of_positions : 0
        var current = room_3d ? room_3d.current_position : -1
        markers.visible = count > 0
        for (var k = 0; k < markerRepeater.count; ++k)
            markerRepeater.itemAt(k).visible = (k + 1) === current
    }

    function updateAll() {
        updateVisibleSpeakers()
        updateCurrentSpeaker()
        updatePositions()
    }

    Repeater {
        id: layerRepeater
        model: root.layers
        delegate: Item {
            id: layer
            objectName: modelData.speaker !== 0 ? "speaker_" + modelData.speaker : "layer_" + modelData.picture
            property int speaker: modelData.speaker
            readonly property bool tinted: state === "active"
            anchors.fill: parent
            visible: speaker === 0
            state: "unselected"
            states: [
                State { name: "unselected"; PropertyChanges { target: overlay; visible: false } },
                State { name: "active"; PropertyChanges { target: overlay; visible: true } }
            ]
            Image {
                id: picture
                readonly property rect part: root.renderedPart(modelData.picture)
                x: part.width > 0 ? root.paintX + part.x * root.paintScale : 0
                y: part.width > 0 ? root.paintY + part.y * root.paintScale : 0
                width: part.width > 0 ? part.width * root.paintScale : root.width
                height: part.width > 0 ? part.height * root.paintScale : root.height
                source: root.sized ? "qrc:/imgs/room/" + modelData.picture + ".svg" : ""
                sourceSize: root.renderRequest
                sourceClipRect: part
                fillMode: Image.PreserveAspectFit
                smooth: true
            }
            ColorOverlay {
                id: overlay
                anchors.fill: picture
                source: picture
                color: "#90ff0000"
                visible: false
            }
        }
    }

    Item {
        id: markers
        objectName: "markers"
        anchors.fill: parent
        visible: false
        Repeater {
            id: markerRepeater
            model: 10
            delegate: Image {
                objectName: "marker_" + (index + 1)
                readonly property rect part: root.renderedPart("positions/" + (index + 1))
                x: part.width > 0 ? root.paintX + part.x * root.paintScale : 0
                y: part.width > 0 ? root.paintY + part.y * root.paintScale : 0
                width: part.width > 0 ? part.width * root.paintScale : root.width
                height: part.width > 0 ? part.height * root.paintScale : root.height
                source: root.sized ? "qrc:/imgs/room/positions/" + (index + 1) + ".svg" : ""
                sourceSize: root.renderRequest
                sourceClipRect: part
                fillMode: Image.PreserveAspectFit
                visible: false
            }
        }
    }

    Connections {
        target: root.room_3d
        ignoreUnknownSignals: true
        function onSpeakers_changed() { root.updateVisibleSpeakers() }
        function onCurrent_speaker_changed() { root.updateCurrentSpeaker() }
        function onPosition_changed() { root.updatePositions() }
        function onNumber_positions_changed() { root.updatePositions() }
    }

    Component.onCompleted: {
        if (room_3d) room_3d.setup(true)
        updateAll()
    }
    Component.onDestruction: if (room_3d) room_3d.setup(false)
}
