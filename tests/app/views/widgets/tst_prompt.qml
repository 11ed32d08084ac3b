import QtQuick 2.15
import QtTest 1.15
import VykQuickTest 1.0
import "qrc:/views/widgets"

Item {
    id: root
    width: 800
    height: 600

    PromptFixture { id: fixture }
    Prompt { id: prompt; model: fixture.prompt }
    Component { id: fresh_fixture; PromptFixture {} }
    Component { id: fresh_prompt; Prompt {} }
    Component { id: fresh_log; MessageLog {} }

    TestCase {
        name: "Prompt"
        when: windowShown

        function button(which) {
            return findChild(prompt.contentItem, which)
        }

        function test_shows_only_the_buttons_with_text() {
            fixture.show("Title", "Message", "Retry", "", "")
            tryCompare(prompt, "opened", true)
            verify(button("primary").visible)
            verify(!button("secondary").visible)
            verify(!button("tertiary").visible)

            fixture.show("Title", "Message", "Retry", "Cancel", "Details")
            verify(button("primary").visible)
            verify(button("secondary").visible)
            verify(button("tertiary").visible)
            // Left to right: tertiary, secondary, primary.
            // The row places its buttons when it is next polished.
            tryVerify(function() {
                return button("tertiary").x < button("secondary").x
                        && button("secondary").x < button("primary").x
            })
            compare(button("primary").width, 120)
            compare(findChild(prompt.contentItem, "title").text, "Title")
            compare(findChild(prompt.contentItem, "message").text, "Message")
        }

        // A text that cannot break where a 120 wide button would need it
        // widens its button, and the box with the row; past 250 it takes two
        // lines.
        function test_buttons_show_their_texts_whole_data() {
            return [
                { tag: "japanese", texts: ["今すぐアップロード", "設定を調整", "確認"] },
                { tag: "one long word", texts: ["Übertragungseinstellungen", "Abbrechen", "Überprüfen"] },
                { tag: "past the widest", texts: ["Transférer maintenant vers l'appareil choisi", "Non", "Oui"] },
                // Two long words that together need more than the box's 400.
                { tag: "two long words", texts: ["Raumkorrekturübertragung", "Lautsprecherkonfiguration", ""] }
            ]
        }

        // On a prompt of its own, shown for the first time.
        function test_buttons_show_their_texts_whole(data) {
            var log = createTemporaryObject(fresh_log, root)
            var texts = createTemporaryObject(fresh_fixture, root)
            var box = createTemporaryObject(fresh_prompt, root, { model: texts.prompt })
            texts.show("Title", "Message", data.texts[0], data.texts[1], data.texts[2])
            tryCompare(box, "opened", true)
            var names = ["primary", "secondary", "tertiary"]
            for (var i = 0; i < names.length; ++i) {
                var label = findChild(findChild(box.contentItem, names[i]), "label")
                compare(label.text, data.texts[i])
                compare(label.parent.visible, data.texts[i] !== "", names[i] + " shown")
                verify(!label.truncated, names[i] + " shortened")
                verify(label.contentWidth <= label.width + 1, names[i] + ": " + label.contentWidth + " wide in "
                       + label.width)
                verify(label.parent.width <= 250, names[i] + " wider than 250")
            }
            // The box holds the row of the buttons shown, its margins and its
            // spacing, as soon as it shows: before the row has laid itself out.
            var row = 10
            for (var j = 0; j < names.length; ++j) {
                var button = findChild(box.contentItem, names[j])
                if (button.visible)
                    row += button.width + 10
            }
            if (data.tag === "two long words")
                verify(row > 400, "the two buttons need only " + row)
            verify(box.contentItem.width >= row, "the row runs out of the box: " + row + " for "
                   + box.contentItem.width)
            // And once it has: every button inside the box.
            waitForRendering(box.contentItem)
            for (var k = 0; k < names.length; ++k) {
                var shown = findChild(box.contentItem, names[k])
                if (!shown.visible)
                    continue
                var at = shown.mapToItem(box.contentItem, 0, 0)
                verify(at.x >= 0 && at.x + shown.width <= box.contentItem.width,
                       names[k] + " at " + at.x + ".." + (at.x + shown.width) + " in " + box.contentItem.width)
            }
            compare(log.lines(), [])
        }

        function test_return_presses_the_primary_button_and_closes() {
            fixture.show("Leave?", "Unsaved changes are lost.", "Leave", "Stay", "")
            tryCompare(prompt, "opened", true)
            verify(button("primary").activeFocus)
            keyClick(Qt.Key_Return)
            compare(fixture.clicks, ["primary"])
            verify(!fixture.prompt.active)
            tryCompare(prompt, "visible", false)
        }

        function test_markup_in_a_text_is_shown_as_it_is() {
            // A version text from the update server ends up in a message.
            fixture.show("<b>T</b>", "version 2.0.0-1-g<img src='x.png' width='1'>", "OK", "", "")
            tryCompare(prompt, "opened", true)
            var message = findChild(prompt.contentItem, "message")
            var title = findChild(prompt.contentItem, "title")
            // As markup the picture would shrink to one pixel and the tags vanish.
            verify(message.contentWidth > 250)
            verify(title.contentWidth > 30)
        }

        function test_box_grows_with_the_message() {
            fixture.show("Title", "One line", "OK", "", "")
            tryCompare(prompt, "opened", true)
            var short_height = prompt.contentItem.height
            fixture.show("Title", "A message long enough to wrap over several lines of the "
                         + "four hundred pixels wide box, and then some more words.", "OK", "", "")
            verify(prompt.contentItem.height > short_height)
            compare(prompt.contentItem.width, 400)
            compare(prompt.y, 0)
        }
    }
}
