import QtQuick 2.15
import QtTest 1.15
import VykGraphTest 1.0
import "qrc:/style"
import "qrc:/views/components"

Item {
    id: page
    width: 1600
    height: 1000

    CardFixture { id: cards }
    GraphFixture { id: curves }

    // Stands in for the back end's grid zoom: the same steps and limits.
    QtObject {
        id: zoomOwner
        property int grid_zoom: 100
        property int increases: 0
        property int decreases: 0
        function increase_grid_zoom() { ++increases; if (grid_zoom < 280) grid_zoom += 15 }
        function decrease_grid_zoom() { ++decreases; if (grid_zoom > 70) grid_zoom -= 15 }
    }

    Component { id: graphCard; GraphSettingsComponent {} }
    Component { id: roomCard; Room3DSettingsComponent {} }
    Component { id: grid; GraphSettingsGrid { width: page.width; height: page.height; backEnd: zoomOwner } }
    Component { id: legend; GraphLegend { height: 40 } }

    TestCase {
        name: "SettingsCards"
        when: windowShown

        function card(rows, menu, zoom) {
            return createTemporaryObject(graphCard, page, {
                modelData: cards.make_card("Front Left", rows, menu),
                card_width: 650 * zoom / 100
            })
        }

        function fillLegend() {
            for (var n of ["Front Left", "Front Right", "Center", "Surround Left", "Surround Right", "Measurement 2"])
                curves.add_curve(n, 60)
        }

        function init() {
            zoomOwner.grid_zoom = 100
            zoomOwner.increases = 0
            zoomOwner.decreases = 0
        }

        function test_card_size_follows_the_zoom_data() {
            return [
                { tag: "zoom 100", zoom: 100, width: 650, graph: 325 },
                { tag: "zoom 280", zoom: 280, width: 1820, graph: 910 },
            ]
        }
        function test_card_size_follows_the_zoom(data) {
            var c = card(2, [], data.zoom)
            compare(c.width, data.width)
            compare(c.graphView.width, data.width)
            compare(c.graphView.height, data.graph)
        }

        function test_title_overlays_the_graph_and_the_rows_end_5_above_the_bottom() {
            var c = card(3, [], 100)
            var title = findChild(c, "title")
            compare(c.graphView.y, 5)
            compare(title.y, 15)
            verify(title.y + title.height <= c.graphView.y + c.graphView.height)
            compare(c.list.y, c.graphView.y + c.graphView.height + 5)
            compare(c.list.height, 3 * Style.dimen.rowHeight)
            compare(c.height, 5 + c.graphView.height + c.list.height + 10)
            compare(c.list.y + c.list.height, c.height - 5)
        }

        function test_a_card_without_rows_hides_its_list() {
            var c = card(0, [], 100)
            verify(!c.list.visible)
            compare(c.height, 5 + 325 + 10)
        }

        function test_rows_columns_data() {
            return [
                { tag: "one row at zoom 280", rows: 1, zoom: 280, columns: 1, lines: 1 },
                { tag: "three rows at zoom 100", rows: 3, zoom: 100, columns: 1, lines: 3 },
                { tag: "three rows at zoom 115", rows: 3, zoom: 115, columns: 2, lines: 2 },
            ]
        }
        function test_rows_columns(data) {
            var c = card(data.rows, [], data.zoom)
            verify(c.list.visible)
            compare(c.list.number_of_columns, data.columns)
            compare(c.list.height, data.lines * Style.dimen.rowHeight)
        }

        function test_an_empty_menu_shows_no_caret() {
            verify(!card(1, [], 100).caret.visible)
        }

        function test_a_menu_shows_the_caret_at_the_top_right_and_the_menu_key_opens_it() {
            var c = card(1, ["Export", "Reset"], 100)
            verify(c.caret.visible)
            compare(c.caret.y, 23)
            compare(c.caret.x + c.caret.width, c.width - 10)
            c.list.forceActiveFocus()
            keyClick(Qt.Key_Menu)
            tryVerify(function() { return c.caret.popup.opened })
            c.caret.popup.close()
        }

        function test_room_card_height_is_title_panel_rows_and_10_data() {
            return [ { tag: "no rows", rows: 0 }, { tag: "two rows", rows: 2 } ]
        }
        function test_room_card_height_is_title_panel_rows_and_10(data) {
            var room = createTemporaryObject(roomCard, page, {
                modelData: cards.make_room_card("Profile Wide Settings", data.rows),
                card_width: 650
            })
            var rows = data.rows * Style.dimen.rowHeight
            compare(room.height, 45 + 325 + rows + 10)
            if (data.rows > 0)
                compare(room.list.y + room.list.height, room.height - 5)
        }

        function test_grid_cells_follow_the_shared_zoom() {
            cards.make_card("Center", 1, [])
            var g = createTemporaryObject(grid, page, { settingsModel: cards.cards })
            var view = findChild(g, "grid")
            compare(view.cell_width, 650)
            tryVerify(function() { return view.repeater.count > 0 && view.repeater.itemAt(0).item !== null })
            compare(view.repeater.itemAt(0).item.width, 650)
            zoomOwner.grid_zoom = 280
            compare(view.cell_width, 1820)
            compare(view.repeater.itemAt(0).item.width, 1820)
        }

        // Beside the review step's column in the smallest window the grid has
        // 450 pixels: a card fits between the paddings, no sideways scroll.
        function test_a_narrow_grid_fits_its_cards_data() {
            return [{tag: "review at 850", width: 450, cell: 390}, {tag: "wide", width: 1600, cell: 650}]
        }
        function test_a_narrow_grid_fits_its_cards(data) {
            cards.make_card("Center", 1, [])
            var g = createTemporaryObject(grid, page, { settingsModel: cards.cards, width: data.width })
            var view = findChild(g, "grid")
            tryVerify(function() { return view.repeater.count > 0 && view.repeater.itemAt(0).item !== null })
            compare(view.cell_width, data.cell)
            var card = view.repeater.itemAt(0)
            verify(card.x + card.width <= data.width - 30, "the card ends at " + (card.x + card.width))
            verify(view.flickable.contentWidth <= view.flickable.width,
                   "content " + view.flickable.contentWidth + " wide in a view " + view.flickable.width + " wide")
        }

        function test_grid_zoom_buttons_sit_top_right_and_zoom() {
            var g = createTemporaryObject(grid, page, { settingsModel: cards.cards })
            var zoomIn = findChild(g, "zoomIn")
            var zoomOut = findChild(g, "zoomOut")
            compare(zoomIn.y, 5)
            compare(zoomIn.x + zoomIn.width, g.width - 25)
            compare(zoomOut.y, 5)
            compare(zoomOut.x + zoomOut.width, zoomIn.x - 5)
            mouseClick(zoomIn)
            compare(zoomOwner.increases, 1)
            compare(zoomOwner.grid_zoom, 115)
            mouseClick(zoomOut)
            compare(zoomOwner.decreases, 1)
            compare(zoomOwner.grid_zoom, 100)
        }

        function test_grid_plus_and_minus_keys_zoom() {
            var g = createTemporaryObject(grid, page, { settingsModel: cards.cards })
            g.forceActiveFocus()
            keyClick(Qt.Key_Plus)
            compare(zoomOwner.increases, 1)
            keyClick(Qt.Key_Minus)
            compare(zoomOwner.decreases, 1)
            compare(zoomOwner.grid_zoom, 100)
        }

        function test_legend_carets_show_only_when_the_row_overflows() {
            curves.legend.removeAll()
            curves.add_curve("Front Left", 70)
            var wide = createTemporaryObject(legend, page, { width: 1500, legend_model: curves.legend })
            verify(!findChild(wide, "caretStart").active)
            verify(!findChild(wide, "caretEnd").active)

            fillLegend()
            var narrow = createTemporaryObject(legend, page, { width: 300, legend_model: curves.legend })
            var start = findChild(narrow, "caretStart")
            var end = findChild(narrow, "caretEnd")
            tryVerify(function() { return start.active && end.active })
            compare(end.item.width, 20)
            compare(end.x + end.width, narrow.width)
            compare(start.x, 0)
        }

        function test_legend_carets_flick_toward_the_end_and_back() {
            fillLegend()
            var narrow = createTemporaryObject(legend, page, { width: 300, legend_model: curves.legend })
            var row = findChild(narrow, "legendRow")
            tryVerify(function() { return findChild(narrow, "caretEnd").item !== null })
            var end = findChild(narrow, "caretEnd").item
            var start = findChild(narrow, "caretStart").item
            compare(row.contentX, 0)
            mouseClick(end)
            tryVerify(function() { return row.contentX > 0 && !row.moving })
            var far = row.contentX
            mouseClick(start)
            tryVerify(function() { return row.contentX < far && !row.moving })
        }
    }
}
