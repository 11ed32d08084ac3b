import QtQuick 2.15
import QtGraphicalEffects 1.15

// The listening room of a qt_3d_room (`room_3d`): the room drawn in layers, the
// room's speakers shown, the one being measured tinted red, and the marker of
// the position being measured. Every picture fills the view.
Item {
    id: root
    property var room_3d: null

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
                anchors.fill: parent
                source: "qrc:/imgs/room/" + modelData.picture + ".svg"
                sourceSize: Qt.size(root.width, root.height)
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
                anchors.fill: parent
                source: "qrc:/imgs/room/positions/" + (index + 1) + ".svg"
                sourceSize: Qt.size(root.width, root.height)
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
