import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import VykMainWindowTest 1.0

// What the screenshot walk takes for a text shown cut, on stand-in items.
TestCase {
    id: test
    name: "TextFit"
    when: windowShown

    MainWindowFixture {
        id: fixture
    }

    Window {
        id: window
        width: 400
        height: 440
        visible: true

        Column {
            Text { objectName: "whole"; width: 200; text: "Konfiguration" }
            Text { objectName: "elided"; width: 40; elide: Text.ElideRight; text: "Konfiguration" }
            Text { objectName: "past_its_box"; width: 40; text: "Konfiguration" }
            Text { objectName: "two_lines_of_three"; width: 60; wrapMode: Text.WordWrap; maximumLineCount: 2
                   text: "one two three four five six" }
            Item {
                width: 60
                height: 20
                clip: true
                Text { objectName: "clipped"; text: "Konfiguration" }
            }
            // Two lines in a box one line high that clips.
            Item {
                width: 200
                height: 20
                clip: true
                Text { objectName: "cut_at_the_bottom"; width: 200; wrapMode: Text.WordWrap
                       text: "Konfiguration der Lautsprecher" }
            }
            // Partly above the top of a box that clips, with no view to
            // scroll back up to it.
            Item {
                width: 200
                height: 20
                clip: true
                Text { objectName: "cut_at_the_top"; y: -8; text: "Konfiguration" }
            }
            // Partly above the top of a view scrolled down, which scrolls
            // back up to it.
            Flickable {
                id: scrolled_down
                width: 200
                height: 40
                clip: true
                contentHeight: 200
                contentY: 50
                Text { objectName: "scrolls_back_up_to_it"; y: 42; text: "Konfiguration" }
            }
            // Shortened on purpose, whole in the tool tip around it.
            MouseArea {
                width: 40
                height: 20
                ToolTip.text: "Wohnzimmer metrisch"
                Text { objectName: "allowed"; width: 40; elide: Text.ElideRight; text: "Wohnzimmer metrisch" }
            }
            // Shortened without a tool tip that shows it whole.
            Text { objectName: "recent_file_path"; width: 40; elide: Text.ElideRight; text: "/home/me/Wohnzimmer.vyk3" }
            Flickable {
                width: 200
                height: 60
                clip: true
                contentHeight: 400
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn; width: 10 }
                Text { objectName: "under_the_bar"; width: 200; horizontalAlignment: Text.AlignRight; text: "Konfiguration" }
                Text { objectName: "scrolled_away"; y: 300; width: 40; elide: Text.ElideRight; text: "Konfiguration" }
                // Partly below the view, which scrolls on to it.
                Text { objectName: "scrolls_on_to_it"; y: 50; width: 150; text: "Konfiguration" }
            }
            // The same in a view that a box around it clips.
            Item {
                width: 200
                height: 30
                clip: true
                Flickable {
                    anchors.fill: parent
                    contentHeight: 100
                    Text { objectName: "scrolls_on_to_it_in_a_box"; y: 20; text: "Konfiguration" }
                }
            }
        }
    }

    function test_names_each_text_shown_cut_and_only_those() {
        waitForRendering(window.contentItem)
        fixture.look_for_cut_texts(window, "stand-in", ["allowed", "recent_file_path"])
        const found = fixture.cut_texts()
        const names = found.map(function(line) { return line.split(" ")[1].split("/").pop() }).sort()
        compare(names, ["clipped", "cut_at_the_bottom", "cut_at_the_top", "elided", "past_its_box",
                        "recent_file_path", "two_lines_of_three", "under_the_bar"].sort(), found.join("\n"))
        // The view scrolled down shows the top of its text cut off.
        verify(!scrolled_down.atYBeginning && scrolled_down.contentY > 42, "contentY " + scrolled_down.contentY)
        verify(found.some(function(line) { return /cut_at_the_top ".*" is cut at the top/.test(line) }),
               found.join("\n"))
        verify(found[0].indexOf("stand-in: ") === 0, found[0])
    }
}
