import QtQuick 2.15
import QtTest 1.15
import VykGraphTest 1.0
import "qrc:/views/components"

Item {
    width: 800
    height: 600

    RoomFixture { id: fixture }
    Room3D { id: view; anchors.fill: parent; room_3d: fixture.room }
    Component { id: another; Room3D { width: 200; height: 150 } }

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

        function test_z_destroying_a_view_unsets_the_room() {
            var item = createTemporaryObject(another, null, { room_3d: fixture.room })
            verify(fixture.room.valid)
            item.destroy()
            tryCompare(fixture.room, "valid", false)
        }
    }
}
