// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/speaker_distances.h"
#include "calculation/speaker_levels.h"
#include "model/curve.h"
#include "model/speaker.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include <QThread>
#include <QtCharts/QLineSeries>

#include "app/bridge/bindings/reference/levels_reference.h"
#include "bridge/bindings/level_bindings.h"
#include "bridge/graphs/qhelpers.h"
#include "bridge/rows/property_rows.h"
#include "bridge/strings/string_helper.h"
#include "target_bindings_fixture.h"

namespace vyk3_qml_cpp {
namespace {

using namespace target_bindings_fixture;

// A levels step bound over a small project with front left, front right, subwoofer and center;
// adjust lets a test change the project first, and with_distances false leaves distances empty.
struct bound_levels {
    // `adjust` runs on the project before the working copies are taken.
    explicit bound_levels(const std::function<void(small_project&)>& adjust = {}, bool with_distances = true) {
        project.env.parameters.speakers = {s::front_left(), s::front_right(), s::subwoofer(), s::center()};
        if (adjust) adjust(project);
        // Working copies of Profile 1's levels, units and distances, taken after adjust; the tests
        // read the binding's changes from these copies.
        levels = project.record.levels.at(p1());
        units = project.record.distance_units;
        if (with_distances) distances = project.record.speaker_distances.at(p1());
        result = bind_levels(project.args(), gui, &parent, project.record, units, distances, levels, legend);
        views = views_of(result.settings);
    }
    // The views, taken from the cards, are cleared before the cards are deleted, and the GUI
    // context is shut down last.
    ~bound_levels() {
        views.clear();
        for (auto* card : result.settings) delete card;
        gui.shutdown();
    }

    QSettingsGraph& card(std::size_t i) { return *result.settings.at(i); }
    fake_view& view(std::size_t i) { return *views.at(i); }
    std::vector<QPropertyInterfaceBase*> rows(std::size_t i) { return card(i).rows().rows(); }
    // Starts at 1 to skip card 0, the profile-wide card, and matches the graph title against the
    // speaker's display name; with no match it records a failure and gives 0, so the caller goes
    // on with the wide card.
    std::size_t card_of(const vyk::speaker* spkr) {
        for (std::size_t i = 1; i < result.settings.size(); ++i) {
            if (card(i).graph()->title() == string_helper::speaker_name(*spkr)) return i;
        }
        ADD_FAILURE() << "no card for " << spkr->name();
        return 0;
    }
    // Invokes the first menu entry with this text. FAIL returns only from this helper, so the test
    // still runs on after an unknown entry.
    void press(std::size_t card_index, const QString& text) {
        for (auto* item : card(card_index).menu_model().rows()) {
            if (item->text() == text) return item->invoke_action();
        }
        FAIL() << "no menu entry " << text.toStdString();
    }
    // Card titles in card order, wide card first.
    QStringList titles() {
        QStringList out;
        for (auto* c : result.settings) out.append(c->graph()->title());
        return out;
    }

    context gui;
    small_project project;
    QObject parent;
    vyk::levels_t levels;
    vyk::distance_units units{};
    speaker_distances_t distances;
    qgraph_legend legend;
    graph_settings_bind_result result;
    std::vector<std::unique_ptr<fake_view>> views;
};

// Center is in the device's list but gets no card here, and stable_partition moves the subwoofer
// to the front while keeping the others in order.
TEST(level_bindings, cards_list_the_measured_speakers_then_the_subwoofers_in_the_devices_order) {
    // The device lists its subwoofer first; the step still shows it last.
    bound_levels bound([](small_project& p) {
        auto& speakers = p.env.parameters.speakers;
        std::stable_partition(speakers.begin(), speakers.end(), [](const vyk::speaker* s) { return s->is_subwoofer(); });
    });
    EXPECT_EQ(bound.titles(), (QStringList{"Profile Wide Settings", name_of(s::front_left()),
                                           name_of(s::front_right()), name_of(s::subwoofer())}));
    // The legend has Target first, then one entry per speaker card.
    EXPECT_EQ(bound.legend.names(), (QStringList{"Target", name_of(s::front_left()), name_of(s::front_right()),
                                                 name_of(s::subwoofer())}));
}

TEST(level_bindings, a_reference_of_75_db_tops_every_graph_at_90_and_draws_the_target_flat_at_75) {
    // Base 73 dB plus a 2 dB offset gives the 75 dB reference of the test name.
    bound_levels bound([](small_project& p) { p.record.levels.at(p1()).reference_level = {73.0, 2.0}; });
    bound.result.refresh();
    // Graphs are drawn asynchronously, so the test waits until every view has its Target line.
    ASSERT_TRUE(within_time([&] {
        for (std::size_t i = 0; i < bound.views.size(); ++i) {
            if (!bound.view(i).view.line("Target")) return false;
        }
        return true;
    }));
    for (std::size_t i = 0; i < bound.views.size(); ++i) {
        SCOPED_TRACE(i);
        // The axis top for a 75 dB reference is exactly 90.
        EXPECT_EQ(bound.view(i).y.max(), 90.0);
        const auto points = bound.view(i).view.line("Target")->points();
        ASSERT_FALSE(points.isEmpty());
        for (const QPointF& p : points) EXPECT_NEAR(p.y(), 75.0, 1e-9);
    }
}

// A 2.5 dB trim on front left's first row draws one new series, which must match the measured
// curve raised by 2.5 and converted to plot points, compared point by point in y.
TEST(level_bindings, a_trim_replots_the_speakers_measured_curve_raised_by_it) {
    bound_levels bound;
    const std::size_t front = bound.card_of(s::front_left());
    bound.rows(front).at(0)->setProperty("value", 2.5);
    const vyk::CCurve& measured = bound.project.record.profile_curves.at(p1()).at(s::front_left());
    // The replot arrives asynchronously; exactly one created series is awaited.
    ASSERT_TRUE(within_time([&] { return bound.view(front).created().size() == 1; }));
    const auto* series = bound.view(front).view.line(bound.view(front).created().front());
    ASSERT_NE(series, nullptr);
    const QVector<QPointF> expected = qhelpers::to_plot_points(level_raised_curve(measured, 2.5));
    ASSERT_EQ(series->points().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) EXPECT_NEAR(series->points()[i].y(), expected[i].y(), 1e-9);
}

// Traced from the rows: 80 - 76.7 = 3.3, at 2 steps per dB that is 6.6 steps, rounded to 7, so
// 3.5; at 10 steps per dB, 33 steps give 3.3; 80 - 62 = 18 is held at half the 20 dB range, 10,
// and 80 - 95 = -15 at -10.
TEST(level_bindings, the_per_speaker_detection_rounds_to_the_trim_step_within_the_sliders_range) {
    struct row {
        double reference, measured, steps, range, expected;
    };
    const row rows[] = {
        {80.0, 76.7, 2.0, 20.0, 3.5},    // T - M = 3.3 at half-dB steps
        {80.0, 83.3, 2.0, 20.0, -3.5},
        {80.0, 76.7, 10.0, 20.0, 3.3},
        {80.0, 62.0, 2.0, 20.0, 10.0},   // 18 dB away: held at the slider's end, L / 2
        {80.0, 95.0, 1.0, 20.0, -10.0},
    };
    for (const row& r : rows) {
        EXPECT_NEAR(detected_trim(r.reference, r.measured, r.steps, r.range), r.expected, 1e-12)
            << r.reference << " " << r.measured;
    }
}

// With reference 80, front right at 76.7 and 2 steps per dB, Autodetect gives 3.5, written to the
// working levels and shown on the card's first row.
TEST(level_bindings, autodetect_on_a_card_sets_the_speakers_trim) {
    bound_levels bound([](small_project& p) {
        p.env.parameters.level_steps_per_db = 2.0;
        auto& levels = p.record.levels.at(p1());
        levels.reference_level = {80.0, 0.0};
        levels.speaker_level.at(s::front_right()) = {76.7, 0.0};
    });
    const std::size_t front = bound.card_of(s::front_right());
    bound.press(front, "Autodetect");
    EXPECT_EQ(bound.levels.speaker_level.at(s::front_right()).db_offset, 3.5);
    EXPECT_EQ(bound.rows(front).at(0)->property("value").toDouble(), 3.5);
}

// An offset already at zero stays at zero with no value_changed signal and no new series; an
// offset of 2.5 is set to zero with exactly one signal.
TEST(level_bindings, system_wide_detection_on_an_offset_of_zero_tells_nobody) {
    struct row {
        double offset;
        int announcements;
    };
    for (const row r : {row{0.0, 0}, row{2.5, 1}}) {
        SCOPED_TRACE(r.offset);
        bound_levels bound([&](small_project& p) { p.record.levels.at(p1()).reference_level.db_offset = r.offset; });
        QPropertyInterfaceBase* level = bound.rows(wide_card).at(0);
        int announced = 0;
        // Counts each value_changed of the wide card's level slider.
        QObject::connect(qobject_cast<QPISlider*>(level), &QPISlider::value_changed, [&] { ++announced; });
        bound.press(wide_card, "Auto-detect (system wide level)");
        EXPECT_EQ(announced, r.announcements);
        EXPECT_EQ(bound.levels.reference_level.db_offset, 0.0);
        // Lets queued work run before checking that no series was drawn for the zero case.
        QCoreApplication::processEvents();
        if (r.announcements == 0) {
            EXPECT_TRUE(bound.view(wide_card).created().isEmpty());
        }
    }
}

// Nonzero offsets are set first, so the press must replace them all with compute_levels' result on
// the same measured curves.
TEST(level_bindings, all_channels_detection_takes_the_computed_levels_and_tells_every_row) {
    bound_levels bound([](small_project& p) {
        auto& levels = p.record.levels.at(p1());
        levels.reference_level.db_offset = 4.0;
        for (auto& [spkr, level] : levels.speaker_level) level.db_offset = -3.0;
    });
    vyk::speaker_curves measured = bound.project.record.profile_curves.at(p1());
    // Computed from a copy of Profile 1's measured curves with the same args the binding uses.
    const vyk::levels_t expected = vyk::calculations::compute_levels(bound.project.args(), measured, p1());
    bound.press(wide_card, "Auto-detect (system wide level and all channels)");
    EXPECT_EQ(bound.levels, expected);
    EXPECT_EQ(bound.rows(wide_card).at(0)->property("value").toDouble(), expected.reference_level.db_offset);
    const std::size_t front = bound.card_of(s::front_left());
    EXPECT_EQ(bound.rows(front).at(0)->property("value").toDouble(),
              expected.speaker_level.at(s::front_left()).db_offset);
}

// Switching metric to imperial updates the bound units at once, while the distances and their
// texts follow later, on the GUI thread only.
TEST(level_bindings, a_unit_change_recomputes_the_distances_and_their_texts_on_the_gui_thread) {
    bound_levels bound;
    ASSERT_EQ(bound.units, vyk::distance_units::metric);
    const std::size_t front = bound.card_of(s::front_right());
    auto* units = qobject_cast<QPIStringListSelector*>(bound.rows(wide_card).at(1));
    auto* distance = qobject_cast<QPIStaticTextWithValue*>(bound.rows(front).at(1));
    ASSERT_NE(units, nullptr);
    ASSERT_NE(distance, nullptr);
    EXPECT_TRUE(distance->value().endsWith(" m")) << distance->value().toStdString();
    bool off_gui_thread = false;
    // Any value_changed outside the application's thread sets the flag.
    QObject::connect(distance, &QPIStaticTextWithValue::value_changed, [&] {
        if (QThread::currentThread() != qApp->thread()) off_gui_thread = true;
    });
    units->set_index(0);  // imperial
    EXPECT_EQ(bound.units, vyk::distance_units::imperial);
    // The distance text changes asynchronously; within_time waits for the imperial suffix.
    ASSERT_TRUE(within_time([&] { return distance->value().endsWith(" u"); }));
    EXPECT_FALSE(off_gui_thread);

    // Expected distances come from Profile 1's delays and source measurements, converted as
    // imperial; each working distance must match, and the text must be its format with 0 as the
    // second argument.
    const auto& record = bound.project.record;
    const vyk::speaker_delays expected = vyk::calculations::delays_to_distances(
        bound.project.args(), record.profile_delays.at(p1()), static_cast<int>(vyk::distance_units::imperial),
        record.speaker_mapping.source_measurements.at(p1()));
    for (const auto& [spkr, value] : bound.distances) EXPECT_EQ(value, expected.at(spkr)) << spkr->name();
    EXPECT_EQ(distance->value().toStdString(),
              bound.project.env.parameters.distance_units.format(expected.at(s::front_right()), 0));
}

// Notes every thread that asks it for the reference distance.
class thread_noting_context : public steps_context {
public:
    using steps_context::steps_context;
    // Forwards to steps_context and flags any call made off the application's thread.
    std::tuple<double, vyk::distance_units, const vyk::speaker*> reference_distance(
        const vyk::speaker_profile* profile) const override {
        if (QThread::currentThread() != qApp->thread()) asked_off_gui_thread = true;
        return steps_context::reference_distance(profile);
    }
    mutable std::atomic<bool> asked_off_gui_thread{false};
};

// The project's context is replaced by a noting one; after the unit change, the binding must ask
// it for the reference distance only on the GUI thread.
TEST(level_bindings, a_unit_change_reads_nothing_of_the_device_on_the_pool) {
    // The context belongs to the project, which may be gone before a
    // debounced run ends: the run works from what the binding took.
    thread_noting_context* noting = nullptr;
    bound_levels bound([&](small_project& p) {
        auto context = std::make_unique<thread_noting_context>(
            plan_of({{p1(), {s::front_left(), s::front_right(), s::subwoofer()}, 2}}));
        // The raw pointer is kept before ownership moves into the project, which lives as long as
        // bound.
        noting = context.get();
        p.record.measurement_metadata.set_context(std::move(context), 2);
    });
    ASSERT_NE(noting, nullptr);
    const std::size_t front = bound.card_of(s::front_right());
    auto* units = qobject_cast<QPIStringListSelector*>(bound.rows(wide_card).at(1));
    auto* distance = qobject_cast<QPIStaticTextWithValue*>(bound.rows(front).at(1));
    ASSERT_NE(units, nullptr);
    ASSERT_NE(distance, nullptr);
    units->set_index(0);  // imperial
    ASSERT_TRUE(within_time([&] { return distance->value().endsWith(" u"); }));
    EXPECT_FALSE(noting->asked_off_gui_thread.load());
}

// With the subwoofer's level erased, bind_levels throws out_of_range; no settings card stays under
// parent and the legend stays empty, so nothing of the partial binding remains.
TEST(level_bindings, a_speaker_failing_halfway_leaves_no_card_and_no_legend_entry) {
    // The subwoofer's card comes last; its level is missing.
    context gui;
    small_project project;
    project.env.parameters.speakers = {s::front_left(), s::front_right(), s::subwoofer()};
    QObject parent;
    vyk::levels_t levels = project.record.levels.at(p1());
    levels.speaker_level.erase_if([](const auto& e) { return e.first == s::subwoofer(); });
    vyk::distance_units units = project.record.distance_units;
    speaker_distances_t distances = project.record.speaker_distances.at(p1());
    qgraph_legend legend;
    EXPECT_THROW(bind_levels(project.args(), gui, &parent, project.record, units, distances, levels, legend),
                 std::out_of_range);
    EXPECT_TRUE(parent.findChildren<QSettingsGraph*>().isEmpty());
    EXPECT_TRUE(legend.names().isEmpty());
    // Without bound_levels, the GUI context is shut down by hand.
    gui.shutdown();
}

// Four cards, the wide one and three speakers; each keeps only its first row, the wide card
// without units and each speaker card without distance.
TEST(level_bindings, without_distances_there_is_no_units_row_and_no_distance_row) {
    bound_levels bound({}, false);
    ASSERT_EQ(bound.result.settings.size(), 4u);
    EXPECT_EQ(bound.rows(wide_card).size(), 1u);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(bound.rows(i).size(), 1u) << i;
}

TEST(level_bindings, raising_a_curve_by_a_trim_matches_numpy) {
    using namespace dsp_reference;
    // Built from the reference tables: x values 100, 200 and so on in steps of 100, real and
    // imaginary parts from the tables.
    const std::size_t n = std::size(levels_curve_real);
    std::vector<double> points;
    for (std::size_t i = 0; i < n; ++i) points.push_back(100.0 * static_cast<double>(i + 1));
    const vyk::CCurve curve(n, 0, 0, levels_curve_real, levels_curve_imag, points.data());
    for (std::size_t t = 0; t < std::size(levels_trims_db); ++t) {
        const vyk::CCurve raised = level_raised_curve(curve, levels_trims_db[t]);
        for (std::size_t i = 0; i < n; ++i) {
            // The expected table is flat, n values per trim, so trim t at point i sits at t * n +
            // i; only real parts are compared.
            EXPECT_NEAR(raised.m_cvData.RealVect[i], levels_raised_db[t * n + i], 1e-9) << t << " " << i;
        }
    }
}

TEST(level_bindings, the_level_axis_top_rounds_halves_away_from_zero_as_numpy_reference) {
    using namespace dsp_reference;
    // Exact comparison of each reference level's axis top against the table.
    for (std::size_t i = 0; i < std::size(levels_reference_db); ++i) {
        EXPECT_EQ(level_axis_top(levels_reference_db[i]), levels_axis_top[i]) << levels_reference_db[i];
    }
}

}  // namespace
}  // namespace vyk3_qml_cpp
