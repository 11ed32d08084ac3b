// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/project_record.h"
#include "model/curve.h"
#include "model/speaker.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include <QtCharts/QLineSeries>

#include "bridge/bindings/review_bindings.h"
#include "target_bindings_fixture.h"

namespace vyk3_qml_cpp {
namespace {

using namespace target_bindings_fixture;

// A constant-level curve, so the first drawn point's y can be compared exactly with the level it
// was made at.
vyk::CCurve flat(double level) { return vyk::CCurve::flat_log_grid(40, 20000.0, level); }

// A calculated profile drawn by hand: the tables list the speakers in another
// order than the device does, and the centre has no EQ curve.
struct review_project {
    // The reference level of 75 dB makes the level axis top out at 90, as the table in the axis
    // test shows. The levels, measured curves, targets and EQ curves are all filed under p1 only.
    review_project() {
        parameters.speakers = {s::front_left(), s::center(), s::front_right(), s::subwoofer()};
        record.dsp_parameters = &parameters;
        record.current_profile = p1();
        vyk::levels_t levels;
        levels.reference_level.db_spl = 75.0;
        record.levels.insert_or_assign(p1(), levels);
        vyk::speaker_curves measured;
        vyk::speaker_curves targets;
        vyk::speaker_curves eq;
        for (const vyk::speaker* spkr : {s::subwoofer(), s::front_right(), s::center(), s::front_left()}) {
            measured.insert_or_assign(spkr, flat(70.0));
            targets.insert_or_assign(spkr, flat(75.0));
            if (spkr != s::center()) eq.insert_or_assign(spkr, flat(3.0));
        }
        record.bass_managed_curves.insert_or_assign(p1(), measured);
        record.target_curves.insert_or_assign(p1(), targets);
        record.filter_response_curves.insert_or_assign(p1(), eq);
    }
    // Only the DSP parameters are filled in; the other three arguments stay null.
    vyk::calculations::calculator_base_args args() { return {nullptr, nullptr, &parameters, nullptr}; }

    vyk::profile_dsp_parameters parameters = small_device();
    vyk::file record;
};

// Binding is a separate step from construction, so tests can damage or adjust the project first.
struct bound_review {
    bound_review() = default;
    ~bound_review() {
        views.clear();
        for (auto* graph : result.settings) delete graph;
        gui.shutdown();
    }
    void bind() {
        result = bind_review(project.args(), gui, &parent, project.record, legend);
        views = views_of(result.settings);
    }
    QStringList titles() const {
        QStringList out;
        for (auto* graph : result.settings) out.append(graph->graph()->title());
        return out;
    }

    context gui;
    review_project project;
    QObject parent;
    qgraph_legend legend;
    graph_settings_bind_result result;
    std::vector<std::unique_ptr<fake_view>> views;
};

// Only speakers with an EQ curve get a graph, so the centre is left out. The titles follow the
// device's parameter order, not the order of the tables. The legend lists the three curve kinds
// once, and each graph carries the three zoom menu items.
TEST(review_bindings, one_graph_per_speaker_with_an_eq_curve_in_the_devices_speaker_order) {
    bound_review bound;
    bound.bind();
    EXPECT_EQ(bound.titles(), (QStringList{name_of(s::front_left()), name_of(s::front_right()),
                                           name_of(s::subwoofer())}));
    EXPECT_EQ(bound.legend.names(), (QStringList{"Measurement", "Target", "EQ Curve"}));
    for (auto* graph : bound.result.settings) {
        QStringList menu;
        for (auto* item : graph->menu_model().rows()) menu.append(item->text());
        EXPECT_EQ(menu, (QStringList{"Reset graph zoom", "Zoom in graph", "Zoom out graph"}));
    }
}

TEST(review_bindings, the_plot_function_draws_the_three_curves_of_each_speaker) {
    bound_review bound;
    bound.bind();
    bound.result.refresh();
    // Waits for the last view to hold its three series before any view is checked.
    ASSERT_TRUE(within_time([&] { return bound.views.back()->created().size() == 3; }));
    for (const auto& view : bound.views) {
        // Each view must create its series in this order: measurement, target, then EQ curve.
        EXPECT_EQ(view->created(), (QStringList{"Measurement", "Target", "EQ Curve"}));
        const auto eq = view->view.line("EQ Curve")->points();
        ASSERT_FALSE(eq.isEmpty());
        // The first drawn EQ point sits at the flat level it was built with, 3 dB. The target's
        // first point sits at 75 dB.
        EXPECT_DOUBLE_EQ(eq.front().y(), 3.0);
        EXPECT_DOUBLE_EQ(view->view.line("Target")->points().front().y(), 75.0);
        // The correction, around 0 dB, is drawn against the right-hand
        // axis, which the level axis (40 to 90 here) would leave it below.
        EXPECT_TRUE(view->view.calls.contains("createSeries(0,EQ Curve,eq)")) << view->view.calls.join(' ').toStdString();
        EXPECT_TRUE(view->view.calls.contains("createSeries(0,Target,y)"));
        EXPECT_TRUE(view->eq.isVisible());
    }
}

// Each row gives level, offset and the expected axis top. For example, 84 gives 8.4 + 1.5 = 9.9,
// which rounds to 10, so the top is 100. A level of 89.9 gives 10.49, so 100. A level of 90 gives
// 10.5, which rounds away from zero to 11, so 110. A level of 70 with an offset of 10 sums to 80,
// which gives 9.5, so 100.
TEST(review_bindings, the_level_axis_tops_follow_the_reference_level) {
    struct row {
        double spl;
        double offset;
        double top;
    };
    // At -50 dB, -5 + 1.5 = -3.5 goes to -4: halves away from zero on both sides.
    for (const row r : {row{75.0, 0.0, 90.0}, row{80.0, 0.0, 100.0}, row{84.0, 0.0, 100.0}, row{70.0, 10.0, 100.0},
                        row{89.9, 0.0, 100.0}, row{90.0, 0.0, 110.0}, row{-50.0, 0.0, -40.0}}) {
        // A fresh fixture per row, since each owns its own context and legend.
        bound_review bound;
        bound.project.record.levels.at(p1()).reference_level.db_spl = r.spl;
        bound.project.record.levels.at(p1()).reference_level.db_offset = r.offset;
        bound.bind();
        bound.result.refresh();
        QCoreApplication::processEvents();
        for (const auto& view : bound.views) EXPECT_EQ(view->y.max(), r.top) << r.spl << " + " << r.offset;
    }
}

// With an empty EQ table no graph is made, yet the legend is still filled. refresh must cope with
// having no graphs.
TEST(review_bindings, a_profile_without_eq_curves_gets_no_graphs_but_the_legend) {
    bound_review bound;
    bound.project.record.filter_response_curves = {};
    bound.bind();
    EXPECT_TRUE(bound.result.settings.empty());
    EXPECT_EQ(bound.legend.names(), (QStringList{"Measurement", "Target", "EQ Curve"}));
    bound.result.refresh();
    // A second binding on the same legend adds nothing twice.
    bound.bind();
    EXPECT_EQ(bound.legend.names().size(), 3);
}

// The first three breaks empty a whole table the binding reads. The last removes only the front
// right's target.
TEST(review_bindings, missing_tables_end_the_binding) {
    const std::vector<std::function<void(vyk::file&)>> breaks{
        [](vyk::file& f) { f.levels = {}; },
        [](vyk::file& f) { f.bass_managed_curves = {}; },
        [](vyk::file& f) { f.target_curves = {}; },
        [](vyk::file& f) { f.target_curves.at(p1()).erase_if([](const auto& e) { return e.first == s::front_right(); }); },
    };
    for (const auto& damage : breaks) {
        bound_review bound;
        damage(bound.project.record);
        // Because bind throws before its assignment, result keeps its empty settings, and the
        // destructor deletes nothing twice.
        EXPECT_THROW(bound.bind(), std::out_of_range);
        // The front right fails after the front left's graph: nothing of
        // either stays on the screen or in the legend.
        EXPECT_TRUE(bound.parent.children().isEmpty());
        EXPECT_TRUE(bound.legend.names().isEmpty());
    }
}

}  // namespace
}  // namespace vyk3_qml_cpp
