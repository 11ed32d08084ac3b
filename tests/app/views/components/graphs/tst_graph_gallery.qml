import QtQuick 2.15
import QtTest 1.15
import VykGraphTest 1.0
import "qrc:/style"
import "qrc:/views/components"

// A card of curves at zoom levels 0 and 2 with its legend, and a room with a
// few speakers: loading it checks that the documents lay out together; with
// VYK_GALLERY_PNG set the page is also written to that file, to look at.
Rectangle {
    id: page
    width: 1200
    height: 760
    color: Style.color.background

    GraphFixture { id: wide }
    GraphFixture { id: zoomed }
    RoomFixture { id: room }

    Column {
        x: 20; y: 20
        spacing: 10
        Row {
            spacing: 20
            Rectangle {
                width: 560; height: 400; radius: 10; color: Style.color.tertiaryBackground
                Graph { anchors.fill: parent; anchors.margins: 10; graph: wide.graph }
            }
            Rectangle {
                width: 560; height: 400; radius: 10; color: Style.color.tertiaryBackground
                Graph { anchors.fill: parent; anchors.margins: 10; graph: zoomed.graph }
            }
        }
        GraphLegend { id: legend; width: 1140; legend_model: wide.legend }
        Rectangle {
            width: 420; height: 260; color: Style.color.secondaryBackground
            Room3D { anchors.fill: parent; room_3d: room.room }
        }
    }

    TestCase {
        name: "GraphGallery"
        when: windowShown

        function test_page() {
            for (var g of [wide, zoomed]) {
                g.graph.set_max(90)
                g.add_curve("Front Left", 72)
                g.add_curve("Center", 64)
                g.add_curve("Measurement 2", 56)
                g.add_secondary_curve("EQ Curve")
            }
            zoomed.graph.zoom_in()
            zoomed.graph.zoom_in()
            compare(zoomed.zoom_level, 2)
            compare(wide.legend.names, ["Front Left", "Center", "Measurement 2", "EQ Curve"])
            compare(findChild(legend, "legendRow").contentItem.children[0].children.length >= 4, true)
            room.set_speakers([4, 5, 1, 6, 7, 2, 12, 13])
            room.set_current_speaker(1)
            room.set_positions(3, 2)
            wait(300)
            var done = false
            page.grabToImage(function(result) {
                if (gallery_png !== "")
                    verify(result.saveToFile(gallery_png))
                done = true
            })
            tryVerify(function() { return done }, patience)
        }
    }
}
