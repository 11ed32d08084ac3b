import QtQuick 2.15
import QtTest 1.15
import VykGraphTest 1.0
import "qrc:/views/components"

Item {
    width: 800
    height: 500

    GraphFixture { id: fixture }
    Graph { id: view; anchors.fill: parent; graph: fixture.graph }
    Component { id: passing; Graph { width: 400; height: 300 } }
    // As narrow as the curve viewer's graph in the smallest window.
    GraphFixture { id: narrow_fixture }
    Graph { id: narrow; width: 330; height: 300; graph: narrow_fixture.graph }

    TestCase {
        name: "Graph"
        when: windowShown

        function chart() { return findChild(view, "chart") }
        function axis(name) { return name === "axisX" ? view.xAxis : name === "axisY" ? view.yAxis : view.eqAxis }
        function labels(name) { return axis(name).categoriesLabels }

        function test_a_setup_on_completion_shows_the_level_0_labels() {
            verify(fixture.graph.valid)
            compare(labels("axisX"), ["15", "20", "50", "100", "200", "500", "1k", "2k", "5k", "10k", "20k"])
            compare(axis("axisY").min, 40)
            compare(axis("axisY").max, 90)
            verify(!axis("axisEQ").visible)
        }

        function test_b_a_curve_is_a_series_in_its_palette_colour_with_width_2() {
            var before = chart().count
            fixture.add_curve("Measurement 2", 70)
            compare(chart().count, before + 1)
            var series = chart().series("Measurement 2")
            verify(series !== null)
            compare(series.color.toString(), "#ff4444")
            compare(series.width, 2)
            verify(series.count > 100)
        }

        function test_c_zoom_level_2_shows_its_labels() {
            fixture.graph.zoom_in()
            fixture.graph.zoom_in()
            compare(fixture.zoom_level, 2)
            var x = labels("axisX")
            verify(x.indexOf("300") >= 0, x)
            verify(x.indexOf("250") < 0, x)
            verify(x.indexOf("15") < 0, x)  // zoomed away from the ends
            var y = labels("axisY")
            verify(y.some(function(l) { return l.indexOf(".5") > 0 }), y)
            fixture.graph.reset_graph()
            compare(fixture.zoom_level, 0)
            compare(labels("axisX").length, 11)
        }

        function test_d_a_secondary_curve_shows_the_right_axis() {
            fixture.add_secondary_curve("EQ Curve")
            verify(axis("axisEQ").visible)
            compare(labels("axisEQ"), ["-10", "0", "+10"])
            fixture.graph.remove_plot_secondary("EQ Curve")
            verify(!axis("axisEQ").visible)
        }

        function test_d2_removing_all_curves_keeps_the_axes_usable() {
            fixture.add_curve("Center", 60)
            fixture.graph.remove_all()
            compare(fixture.graph.remove_plot("Center"), false)
            fixture.add_curve("Center", 60)
            verify(chart().series("Center") !== null)
            fixture.graph.reset_graph()
            compare(labels("axisX").length, 11)
            compare(axis("axisY").min, 40)
        }

        function test_f_a_narrow_graph_leaves_out_the_labels_that_would_collide() {
            function x_labels() { return narrow.xAxis.categoriesLabels }
            // "15" and "20" would run together: "15" goes.
            tryVerify(function() { return x_labels().indexOf("15") < 0 }, 3000, "labels " + x_labels())
            // (Of the others, one that would be shortened goes too: test_g.)
            verify(x_labels().length >= 9 && x_labels()[0] === "20", x_labels())
            // Wider, the graph has room for every label; narrower again, it has not.
            narrow.width = 800
            tryVerify(function() { return x_labels().length === 11 }, 3000, "labels at 800: " + x_labels())
            narrow.width = 330
            tryVerify(function() { return x_labels().indexOf("15") < 0 }, 3000, "labels at 330: " + x_labels())
        }

        // Qt Charts shortens a label wider than its share of the axis to
        // "2...": such a label is left out instead, at any width.
        function test_g_no_frequency_label_is_shortened_data() {
            return [{tag: "260", width: 260}, {tag: "200", width: 200}, {tag: "800", width: 800},
                    {tag: "330", width: 330}]
        }
        function test_g_no_frequency_label_is_shortened(data) {
            var chart = findChild(narrow, "chart")
            var before = chart.plotArea.width
            narrow.width = data.width
            tryVerify(function() { return chart.plotArea.width !== before }, 3000, "the chart keeps its width")
            waitForRendering(narrow)
            compare(narrow_fixture.shortened_texts(chart), [], "labels " + narrow.xAxis.categoriesLabels)
            verify(narrow.xAxis.categoriesLabels.length >= 2, "labels " + narrow.xAxis.categoriesLabels)
        }

        function test_e_destruction_unsets_the_graph() {
            var other = fixture.graph  // the same graph, shown a second time elsewhere
            var item = createTemporaryObject(passing, null, { graph: other })
            verify(item !== null)
            verify(other.valid)
            item.destroy()
            wait(0)
            tryCompare(other, "valid", false)
            verify(!other.remove_plot("Measurement 2"))
        }
    }
}
