import QtQuick 2.15
import QtTest 1.15
import VykGraphTest 1.0
import "qrc:/views/components"

Item {
    id: top
    width: 800
    height: 600

    RoomFixture { id: fixture }
    Room3D { id: view; anchors.fill: parent; room_3d: fixture.room }
    Component { id: another; Room3D { width: 200; height: 150 } }

    // The room as it was drawn before: every shown picture whole, at the
    // view's size, stacked in the view's order.
    Component {
        id: wholePictures
        Item {
            property var pictures: []
            Repeater {
                model: parent.pictures
                Image {
                    anchors.fill: parent
                    source: "qrc:/imgs/room/" + modelData + ".svg"
                    sourceSize: Qt.size(width, height)
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }
            }
        }
    }

    TestCase {
        name: "Room3D"
        when: windowShown

        function speaker(id) { return findChild(view, "speaker_" + id) }
        function shown() {
            var ids = []
            for (var id = 1; id <= 33; ++id) if (speaker(id).visible) ids.push(id)
            return ids
        }
        function tinted() {
            var ids = []
            for (var id = 1; id <= 33; ++id) if (speaker(id).tinted) ids.push(id)
            return ids
        }
        function markers() {
            var ks = []
            if (!findChild(view, "markers").visible) return ks
            for (var k = 1; k <= 10; ++k) if (findChild(view, "marker_" + k).visible) ks.push(k)
            return ks
        }

        function test_a_every_speaker_has_a_picture() {
            for (var id = 1; id <= 33; ++id) {
                var item = speaker(id)
                verify(item !== null, "speaker " + id)
                tryCompare(item.children[0], "status", Image.Ready)
            }
        }

        function test_b_shows_the_rooms_speakers_and_tints_the_current_one() {
            verify(fixture.room.valid)
            fixture.set_speakers([4, 5, 1])
            compare(shown(), [1, 4, 5])
            fixture.set_current_speaker(1)
            compare(tinted(), [1])
            fixture.set_current_speaker(0)
            compare(tinted(), [])
            fixture.set_speakers([2])
            compare(shown(), [2])
        }

        function test_c_marks_only_the_current_position() {
            fixture.set_positions(3, 2)
            compare(markers(), [2])
            fixture.set_positions(3, -1)
            compare(markers(), [])
            fixture.set_positions(0, 2)
            compare(markers(), [])
        }

        // The room's pictures, bottom to top, that `room` shows.
        function shownPictures(room) {
            var pictures = []
            for (var i = 0; i < room.layers.length; ++i) {
                var layer = room.layers[i]
                if (layer.speaker === 0 || findChild(room, "speaker_" + layer.speaker).visible)
                    pictures.push(layer.picture)
            }
            for (var k = 1; k <= 10; ++k) {
                if (findChild(room, "markers").visible && findChild(room, "marker_" + k).visible)
                    pictures.push("positions/" + k)
            }
            return pictures
        }

        function allReady(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.status !== undefined && child.status !== Image.Ready) return false
                if (!allReady(child)) return false
            }
            return true
        }

        function test_d_a_room_looks_as_with_every_picture_drawn_whole_data() {
            return [
                { tag: "the canvas size", width: 800, height: 600 },
                { tag: "wider than the canvas", width: 901, height: 433 },
                { tag: "taller than the canvas", width: 355, height: 410 },
                { tag: "fractional", width: 640.5, height: 371.25 }
            ]
        }

        function test_d_a_room_looks_as_with_every_picture_drawn_whole(data) {
            fixture.set_speakers([1, 2, 4, 5, 6, 7, 10, 11, 20, 21, 24, 25])
            fixture.set_current_speaker(0)
            fixture.set_positions(5, 3)
            var room = createTemporaryObject(another, top, { room_3d: fixture.room, width: data.width,
                                                             height: data.height })
            var whole = createTemporaryObject(wholePictures, top, { width: data.width, height: data.height,
                                                                    pictures: shownPictures(room) })
            verify(shownPictures(room).length > 8)
            tryVerify(function() { return allReady(room) && allReady(whole) })
            var grabs = []
            for (var item of [room, whole]) {
                verify(item.grabToImage(function(result) { grabs.push(result.image) }))
            }
            tryVerify(function() { return grabs.length === 2 }, patience)
            // Scaled pictures are filtered from other pixel phases: a level or
            // two of rounding, where a pixel's shift shows as hundreds.
            var largest = fixture.largest_difference(grabs[0], grabs[1])
            verify(largest >= 0 && largest <= 2, "the largest difference is " + largest)
        }

        function test_z_destroying_a_view_unsets_the_room() {
            var item = createTemporaryObject(another, null, { room_3d: fixture.room })
            verify(fixture.room.valid)
            item.destroy()
            tryCompare(fixture.room, "valid", false)
        }
    }
}
