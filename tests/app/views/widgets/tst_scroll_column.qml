import QtQuick 2.15
import QtTest 1.15
import "qrc:/views/widgets"

// A scrolling column ends left of its scroll bar, so that no text runs under
// it; a column that fits has the whole width.
Item {
    width: 400
    height: 300

    ScrollColumn {
        id: column
        width: 300
        height: 200
        leftPadding: 10
        rightPadding: 0
        Text {
            id: help
            width: parent.width
            wrapMode: Text.WordWrap
            text: "Step one. Step two. Step three."
        }
    }

    TestCase {
        name: "ScrollColumn"
        when: windowShown

        function test_the_column_ends_left_of_its_scroll_bar_data() {
            return [{tag: "fits", lines: 1, scrolls: false},
                    {tag: "scrolls", lines: 40, scrolls: true}]
        }
        function test_the_column_ends_left_of_its_scroll_bar(data) {
            help.text = new Array(data.lines).fill("Sie schalten den Lautsprecher ein und halten die Taste.").join(" ")
            tryCompare(column, "scrolls", data.scrolls)
            const bar = findChild(column, "scroll_bar")
            const right = help.mapToItem(column, help.width, 0).x
            if (data.scrolls) {
                verify(bar.visible)
                verify(right <= bar.mapToItem(column, 0, 0).x, "the text ends at " + right + ", under the bar at "
                       + bar.mapToItem(column, 0, 0).x)
            } else {
                compare(right, column.width, "the whole width")
            }
        }
    }
}
