import QtQuick 2.15
import QtTest 1.15
import "qrc:/views/components/headers"

Item {
    id: top
    width: 1200
    height: 400

    // Stand-ins for the back end, its headers object and a screen: the
    // documents only read their properties and call their functions.
    Component {
        id: elementMaker
        QtObject {
            property string text
            property bool active
            property bool completed
            property int clicks: 0
            function invoke_action() { clicks += 1 }
        }
    }
    function element(text, active, completed) {
        return elementMaker.createObject(top, {text: text, active: active, completed: completed})
    }
    QtObject {
        id: headers
        property var main_header: []
        property var measure_header: []
        property var customization_header: []
        property var profile_header: []
        property var measurement_header: []
    }
    QtObject {
        id: backEnd
        property int current_state: 3
        property int run_vyk_state: 12
        property int quick_measure_state: 0
        property int reset_equalization_state: 0
        property bool wizard: false
        property var header: headers
        property int closes: 0
        function is_wizard_mode() { return wizard }
        function go_to_close_vyk_file() { closes += 1 }
    }
    QtObject {
        id: screen
        property int helps: 0
        function show_help() { helps += 1 }
    }

    Header {
        id: header
        width: 1200
        backEnd: backEnd
        screen: screen
        title: "Levels"
    }

    TestCase {
        name: "Headers"
        when: windowShown

        function init() {
            header.width = 1200
            backEnd.current_state = 3
            backEnd.run_vyk_state = 12
            backEnd.wizard = false
            headers.main_header = [element("Configuration", false, true), element("Measure", false, true),
                                   element("Advanced VYK Settings", true, false), element("Summary & Upload", false, false)]
            headers.measure_header = []
            headers.customization_header = [element("Profiles", false, true), element("Selection", false, true),
                                            element("Levels", true, false), element("Target", false, false)]
            headers.profile_header = [element("Name 1", true, true), element("Name 2", false, true)]
            headers.measurement_header = [element("Profile 1", true, true)]
        }

        function loaded() { return findChild(header, "loader").item }

        function test_advanced_only_in_the_professional_wizard_past_discovery_data() {
            return [
                {tag: "professional levels", wizard: false, app: 3, step: 12, advanced: true},
                {tag: "guided levels", wizard: true, app: 3, step: 12, advanced: false},
                {tag: "professional discovery", wizard: false, app: 3, step: 0, advanced: false},
                {tag: "professional reconnecting", wizard: false, app: 3, step: 1, advanced: false},
                {tag: "launch", wizard: false, app: 1, step: 12, advanced: false},
            ]
        }
        function test_advanced_only_in_the_professional_wizard_past_discovery(data) {
            backEnd.wizard = data.wizard
            backEnd.current_state = data.app
            backEnd.run_vyk_state = data.step
            compare(header.advanced, data.advanced)
            compare(findChild(loaded(), "steps") !== null, data.advanced)
        }

        function test_help_is_hidden_where_there_is_nothing_to_explain_data() {
            return [
                {tag: "launch", app: 1, step: 12, quick: 0, reset: 0, visible: false},
                {tag: "wizard discovery", app: 3, step: 0, quick: 0, reset: 0, visible: false},
                {tag: "wizard reconnecting", app: 3, step: 1, quick: 0, reset: 0, visible: false},
                {tag: "quick measure discovery", app: 2, step: 12, quick: 0, reset: 0, visible: false},
                {tag: "quick measure", app: 2, step: 12, quick: 3, reset: 0, visible: true},
                {tag: "reset discovery", app: 4, step: 12, quick: 0, reset: 0, visible: false},
                {tag: "firmware discovery", app: 6, step: 12, quick: 0, reset: 0, visible: true},
            ]
        }
        function test_help_is_hidden_where_there_is_nothing_to_explain(data) {
            backEnd.wizard = true
            backEnd.current_state = data.app
            backEnd.run_vyk_state = data.step
            backEnd.quick_measure_state = data.quick
            backEnd.reset_equalization_state = data.reset
            var help = findChild(loaded(), "help")
            compare(help.visible, data.visible)
            if (data.visible) {
                var before = screen.helps
                mouseClick(help)
                compare(screen.helps, before + 1)
            }
        }

        function test_main_steps_show_their_state_and_only_completed_ones_click() {
            var steps = findChild(loaded(), "steps")
            compare(steps.count, 4)
            var looks = []
            for (var i = 0; i < 4; ++i)
                looks.push(steps.itemAt(i).look)
            compare(looks, ["completed", "completed", "active", "unavailable"])
            steps.parent.forceLayout()  // no frame was drawn since the rows changed
            mouseClick(steps.itemAt(1))
            mouseClick(steps.itemAt(2))
            mouseClick(steps.itemAt(3))
            compare(headers.main_header[1].clicks, 1)
            compare(headers.main_header[2].clicks, 0)
            compare(headers.main_header[3].clicks, 0)
        }

        // Centred in a wide window; in a narrow one the steps start right of
        // the logo instead of running over it.
        function test_the_steps_stay_clear_of_the_logo() {
            var row = findChild(loaded(), "stepRow")
            compare(row.x, (1200 - row.width) / 2)
            header.width = 900
            tryVerify(function() { return row.x >= 170 })
            header.width = 1200
        }

        // In the smallest window the steps share the room right of the logo:
        // none runs off the header and every label shows whole (on two lines
        // where it must), clear of the next step's circle.
        // The current step's label is the larger one; German has the longest
        // words, Spanish a long label of short words.
        function test_the_steps_fit_the_window_data() {
            const english = ["Configuration", "Measure", "Advanced VYK Settings", "Summary & Upload"]
            const spanish = ["Configuración", "Medición", "Ajustes avanzados de VYK", "Resumen y carga"]
            const german = ["Konfiguration", "Messung", "Erweiterte VYK-Einstellungen", "Übersicht & Übertragung"]
            return [{tag: "1200", width: 1200}, {tag: "smallest", width: 850},
                    {tag: "smallest, the first current", width: 850, labels: english, current: 0},
                    {tag: "smallest, German, the first current", width: 850, labels: german, current: 0},
                    {tag: "smallest, German, the third current", width: 850, labels: german, current: 2},
                    {tag: "smallest, German, the last current", width: 850, labels: german, current: 3},
                    {tag: "1200, German, the first current", width: 1200, labels: german, current: 0},
                    {tag: "smallest, Spanish, the third current", width: 850, labels: spanish, current: 2}]
        }
        function test_the_steps_fit_the_window(data) {
            if (data.labels) {
                var elements = []
                for (var e = 0; e < data.labels.length; ++e)
                    elements.push(element(data.labels[e], e === data.current, e <= data.current))
                headers.main_header = elements
            }
            header.width = data.width
            var row = findChild(loaded(), "stepRow")
            var steps = findChild(loaded(), "steps")
            tryVerify(function() { return row.width > 0 && row.x + row.width <= data.width },
                      1000, "the steps end at " + (row.x + row.width))
            verify(row.x >= 170)
            for (var i = 0; i < steps.count; ++i) {
                var label = findChild(steps.itemAt(i), "label")
                verify(!label.truncated, label.text + " is cut off")
                verify(label.mapToItem(row, label.contentWidth, 0).x <= steps.itemAt(i).x + steps.itemAt(i).width - 4,
                       label.text + " runs into the next step")
            }
        }

        // At every width, the help stays inside the header, clear of the
        // steps, and the third step says it is optional.
        function test_help_and_the_optional_note_show_at_every_width_data() {
            return [{tag: "1200", width: 1200}, {tag: "smallest", width: 850}]
        }
        function test_help_and_the_optional_note_show_at_every_width(data) {
            header.width = data.width
            var help = findChild(loaded(), "help")
            var row = findChild(loaded(), "stepRow")
            verify(help.visible, "no help at " + data.width)
            var left = help.mapToItem(header, 0, 0).x
            verify(left >= 0 && left + help.width <= data.width, "the help spans " + left + " to " + (left + help.width))
            tryVerify(function() { return row.x + row.width <= left }, 1000, "the steps end at " + (row.x + row.width))
            var step = findChild(loaded(), "steps").itemAt(2)
            var note = findChild(step, "optional")
            verify(note.visible, "no note")
            compare(note.text, "(optional)")
            verify(!note.truncated)
            verify(note.mapToItem(step, 0, note.height).y <= step.height)
        }

        function test_a_note_goes_under_its_label() {
            var step = findChild(loaded(), "steps").itemAt(2)
            step.note = "(optional)"
            header.width = 850
            var label = findChild(step, "label")
            var note = findChild(step, "optional")
            tryVerify(function() { return label.lineCount === 2 })
            verify(note.visible)
            tryVerify(function() { return note.mapToItem(step, 0, 0).y >= label.mapToItem(step, 0, label.height).y },
                      1000, "the note overlaps")
            verify(note.mapToItem(step, 0, note.height).y <= step.height)
            step.note = ""
        }

        function test_arrows_show_active_only_when_completed() {
            var row = findChild(loaded(), "customizationRow")
            verify(row.visible)
            var list = findChild(row, "arrows")
            list.forceLayout()
            var looks = []
            for (var i = 0; i < list.count; ++i)
                looks.push(list.itemAtIndex(i).look)
            compare(looks, ["completed", "completed", "unavailable", "unavailable"])
            verify(!findChild(loaded(), "measureRow").visible)
        }

        function test_pill_rows_show_with_more_than_one_element() {
            verify(findChild(loaded(), "profileRow").visible)
            verify(!findChild(loaded(), "measurementRow").visible)
            var list = findChild(findChild(loaded(), "profileRow"), "pills")
            list.forceLayout()
            fuzzyCompare(list.itemAtIndex(0).width, list.width / 2 - 10 - 5, 0.01)
            compare(list.itemAtIndex(1).state, "completed")
            mouseClick(list.itemAtIndex(1))
            compare(headers.profile_header[1].clicks, 1)
        }

        function test_main_row_is_hidden_while_connecting_or_calculating() {
            backEnd.run_vyk_state = 3
            var main = loaded().children[0]
            compare(main.height, 0)
            verify(!main.visible)
        }

        function test_logo_closes_the_project() {
            var before = backEnd.closes
            mouseClick(loaded().children[0].children[0])
            compare(backEnd.closes, before + 1)
        }
    }
}
