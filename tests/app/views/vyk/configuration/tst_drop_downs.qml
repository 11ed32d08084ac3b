import QtQuick 2.15
import QtTest 1.15
import VykConfigurationTest 1.0
import "qrc:/views/vyk"

// The configuration step's drop-downs in the main window's room, at its
// default and at its smallest size: a click on one in a card that lacks the
// focus opens the list at the control, whole inside the window, and the page
// stays where it was.
Item {
    id: page
    width: 1120
    height: 630 - 40

    ConfigurationFixture { id: fixture }
    Configuration { id: view; anchors.fill: parent; screen: fixture.screen }

    TestCase {
        name: "ConfigurationDropDowns"
        when: windowShown

        function initTestCase() {
            fixture.enter()
            tryCompare(fixture.screen, "busy", false, patience)
        }

        // The drop-down of the first row labelled `label`, in any card.
        function drop_down(label) {
            var cards = view.grid.grid.repeater
            for (var c = 0; c < cards.count; ++c) {
                var rows = cards.itemAt(c).item.list.repeater
                for (var r = 0; r < rows.count; ++r) {
                    var row = rows.itemAt(r).item.loader.item
                    if (row && row.drop && row.modelData.label === label)
                        return row.drop
                }
            }
            return null
        }

        function test_a_list_opens_at_its_control_data() {
            var rows = []
            var sizes = [{tag: "1120 x 630", width: 1120, height: 630 - 40},
                         {tag: "850 x 500", width: 850, height: 500 - 40}]
            var labels = ["Units", "Number of positions", "Subwoofers"]
            for (var s = 0; s < sizes.length; ++s) {
                for (var l = 0; l < labels.length; ++l) {
                    // In the middle of the view, and at its bottom edge.
                    for (var at = 0; at < 2; ++at) {
                        rows.push({tag: sizes[s].tag + ", " + labels[l] + (at ? ", low" : ", middle"),
                                   width: sizes[s].width, height: sizes[s].height, label: labels[l], low: at === 1})
                    }
                }
            }
            return rows
        }

        function test_a_list_opens_at_its_control(data) {
            page.width = data.width
            page.height = data.height
            var drop = drop_down(data.label)
            verify(drop, "no drop-down " + data.label)
            var flick = view.grid.grid.flickable
            waitForRendering(view)
            // The control in view, its card without the focus.
            view.continueButton.forceActiveFocus()
            var top = drop.mapToItem(flick.contentItem, 0, 0).y
            var wanted = data.low ? top + drop.height + 5 - flick.height : top - flick.height / 2
            flick.contentY = Math.max(0, Math.min(wanted, flick.contentHeight - flick.height))
            var before = flick.contentY
            var inView = drop.mapToItem(flick, 0, 0).y
            verify(inView >= 0 && inView + drop.height <= flick.height, "the control lies at " + inView)

            mouseClick(drop)
            tryCompare(drop.popup, "opened", true)
            compare(flick.contentY, before, "the page moved")
            var list = drop.popup.background
            var popupTop = list.mapToItem(null, 0, 0).y
            var popupLeft = list.mapToItem(null, 0, 0).x
            var boxTop = drop.mapToItem(null, 0, 0).y
            verify(popupTop >= 0 && popupTop + list.height <= page.height,
                   "the list spans " + popupTop + " to " + (popupTop + list.height) + " in a window "
                   + page.height + " high")
            verify(popupLeft >= 0 && popupLeft + list.width <= page.width, "the list starts at x " + popupLeft)
            verify(Math.abs(popupTop - (boxTop + drop.height)) < 1 || Math.abs(popupTop + list.height - boxTop) < 1,
                   "the list spans " + popupTop + " to " + (popupTop + list.height) + ", its control "
                   + boxTop + " to " + (boxTop + drop.height))
            drop.popup.close()
            tryCompare(drop.popup, "visible", false)
        }
    }
}
