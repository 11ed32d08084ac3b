import QtQuick 2.15
import QtTest 1.15
import VykGraphTest 1.0
import "qrc:/views/components"

// A legend narrower than its entries, as under the curve viewer in the
// smallest window.
Item {
    width: 500
    height: 100

    GraphFixture { id: fixture }
    GraphLegend { id: legend; width: 420; legend_model: fixture.legend }

    TestCase {
        name: "GraphLegend"
        when: windowShown

        function row() { return findChild(legend, "legendRow") }

        function names() {
            var found = []
            var entries = row().contentItem.children[0].children
            for (var i = 0; i < entries.length; ++i) {
                if (entries[i].objectName === "legendEntry")
                    found.push(findChild(entries[i], "legendName"))
            }
            return found
        }

        // Each name shown lies in the strip with its marker (25 pixels before it).
        function verify_nothing_cut(when) {
            var shown = 0
            for (var label of names()) {
                if (!label.visible)
                    continue
                var left = label.mapToItem(row(), 0, 0).x - 25
                var right = left + 25 + label.implicitWidth
                verify(left >= -0.5 && right <= row().width + 0.5,
                       when + ": \"" + label.text + "\" shows from " + left + " to " + right
                       + " in a strip " + row().width + " wide")
                ++shown
            }
            return shown
        }

        function test_an_entry_shows_whole_or_not_at_all() {
            for (var name of ["Measurement", "Bass Managed Measurement", "Target", "Result"])
                fixture.add_curve(name, 70)
            tryCompare(legend, "scrollable", true)
            verify(verify_nothing_cut("at the start") > 0)
            var last = names()[3]
            var caret = findChild(legend, "caretEnd").item
            for (var step = 0; step < 4 && !last.visible; ++step) {
                mouseClick(caret)
                tryVerify(function() { return !row().moving && row().contentX > 0 })
                wait(600)
                verify(verify_nothing_cut("after " + (step + 1) + " steps") > 0)
            }
            verify(last.visible, "the end caret never showed \"Result\"")
            mouseClick(findChild(legend, "caretStart").item)
            wait(600)
            verify(verify_nothing_cut("back one step") > 0)
        }
    }
}
