import QtQuick 2.15
import QtTest 1.15
import VykConfigurationTest 1.0
import "qrc:/views/vyk"

Item {
    id: page
    width: 1400
    height: 900

    ConfigurationFixture { id: fixture }
    Configuration { id: view; anchors.fill: parent; screen: fixture.screen }

    TestCase {
        name: "Configuration"
        when: windowShown

        function cards() {
            var list = []
            var repeater = view.grid.grid.repeater
            for (var i = 0; i < repeater.count; ++i) list.push(repeater.itemAt(i).item)
            return list
        }

        function test_a_shows_the_cards_and_waits_for_their_rooms_before_continue() {
            fixture.enter()
            tryCompare(fixture.screen, "busy", false, patience)
            var shown = cards()
            compare(shown.length, fixture.screen.settings.count)
            compare(findChild(shown[0], "title").text, "Profile Wide Settings")
            compare(findChild(shown[1], "title").text, "Measurement A")
            // Fronts, subwoofer, centre and (shifted) surrounds of Measurement A are drawn.
            var room = findChild(shown[1], "room")
            verify(findChild(room, "speaker_1").visible)
            verify(findChild(room, "speaker_8").visible)
            verify(!findChild(room, "speaker_10").visible)
            verify(view.continueButton.enabled)
            verify(!findChild(shown[1], "caret").visible, "no menu, no caret")
            if (gallery_png !== "") {
                wait(300)
                var done = false
                page.grabToImage(function(result) { result.saveToFile(gallery_png); done = true })
                tryVerify(function() { return done }, patience)
            }
        }

        function test_b_continue_applies_the_configuration() {
            mouseClick(view.continueButton)
            tryVerify(function() { return fixture.project_applied() }, patience)
        }
    }
}
