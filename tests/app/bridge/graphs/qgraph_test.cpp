/*
 * Tests qgraph against the fake chart view. The cases cover axis labels at each zoom level, the y
 * range set by set_max and restored by reset and zoom-out, the zoom limits, replacing and removing
 * plots, the secondary eq axis, the limits on drag scrolling, and behaviour once the view is gone.
 * Tests read the fake's call records and the axes' ranges and labels, and a message_log catches
 * the errors the graph logs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <QSignalSpy>

#include "app/bridge/models/message_log.h"
#include "bridge/graphs/qgraph.h"
#include "fake_chart_view.h"

using vyk3_qml_cpp::qgraph;

namespace {

const QVector<QPointF> some_points{{1.5, 70}, {2.5, 72}, {3.5, 68}};

QStringList list(std::initializer_list<const char*> texts) {
    QStringList l;
    for (const char* t : texts) l.append(QString::fromLatin1(t));
    return l;
}

// Filters the fake's call records by prefix, keeping their order; e.g. "scroll" keeps only the
// scrollLeft, scrollRight, scrollUp and scrollDown records.
QStringList calls_named(const fake_chart_view& view, const QString& prefix) {
    QStringList matching;
    for (const QString& c : view.calls) {
        if (c.startsWith(prefix)) matching.append(c);
    }
    return matching;
}

struct labels_case {
    const char* name;
    int level;
    double x_min_hz, x_max_hz, y_min, y_max;
    QStringList x_labels, y_labels;
};

class QgraphLabels : public ::testing::TestWithParam<labels_case> {};

TEST_P(QgraphLabels, ShowTheLabelsOfTheZoomLevelWithinTheAxisRange) {
    const labels_case& c = GetParam();
    graph_on_fake_view f;
    f.graph.add_or_replace_plot("Front Left", some_points, Qt::blue);
    // Zooming needs a plot, hence the one added above.
    for (int i = 0; i < c.level; ++i) f.graph.zoom_in();
    ASSERT_EQ(f.graph.zoom_level(), c.level);
    // The fake view does not move the axes; place them where a zoom would have.
    f.x.setRange(std::log10(c.x_min_hz), std::log10(c.x_max_hz));
    f.y.setRange(c.y_min, c.y_max);
    // Zero-pixel pans make the graph relabel both axes for the ranges just set.
    f.graph.panLeft(0);
    f.graph.panUp(0);
    EXPECT_EQ(f.x_labels(), c.x_labels);
    EXPECT_EQ(f.y_labels(), c.y_labels);
}

const QStringList main_frequencies =
    list({"15", "20", "50", "100", "200", "500", "1k", "2k", "5k", "10k", "20k"});

// Each case pairs a zoom level with a visible range, and the label steps shrink as the level
// rises: at level 1, y from 50 to 65 is labelled every 5 dB, and at level 2, 50 to 57.5 is
// labelled every 2.5 dB.
INSTANTIATE_TEST_SUITE_P(
    ZoomLevels, QgraphLabels,
    ::testing::Values(
        labels_case{"level0_home", 0, 15, 20000, 40, 90, main_frequencies,
                    list({"40", "50", "60", "70", "80", "90"})},
        labels_case{"level1_every_5_dB", 1, 15, 20000, 50, 65, main_frequencies,
                    list({"50", "55", "60", "65"})},
        labels_case{"level2_adds_30_not_25", 2, 20, 100, 50, 57.5,
                    list({"20", "30", "40", "50", "60", "70", "80", "90", "100"}),
                    list({"50", "52.5", "55", "57.5"})},
        labels_case{"level3_like_level2", 3, 2000, 10000, -5, 0,
                    list({"2k", "3k", "4k", "5k", "6k", "7k", "8k", "9k", "10k"}), list({"-5", "-2.5", "0"})},
        labels_case{"level4_every_dB_and_25", 4, 20, 40, 50, 53, list({"20", "25", "30", "35", "40"}),
                    list({"50", "51", "52", "53"})},
        labels_case{"level5_no_7_5k", 5, 6000, 9000, -1.5, 1.5,
                    list({"6k", "6.5k", "7k", "8k", "8.5k", "9k"}), list({"-1", "0", "1"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Qgraph, FrequencyTableHas59LabelsAllShownAtLevel4) {
    EXPECT_EQ(vyk3_qml_cpp::frequency_labels().size(), 59u);
    graph_on_fake_view f;
    f.graph.add_or_replace_plot("Front Left", some_points, Qt::blue);
    for (int i = 0; i < 4; ++i) f.graph.zoom_in();
    // log10 of 15 and 20000 spans the home x range, about 1.176 to 4.301.
    f.x.setRange(std::log10(15), std::log10(20000));
    f.graph.panLeft(0);
    EXPECT_EQ(f.x_labels().size(), 59);
    EXPECT_FALSE(f.x_labels().contains("7.5k"));
}

TEST(Qgraph, SetMax100ShowsFiftyToHundredEveryTenDb) {
    graph_on_fake_view f;
    // set_max(100) gives 50 to 100, the same 50 dB span as the starting 40 to 90.
    f.graph.set_max(100);
    EXPECT_EQ(f.y.min(), 50);
    EXPECT_EQ(f.y.max(), 100);
    EXPECT_EQ(f.y_labels(), list({"50", "60", "70", "80", "90", "100"}));
}

TEST(Qgraph, ResetBeforeAnySetMaxKeepsTheFirstRange) {
    graph_on_fake_view f;
    f.graph.add_or_replace_plot("Front Left", some_points, Qt::blue);
    f.y.setRange(10, 20);
    // With no set_max yet, reset falls back to the fixture's starting 40 to 90.
    f.graph.reset_graph();
    EXPECT_EQ(f.y.min(), 40);
    EXPECT_EQ(f.y.max(), 90);
}

TEST(Qgraph, ZoomInNeedsAPlotAndStopsAtLevel5) {
    graph_on_fake_view f;
    f.graph.zoom_in();
    EXPECT_EQ(f.graph.zoom_level(), 0);
    EXPECT_TRUE(calls_named(f.view, "zoom(").isEmpty());

    f.graph.add_or_replace_plot("Front Left", some_points, Qt::blue);
    // Six attempts give five zoom(1.5) calls, because the sixth is refused at level 5.
    for (int i = 0; i < 6; ++i) f.graph.zoom_in();
    EXPECT_EQ(f.graph.zoom_level(), 5);
    EXPECT_EQ(calls_named(f.view, "zoom("), list({"zoom(1.5)", "zoom(1.5)", "zoom(1.5)", "zoom(1.5)", "zoom(1.5)"}));
}

TEST(Qgraph, ZoomOutAtLevel1ResetsInsteadOfZooming) {
    graph_on_fake_view f;
    f.graph.add_or_replace_plot("Front Left", some_points, Qt::blue);
    f.graph.set_max(80);
    f.graph.zoom_in();
    f.graph.zoom_in();
    f.graph.zoom_out();
    EXPECT_EQ(f.graph.zoom_level(), 1);
    // Zooming out one of two levels zooms by 1/1.5, which QString::arg prints to six significant
    // digits.
    EXPECT_EQ(f.view.calls.last(), "zoom(0.666667)");
    f.x.setRange(2, 3);
    f.y.setRange(0, 10);
    // At level 1, zoom_out resets instead: x returns to log10(15)..log10(20000) and y to 30..80,
    // the range from set_max(80), whatever the axes showed before.
    f.graph.zoom_out();
    EXPECT_EQ(f.graph.zoom_level(), 0);
    EXPECT_EQ(f.view.calls.last(), "zoomReset()");
    EXPECT_DOUBLE_EQ(f.x.min(), 1.1760912590556813);
    EXPECT_DOUBLE_EQ(f.x.max(), 4.301029995663981);
    EXPECT_EQ(f.y.min(), 30);
    EXPECT_EQ(f.y.max(), 80);
    f.graph.zoom_out();  // nothing at level 0
    EXPECT_EQ(f.view.calls.last(), "zoomReset()");
}

TEST(Qgraph, AddingANameTwiceReplacesThePointsAndKeepsTheFirstColour) {
    graph_on_fake_view f;
    f.graph.add_or_replace_plot("Front Left", some_points, Qt::blue);
    f.graph.add_or_replace_plot("Front Left", {{2, 1}}, Qt::red);
    // The second add reuses the existing series: there is still one createSeries, the points are
    // new, and the first colour and the 2-pixel pen stay.
    EXPECT_EQ(calls_named(f.view, "createSeries"), QStringList{"createSeries(0,Front Left,y)"});
    QtCharts::QLineSeries* line = f.view.line("Front Left");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->pointsVector(), (QVector<QPointF>{{2, 1}}));
    EXPECT_EQ(line->pen().color(), QColor(Qt::blue));
    EXPECT_EQ(line->pen().width(), 2);
    EXPECT_EQ(f.graph.plot_count(), 1);
}

TEST(Qgraph, ANullSeriesIsReportedAndNotCounted) {
    graph_on_fake_view f;
    // The fake then answers createSeries with null; the graph logs the failure and does not count
    // the plot.
    f.view.refuse_series = true;
    message_log log;
    f.graph.add_or_replace_plot("Front Left", some_points, Qt::blue);
    EXPECT_EQ(log.count("Error: createSeries null series"), 1);
    EXPECT_EQ(f.graph.plot_count(), 0);
}

TEST(Qgraph, EqAxisShowsWithTheFirstSecondaryCurveAndHidesWithTheLast) {
    graph_on_fake_view f;
    f.graph.add_or_replace_plot("Front Left", some_points, Qt::blue);
    f.graph.zoom_in();
    EXPECT_FALSE(f.eq.isVisible());

    // The first secondary curve drops the zoom from 1 to 0 through zoomReset, goes onto the eq
    // axis and shows that axis labelled -10, 0, +10.
    f.graph.replace_plot_secondary("EQ Curve", some_points, Qt::green);
    EXPECT_EQ(f.graph.zoom_level(), 0);  // the first secondary curve resets the zoom
    EXPECT_TRUE(f.view.calls.contains("zoomReset()"));
    EXPECT_EQ(calls_named(f.view, "createSeries").last(), "createSeries(0,EQ Curve,eq)");
    EXPECT_TRUE(f.eq.isVisible());
    EXPECT_EQ(f.eq_labels(), list({"-10", "0", "+10"}));

    f.graph.replace_plot_secondary("EQ 2", some_points, Qt::green);
    // Removing one of two secondary curves keeps the eq axis shown; only removing the last one
    // hides it.
    f.graph.remove_plot_secondary("EQ Curve");
    EXPECT_TRUE(f.eq.isVisible());
    f.graph.remove_plot_secondary("EQ 2");
    EXPECT_FALSE(f.eq.isVisible());
    EXPECT_EQ(f.graph.plot_count(), 1);
}

TEST(Qgraph, DragStopsAt10HzAnd150Db) {
    graph_on_fake_view f;
    f.graph.add_or_replace_plot("Front Left", some_points, Qt::blue);
    f.graph.setMousePoint(100, 100);  // x is taken as 105

    f.x.setRange(1.0, 3.0);  // starts at 10 Hz: no further to the right
    // Each move is measured from the previous position, whether or not it scrolled. Here 105 to
    // 125 is refused at 10 Hz, then 125 to 145 gives scrollLeft(20); likewise y from 100 to 130 is
    // refused at 150 dB, then 130 to 140 gives scrollUp(10).
    f.graph.onMouseXChanged(125);
    f.x.setRange(1.01, 3.0);
    f.graph.onMouseXChanged(145);
    f.y.setRange(100, 150);  // top at 150 dB: no further down
    f.graph.onMouseYChanged(130);
    f.y.setRange(100, 149);
    f.graph.onMouseYChanged(140);
    f.x.setRange(2.0, 4.477121254719663);  // ends at 30 kHz
    // Moving back is refused at a right edge of 30 kHz and a bottom of -150 dB.
    f.graph.onMouseXChanged(100);
    f.y.setRange(-150, 0);
    f.graph.onMouseYChanged(100);
    EXPECT_EQ(calls_named(f.view, "scroll"), list({"scrollLeft(20)", "scrollUp(10)"}));

    // With the edges just inside those limits, moving from 100 to 90 on each axis scrolls right
    // and down by 10.
    f.x.setRange(2.0, 4.4);
    f.graph.onMouseXChanged(90);
    f.y.setRange(-149, 0);
    f.graph.onMouseYChanged(90);
    EXPECT_EQ(calls_named(f.view, "scroll"),
              list({"scrollLeft(20)", "scrollUp(10)", "scrollRight(10)", "scrollDown(10)"}));
}

TEST(Qgraph, DragWithoutPlotsDoesNothing) {
    graph_on_fake_view f;
    f.graph.setMousePoint(0, 0);
    f.graph.onMouseXChanged(50);
    f.graph.onMouseYChanged(50);
    EXPECT_TRUE(calls_named(f.view, "scroll").isEmpty());
}

TEST(Qgraph, CallsAfterTheViewIsGoneLogAndReturnFalse) {
    auto f = std::make_unique<graph_on_fake_view>();
    f->graph.add_or_replace_plot("Front Left", some_points, Qt::blue);
    QSignalSpy valid(&f->graph, &qgraph::valid_changed);
    // Passing nulls emits valid_changed(false) once.
    f->graph.setup(nullptr, nullptr, nullptr, nullptr);  // what the view says as it goes
    ASSERT_EQ(valid.count(), 1);
    EXPECT_FALSE(valid.at(0).at(0).toBool());

    message_log log;
    EXPECT_FALSE(f->graph.remove_plot("Front Left"));
    f->graph.add_or_replace_plot("Front Left", some_points, Qt::blue);
    f->graph.replace_plot_secondary("EQ Curve", some_points, Qt::blue);
    f->graph.set_max(10);
    f->graph.zoom_in();
    f->graph.remove_all();
    // zoom_in and remove_all log nothing here; only the four calls listed report that the graph is
    // not set up.
    EXPECT_EQ(log.all(), list({"Error: qgraph::remove_plot graph not setup",
                               "Error: qgraph::add_or_replace_plot graph not setup",
                               "Error: qgraph::replace_plot_secondary graph not setup",
                               "Error: qgraph::set_max graph not setup"}));
}

TEST(Qgraph, AViewDestroyedWithoutSayingSoLeavesTheGraphUnset) {
    auto view = std::make_unique<fake_chart_view>();
    QtCharts::QCategoryAxis x, y, eq;
    qgraph graph;
    graph.setup(view.get(), &x, &y, &eq);
    // The view is deleted without a setup call, and the graph still acts as not set up, as the
    // logged error shows.
    view.reset();
    message_log log;
    EXPECT_FALSE(graph.remove_plot("Front Left"));
    EXPECT_EQ(log.count("Error: qgraph::remove_plot graph not setup"), 1);
}

TEST(Qgraph, TitleWritesAlwaysNotify) {
    qgraph graph("Levels");
    QSignalSpy spy(&graph, &qgraph::title_changed);
    // Writing the same title again still emits title_changed.
    graph.setProperty("title", "Levels");
    graph.setProperty("title", "Targets");
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(graph.title(), "Targets");
    EXPECT_EQ(graph.x_axis_title(), "Frequency (Hz)");
    EXPECT_EQ(graph.y_axis_title(), "dB");
}

}  // namespace

namespace {

TEST(Qgraph, ARemovedSeriesIsDestroyed) {
    graph_on_fake_view f;
    f.graph.add_or_replace_plot("Center", some_points, Qt::green);
    QPointer<QtCharts::QLineSeries> line = f.view.line("Center");
    ASSERT_FALSE(line.isNull());
    // The fake's removeSeries only unparents the series, so the guarded pointer going null shows
    // that the graph itself deletes it.
    EXPECT_TRUE(f.graph.remove_plot("Center"));
    EXPECT_TRUE(line.isNull());
    EXPECT_EQ(f.graph.plot_count(), 0);
    // A second removal finds nothing and returns false.
    EXPECT_FALSE(f.graph.remove_plot("Center"));
}

}  // namespace
