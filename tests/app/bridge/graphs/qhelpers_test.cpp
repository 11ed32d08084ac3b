/*
 * Tests the qhelpers functions that turn curves into plot points and levels, along with
 * level_axis_top and the helpers that post graph tasks from a worker thread to a context for the
 * GUI thread. curve_of builds test curves of frequencies with dB values. run_gui_queue runs the
 * posted tasks so that their effects can be checked on a graph_on_fake_view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "bridge/graphs/curve_color.h"
#include "bridge/graphs/level_axis.h"
#include "bridge/graphs/qhelpers.h"
#include "fake_chart_view.h"

namespace qh = vyk3_qml_cpp::qhelpers;
using vyk3_qml_cpp::context;

namespace {

// A frequency-domain curve whose value block holds the levels in dB.
vyk::CCurve curve_of(std::vector<double> hz, std::vector<double> db, std::string name = {}) {
    vyk::CCurve c(hz.size(), 0, vyk::cv_polar_db, db.data(), nullptr, hz.data());
    c.m_Text = std::move(name);
    return c;
}

void run_gui_queue() {
    // Several rounds of event processing are run so that the queued tasks have run before the
    // checks.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

struct points_case {
    const char* name;
    std::vector<double> hz;
    std::vector<double> expected_hz;  // the points kept, in order
};

class ToPlotPoints : public ::testing::TestWithParam<points_case> {};

TEST_P(ToPlotPoints, KeepsTheLeadingRunUpTo20kHzFrom15Hz) {
    const points_case& c = GetParam();
    std::vector<double> db;
    // Levels 60, 61, 62 and so on tag each source point, so a kept point can be traced back to its
    // index.
    for (std::size_t i = 0; i < c.hz.size(); ++i) db.push_back(60.0 + double(i));
    const QVector<QPointF> points = qh::to_plot_points(curve_of(c.hz, db));
    ASSERT_EQ(points.size(), static_cast<int>(c.expected_hz.size()));
    for (int k = 0; k < points.size(); ++k) {
        const double hz = c.expected_hz[std::size_t(k)];
        const auto source = std::size_t(std::find(c.hz.begin(), c.hz.end(), hz) - c.hz.begin());
        EXPECT_DOUBLE_EQ(points[k].x(), std::log10(hz));
        EXPECT_DOUBLE_EQ(points[k].y(), db[source]);
    }
}

// Points below 15 Hz are skipped and the first point above 20 kHz ends the run; in the third case,
// 1000 and 2000 after 25000 are dropped.
INSTANTIATE_TEST_SUITE_P(
    Curves, ToPlotPoints,
    ::testing::Values(points_case{"first_above_20k_gives_none", {20001, 21000, 22000}, {}},
                      points_case{"from_5_to_24000", {5, 10, 14.9, 15, 100, 1000, 20000, 20000.5, 24000},
                                  {15, 100, 1000, 20000}},
                      points_case{"not_increasing_stops_at_first_above",
                                  {20, 100, 25000, 1000, 2000},
                                  {20, 100}},
                      points_case{"empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToPlotPointsGuard, AValueBlockShorterThanItsFrequenciesIsNotReadPastItsEnd) {
    vyk::CCurve c = curve_of({20, 30, 40}, {1, 2, 3});
    // Two values for three frequencies give only two points.
    c.m_cvData.RealVect.resize(2);
    EXPECT_EQ(qh::to_plot_points(c).size(), 2);
}

TEST(HighestPlottedLevel, CountsOnlyThePointsAGraphShows) {
    // 95 dB at 10 Hz and 99 dB above 20 kHz lie off the graph.
    EXPECT_DOUBLE_EQ(qh::highest_plotted_level(curve_of({10, 20, 100, 1000, 25000}, {95, 70, 86.5, 60, 99})), 86.5);
    // With no points the result is minus infinity.
    EXPECT_EQ(qh::highest_plotted_level(curve_of({}, {})), -std::numeric_limits<double>::infinity());
}

struct axis_case {
    double level, highest, top;
};

// The top for the level, raised in 10 dB steps until the highest curve fits.
TEST(LevelAxisTop, HoldsTheHighestCurveItShows) {
    const double none = -std::numeric_limits<double>::infinity();
    // E.g. level 65 gives a top of 80. A highest curve at 80.5 raises it one 10 dB step to 90, and
    // 104 raises it two steps to 110; minus infinity and NaN leave it at 80.
    const axis_case cases[] = {
        {65, 70, 80},    // below the level's top: unchanged
        {65, 80, 80},    // on it: unchanged
        {65, 80.5, 90},  // a subwoofer's curve above it
        {65, 104, 110},  // more than a step above
        {73.5, 60, 90},  // the mean sensitivity's rule alone
        {65, none, 80},  // no curve
        {65, std::numeric_limits<double>::quiet_NaN(), 80},
    };
    for (const axis_case& c : cases) {
        EXPECT_DOUBLE_EQ(vyk3_qml_cpp::level_axis_top(c.level, c.highest), c.top)
            << "level " << c.level << ", highest " << c.highest;
    }
}

TEST(GraphTasks, RunOnTheGuiThreadInPostingOrder) {
    context gui;
    graph_on_fake_view f;
    auto graph = std::shared_ptr<vyk3_qml_cpp::qgraph>(&f.graph, [](auto*) {});
    // Tasks are posted from another thread, and the graph is touched only once run_gui_queue runs
    // them.
    std::thread worker([&] {
        qh::set_title(gui, graph, "Levels");
        qh::set_max(gui, graph, 100);
        qh::add_plot(gui, graph, "Measurement 2", curve_of({20, 200}, {70, 71}));
        qh::add_plot_secondary(gui, graph, "EQ Curve", curve_of({20, 200}, {1, 2}));
        qh::remove_plot(gui, graph, std::string("Measurement 2"));
        qh::remove_plot_secondary(gui, graph, "EQ Curve");
    });
    worker.join();
    EXPECT_TRUE(f.view.calls.isEmpty());  // nothing before the GUI thread runs them
    run_gui_queue();
    EXPECT_EQ(f.graph.title(), "Levels");
    EXPECT_EQ(f.y.max(), 100);
    EXPECT_TRUE(f.view.calls.contains("createSeries(0,Measurement 2,y)"));
    EXPECT_TRUE(f.view.calls.contains("createSeries(0,EQ Curve,eq)"));
    // Both the primary and the secondary removal reach removeSeries.
    EXPECT_EQ(f.view.calls.filter("removeSeries").size(), 2);
    EXPECT_EQ(f.graph.plot_count(), 0);
}

TEST(GraphTasks, ABatchRunsInOrderAndColoursByName) {
    context gui;
    graph_on_fake_view f;
    auto graph = std::shared_ptr<vyk3_qml_cpp::qgraph>(&f.graph, [](auto*) {});
    // The first task takes its name from the curve's m_Text and the second from its argument. Each
    // series is coloured by its name, matching the colours that curve_color and the legend tests
    // expect.
    qh::post_batch(gui, {qh::add_plot_fn(graph, curve_of({20, 200}, {70, 71}, "Center")),
                         qh::add_plot_fn(graph, "Measurement 2", curve_of({20, 200}, {70, 71}))});
    run_gui_queue();
    EXPECT_EQ(f.view.calls.filter("createSeries"),
              (QStringList{"createSeries(0,Center,y)", "createSeries(0,Measurement 2,y)"}));
    EXPECT_EQ(f.view.line("Center")->pen().color(), QColor("#008000"));
    EXPECT_EQ(f.view.line("Measurement 2")->pen().color(), QColor("#FF4444"));
}

TEST(GraphTasks, AnEmptyTaskInABatchThrowsAtThePostAndPostsNothing) {
    context gui;
    graph_on_fake_view f;
    auto graph = std::shared_ptr<vyk3_qml_cpp::qgraph>(&f.graph, [](auto*) {});
    // A default-constructed function in the list makes post_batch throw std::bad_function_call
    // before anything is queued, so the valid first task does not run either.
    EXPECT_THROW(qh::post_batch(gui, {qh::add_plot_fn(graph, curve_of({20}, {70}, "Center")), {}}),
                 std::bad_function_call);
    run_gui_queue();
    EXPECT_TRUE(f.view.calls.isEmpty());
}

// Under the sanitizer build a task touching the destroyed graph would be caught.
TEST(GraphTasks, ATaskForAGraphDestroyedBeforeItRunsDoesNothing) {
    context gui;
    fake_chart_view view;
    QtCharts::QCategoryAxis x, y, eq;
    std::weak_ptr<vyk3_qml_cpp::qgraph> weak;
    {
        auto graph = vyk3_qml_cpp::make_qgraph("Levels");
        graph->setup(&view, &x, &y, &eq);
        weak = graph;
        // The tasks hold only a weak_ptr, and the graph is destroyed at the end of the block,
        // before the queue runs.
        std::thread([&] {
            qh::add_plot(gui, weak, "Center", curve_of({20, 200}, {70, 71}));
            qh::set_title(gui, weak, "gone");
            qh::remove_all_plots(gui, weak);
        }).join();
    }
    run_gui_queue();
    // No call reached the view, so the tasks for the expired graph did nothing.
    EXPECT_TRUE(view.calls.isEmpty());
}

}  // namespace
