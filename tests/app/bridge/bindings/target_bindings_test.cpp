// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "calculation/customization_detection.h"
#include "model/speaker_combination.h"

#include <atomic>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include <QtCharts/QLineSeries>

#include "app/bridge/bindings/reference/bass_managed_reference.h"
#include "bridge/bindings/graph_binder.h"
#include "bridge/bindings/row_binders.h"
#include "bridge/bindings/target_bindings.h"
#include "target_bindings_fixture.h"

namespace vyk3_qml_cpp {
namespace {

using namespace target_bindings_fixture;
namespace c = vyk::speaker_combinations;
using order_t = vyk::speaker_info_t::order_t;

// After the profile-wide card: the fronts' card, the subwoofers' card.
constexpr std::size_t fronts_card = 1;
// The card indices follow the order in which bind_targets returns its cards: the profile-wide card
// first, then one card per combination, three in all for this project.
constexpr std::size_t subwoofer_card = 2;

// A configuration in which the front pair has no target of its own, so the
// profile-wide graph does not draw it.
class fronts_without_own_target : public steps_context {
public:
    using steps_context::steps_context;
    // Reports an own target for every combination except the front pair; bound_targets hands this
    // object in as args.context, so the bindings see the front pair as having none.
    bool has_own_target(const vyk::speaker_combination* combination) const override {
        return combination != c::fronts();
    }
};

// Binds the first profile's targets of a small prepared project and draws each returned card on
// its own fake view; the adjust callback and the optional context let a test vary the
// customization and the configuration before binding.
struct bound_targets {
    explicit bound_targets(const std::function<void(vyk::customization_info&)>& adjust = {},
                           const vyk::measurement_context* context = nullptr) {
        // The bindings get this copy, not the record's entry, so the tests read edits and
        // detection results back from bound.customization.
        customization = project.record.target_customizations_map.at(p1());
        // Runs before binding, so the rows and graphs start from the adjusted values.
        if (adjust) adjust(customization);
        args = project.args();
        // A null context keeps the one the environment's args already carry.
        if (context) args.context = context;
        result = bind_targets(args, gui, &parent, project.record, customization, phases, legend);
        // views_of keeps the order of result.settings, so view(i) draws card(i).
        views = views_of(result.settings);
    }
    // The views go before the cards they draw; the cards are deleted here because this struct owns
    // what bind_targets returned.
    ~bound_targets() {
        views.clear();
        for (auto* card : result.settings) delete card;
        // Runs still under way end without the GUI thread before the pool goes.
        gui.shutdown();
    }

    // Uses at(), so a wrong index throws instead of reading past the end.
    QSettingsGraph& card(std::size_t i) { return *result.settings.at(i); }
    fake_view& view(std::size_t i) { return *views.at(i); }
    QPropertyInterfaceBase* row(std::size_t card_index, std::size_t row_index) {
        return card(card_index).rows().rows().at(row_index);
    }
    // Invokes the action of the first menu entry whose text matches exactly; with no match, FAIL
    // records a fatal failure and leaves only this helper, so the caller's later checks still run.
    void press(std::size_t card_index, const QString& text) {
        for (auto* item : card(card_index).menu_model().rows()) {
            if (item->text() == text) return item->invoke_action();
        }
        FAIL() << "no menu entry " << text.toStdString();
    }

    // Declared first and so destroyed last: the shutdown in the destructor body runs while the
    // project, the parent and the cards still exist.
    context gui;
    small_project project;
    QObject parent;
    vyk::customization_info customization;
    phase_filters_t phases;
    qgraph_legend legend;
    vyk::calculations::calculator_base_args args{};
    graph_settings_bind_result result;
    std::vector<std::unique_ptr<fake_view>> views;
};

// Gives the front pair an 80 Hz crossover with slope ordinal 0, the Small slope, which keeps the
// crossover row enabled and lets bass management apply to its curves.
void crossed_over_at_80(vyk::customization_info& c) {
    auto& fronts = c.speaker_combination_infos.at(c::fronts());
    fronts.fx = 80;
    fronts.high_pass_order_ordinal = order_t{0};
}

// The series' levels by frequency (x is log10 f).
double level_at(const QtCharts::QLineSeries& series, double frequency) {
    for (const QPointF& p : series.points()) {
        if (std::fabs(p.x() - std::log10(frequency)) < 1e-12) return p.y();
    }
    ADD_FAILURE() << "no point at " << frequency << " Hz";
    return 0.0;
}

TEST(target_bindings, a_combinations_own_card_draws_each_measurement_its_bass_managed_curve_then_the_target) {
    bound_targets bound(crossed_over_at_80);
    bound.result.refresh();
    fake_view& fronts = bound.view(fronts_card);
    // Plotting happens in runs off the test thread, so the test polls until all five series exist:
    // each of the two measured positions gives a raw and a bass-managed series, then the target
    // follows.
    ASSERT_TRUE(within_time([&] { return fronts.created().size() >= 5; }));
    EXPECT_EQ(fronts.created(), (QStringList{"Measurement 1", "Bass Managed Measurement 1", "Measurement 2",
                                             "Bass Managed Measurement 2", "Target"}));

    // What bass management takes away is the device's high-pass at 80 Hz.
    ASSERT_EQ(dsp_reference::bass_managed_fx, 80.0);
    // Both series come from the same measurement, so their difference at each frequency is exactly
    // what bass management changed.
    const auto* measured = fronts.view.line("Measurement 1");
    const auto* managed = fronts.view.line("Bass Managed Measurement 1");
    // Each reference frequency must lie on the series' grid, or level_at reports it missing.
    for (std::size_t k = 0; k < std::size(dsp_reference::bass_managed_frequencies); ++k) {
        const double f = dsp_reference::bass_managed_frequencies[k];
        EXPECT_NEAR(level_at(*managed, f) - level_at(*measured, f), dsp_reference::bass_managed_gain_db[k], 1e-9)
            << f << " Hz";
    }
}

TEST(target_bindings, the_profile_wide_graph_draws_each_combinations_bass_managed_curves_and_target_by_name) {
    bound_targets bound;
    bound.result.refresh();
    fake_view& wide = bound.view(wide_card);
    ASSERT_TRUE(within_time([&] { return wide.created().size() >= 5; }));
    // The wide graph names each speaker's series by the text of its balanced curve, and each
    // target by the combination's name plus " Target".
    const auto& balanced = bound.project.record.balanced_curves.at(p1());
    const QStringList fronts{QString::fromStdString(balanced.at(s::front_left()).m_Text),
                             QString::fromStdString(balanced.at(s::front_right()).m_Text),
                             QString::fromStdString(std::string(c::fronts()->name()) + " Target")};
    const QStringList subwoofers{QString::fromStdString(balanced.at(s::subwoofer()).m_Text),
                                 QString::fromStdString(std::string(c::subwoofers()->name()) + " Target")};
    // The two combinations' runs race each other on the pool, but each run
    // arrives whole and in its own order: bass-managed curves, then target.
    const QStringList created = wide.created();
    // Either whole run may come first, but interleaving, a missing series or a raw measurement
    // fails the comparison.
    EXPECT_TRUE(created == fronts + subwoofers || created == subwoofers + fronts)
        << "three of the front pair, no raw measurement: " << created.join(" | ").toStdString();
}

TEST(target_bindings, a_subwoofer_with_6_db_of_room_gain_is_drawn_6_db_above_its_measurement) {
    // Only the room gain changes, so any offset between the subwoofer's raw and bass-managed
    // series comes from it.
    bound_targets bound([](vyk::customization_info& c) { c.room_curve.room_gain_level = 6.0; });
    bound.result.refresh();
    fake_view& sub = bound.view(subwoofer_card);
    ASSERT_TRUE(within_time([&] { return sub.created().size() >= 3; }));
    // The subwoofer card shows a single measurement pair plus the target, three series in all.
    EXPECT_EQ(sub.created(), (QStringList{"Measurement 1", "Bass Managed Measurement 1", "Target"}));
    const auto measured = sub.view.line("Measurement 1")->points();
    const auto raised = sub.view.line("Bass Managed Measurement 1")->points();
    // Equal sizes and a non-empty list keep the pointwise loop from passing without comparing
    // anything.
    ASSERT_EQ(measured.size(), raised.size());
    ASSERT_FALSE(measured.isEmpty());
    // Points are paired by index, so both series must share the same frequency grid.
    for (int i = 0; i < measured.size(); ++i) EXPECT_NEAR(raised[i].y() - measured[i].y(), 6.0, 1e-9);
}

TEST(target_bindings, the_graph_maximum_follows_the_reference_level) {
    bound_targets bound;
    const auto& reference = bound.project.record.levels.at(p1()).reference_level;
    bound.result.refresh();
    QCoreApplication::processEvents();
    // Rounds the reference level in tens and adds headroom: 75 dB gives 7.5 + 1.5 = 9, so a top of
    // 90; 84 dB gives 9.9, rounded to 10, so 100.
    const double top = 10.0 * std::lround((reference.db_spl + reference.db_offset) * 0.1 + 1.5);
    // All three cards, the profile-wide one included, must share the same y maximum.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(bound.view(i).y.max(), top);
}

TEST(target_bindings, an_edit_on_a_combination_without_a_target_of_its_own_replots_its_card) {
    // Same project plan as small_project, but with a configuration that denies the front pair an
    // own target.
    fronts_without_own_target configuration(plan_of({{p1(), {s::front_left(), s::front_right(), s::subwoofer()}, 2}}));
    bound_targets bound({}, &configuration);
    auto* q = qobject_cast<QPIStringListSelector*>(bound.row(fronts_card, 2));
    ASSERT_NE(q, nullptr);
    // Row 2 of the fronts' card is the Low-Pass Q Factor list; stepping it one entry is an edit
    // that starts a replot.
    q->set_index(q->index() + 1);
    // The card's own graph still redraws all five series although the front pair has no target of
    // its own.
    ASSERT_TRUE(within_time([&] { return bound.view(fronts_card).created().size() == 5; }));
    QCoreApplication::processEvents();
    // Any series whose name contains the front pair's name would show that the wide graph drew it.
    EXPECT_TRUE(bound.view(wide_card).created().filter(QString::fromStdString(std::string(c::fronts()->name())))
                    .isEmpty())
        << "the profile-wide graph does not draw the front pair";
}

// No refresh here: the edit alone must bring the front pair's target onto the wide graph and
// redraw its own card.
TEST(target_bindings, an_edit_also_redraws_the_combination_on_the_profile_wide_graph) {
    bound_targets bound;
    auto* q = qobject_cast<QPIStringListSelector*>(bound.row(fronts_card, 2));
    q->set_index(q->index() + 1);
    const QString target = QString::fromStdString(std::string(c::fronts()->name()) + " Target");
    ASSERT_TRUE(within_time([&] { return bound.view(wide_card).created().contains(target); }));
    EXPECT_TRUE(within_time([&] { return bound.view(fronts_card).created().size() == 5; }));
}

TEST(graph_binder, a_handler_whose_run_failed_runs_again_on_the_next_change) {
    context gui;
    small_project project;
    // Destroyed after the card and view but before the project and gui, so the context is shut
    // down while the project still exists.
    shut_down_first guard{gui};
    QSettingsGraph card(nullptr, "Fronts");
    fake_view view(card);
    const auto& record = project.record;
    const qml_graph_binder binder(project.args(), gui, nullptr, card.graph_pointer());
    // Shared and atomic so that every copy of the follower counts into one value, which the test
    // reads while runs may still update it.
    auto calls = std::make_shared<std::atomic<int>>(0);
    // Throws only on the first call; the test expects that run to plot nothing and the next to
    // plot all five series.
    const std::function<void()> follower = [calls] {
        if (++*calls == 1) throw std::runtime_error("first run fails");
    };
    auto handler = binder.make_speaker_changed_handler(record, p1(), c::fronts(),
                                                       record.target_customizations_map.at(p1()), false, &follower);
    handler();
    // Waiting for the follower's first call shows the first run has reached it before the card is
    // checked.
    ASSERT_TRUE(within_time([&] { return *calls == 1; }));
    // Delivers any queued plotting before checking that the failed run drew nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.created().isEmpty());
    handler();
    // The handler stays usable after a failed run: the second change plots the full set.
    EXPECT_TRUE(within_time([&] { return view.created().size() == 5; }));
}

TEST(graph_binder, a_combination_without_settings_ends_the_run_without_plotting) {
    context gui;
    small_project project;
    shut_down_first guard{gui};
    QSettingsGraph card(nullptr, "Centers");
    fake_view view(card);
    const qml_graph_binder binder(project.args(), gui, nullptr, card.graph_pointer());
    vyk::customization_info none;
    const auto& record = project.record;
    // The customization is empty, so this run finds no settings for the front pair.
    auto handler = binder.make_speaker_changed_handler(record, p1(), c::fronts(), none, false, nullptr);
    handler();
    // A later run with settings plots: the first ended without harm.
    none = record.target_customizations_map.at(p1());
    handler();
    ASSERT_TRUE(within_time([&] { return view.created().size() == 5; }));
}

// The project's dictionaries keep their entries in vectors: a later step that
// inserts moves them. A handler must find its profile's data anew on each run.
TEST(graph_binder, a_run_reads_the_profiles_curves_and_levels_where_they_are_now) {
    context gui;
    small_project project;
    shut_down_first guard{gui};
    QSettingsGraph card(nullptr, "Fronts");
    fake_view view(card);
    auto& record = project.record;
    // The handler gets its own copy, so only the curves and levels are taken away below.
    const vyk::customization_info customization = record.target_customizations_map.at(p1());
    const qml_graph_binder binder(project.args(), gui, nullptr, card.graph_pointer());
    auto runs = std::make_shared<std::atomic<int>>(0);
    const std::function<void()> follower = [runs] { ++*runs; };
    auto handler = binder.make_speaker_changed_handler(record, p1(), c::fronts(), customization, false, &follower);

    // Moved: the old storage is freed.
    const vyk::levels_t levels = record.levels.at(p1());
    auto curves = record.balanced_curves;
    // Emptying both maps frees their old storage; a handler holding pointers into it would read
    // freed memory.
    record.balanced_curves = {};
    record.levels = {};
    handler();
    ASSERT_TRUE(within_time([&] { return *runs == 1; }));
    // Pumps events for up to about 200 ms so that any plotting the run queued would have arrived
    // before the check.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(view.created().isEmpty()) << "the profile has no data now";

    record.balanced_curves = std::move(curves);
    // Restores the data in new storage; the second run must find it there to plot.
    record.levels.insert_or_assign(p1(), levels);
    handler();
    EXPECT_TRUE(within_time([&] { return view.created().size() == 5; }));
}

TEST(graph_binder, the_level_sliders_span_the_trim_range_in_trim_steps) {
    context gui;
    small_project project;
    auto args = project.args();
    vyk::profile_dsp_parameters parameters = *args.dsp_parameters;
    // A 20 dB range is split evenly around zero, so the sliders run from -10 to 10 dB.
    parameters.level_range = 20.0;
    // Two steps per dB give a slider step of 1 / 2 = 0.5 dB.
    parameters.level_steps_per_db = 2.0;
    args.dsp_parameters = &parameters;
    const qml_graph_binder binder(args, gui, nullptr, std::make_shared<qgraph>());
    vyk::levels_t levels = project.record.levels.at(p1());
    // Each bind call returns a pair whose second member is the new row; the test owns it through
    // unique_ptr.
    std::unique_ptr<QPISlider> reference(binder.bind_ref_level_new(levels).second);
    EXPECT_EQ(reference->min(), -10.0);
    EXPECT_EQ(reference->max(), 10.0);
    EXPECT_EQ(reference->step(), 0.5);
    std::unique_ptr<QPISlider> trim(binder.bind_level_new(s::front_left(), levels).second);
    EXPECT_EQ(trim->max(), 10.0);
    // The center has no entry in the levels, so the lookup throws instead of making a row.
    EXPECT_THROW(binder.bind_level_new(s::center(), levels), std::out_of_range);
}

// --- automatic detections ---------------------------------------------------

TEST(target_bindings, the_system_wide_detection_sets_the_room_curve_it_calculated) {
    bound_targets bound;
    // Computes the expected room curve from the same inputs the menu action uses, before anything
    // is pressed.
    const vyk::room_curve_t expected = vyk::calculations::auto_detect_system_wide(
        bound.args, bound.project.record.balanced_curves.at(p1()),
        bound.project.record.levels.at(p1()).reference_level, bound.customization.speaker_combination_infos);
    // A value far from the detection's result, so a matching row afterwards shows that the press
    // wrote it.
    bound.row(wide_card, 0)->setProperty("value", 5.875);
    bound.press(wide_card, "Auto-detect (system wide target)");
    EXPECT_EQ(bound.customization.room_curve, expected);
    EXPECT_EQ(bound.row(wide_card, 0)->property("value").toDouble(), expected.room_gain_level);
}

TEST(target_bindings, a_failing_detection_changes_nothing) {
    // Without the front pair's settings the room curve can not be fitted.
    bound_targets bound([](vyk::customization_info& c) {
        // Removing the front pair's settings leaves the detection nothing to fit the room curve
        // with.
        c.speaker_combination_infos.erase_if([](const auto& e) { return e.first == c::fronts(); });
    });
    bound.row(wide_card, 0)->setProperty("value", 2.0);
    // A full copy, so any field the failed detection touched would show up in the comparison.
    const vyk::customization_info before = bound.customization;
    bound.press(wide_card, "Auto-detect (system wide target)");
    EXPECT_EQ(bound.customization, before);
    EXPECT_EQ(bound.row(wide_card, 0)->property("value").toDouble(), 2.0);
}

TEST(target_bindings, detecting_all_channels_copies_the_result_and_tells_every_row) {
    bound_targets bound;
    vyk::calculations::auto_detect step(bound.args);
    // Runs the whole detection directly for the expected result; wait_for_tasks lets its
    // outstanding tasks finish before the test goes on.
    const vyk::customization_info expected = step(bound.project.record.balanced_curves.at(p1()),
                                                  bound.project.record.levels.at(p1()).reference_level, p1());
    step.wait_for_tasks();
    // Rows far from anything the detection proposes.
    bound.row(wide_card, 0)->setProperty("value", 5.875);
    // Row 4 of the wide card is the Tilt Level slider.
    bound.row(wide_card, 4)->setProperty("value", -11.0);
    for (std::size_t i = 0; i < 4; ++i) {
        auto* row = qobject_cast<QPIStringListBase*>(bound.row(fronts_card, i));
        // With subwoofers present the slope list has eight entries, so index 7 is the last, 6th;
        // the other rows go to their first entry.
        row->set_index(i == 1 ? 7 : 0);  // the steepest slope, the lowest value of the others
    }
    // Each row emits when its value is re-announced.
    std::map<QObject*, int> told;
    for (auto* card : bound.result.settings) {
        for (auto* row : card->rows().rows()) {
            int& count = told[row];
            if (auto* s = qobject_cast<QPISlider*>(row)) QObject::connect(s, &QPISlider::value_changed, [&count] { ++count; });
            if (auto* l = qobject_cast<QPIStringListBase*>(row)) {
                QObject::connect(l, &QPIStringListBase::index_changed, [&count] { ++count; });
            }
        }
    }
    bound.press(wide_card, "Auto-detect (system wide target and all channels)");
    EXPECT_EQ(bound.customization.room_curve, expected.room_curve);
    EXPECT_EQ(bound.customization.speaker_combination_infos.at(c::fronts()),
              expected.speaker_combination_infos.at(c::fronts()));
    EXPECT_EQ(bound.row(wide_card, 0)->property("value").toDouble(), expected.room_curve.room_gain_level);
    EXPECT_EQ(bound.row(wide_card, 4)->property("value").toDouble(), expected.room_curve.high_freq_tilt_level);
    // Every fronts row must have emitted at least once, even one whose value the detection left
    // where it was.
    for (auto* row : bound.card(fronts_card).rows().rows()) EXPECT_GE(told[row], 1) << row->label().toStdString();
}

// --- row wiring ---------------------------------------------------------------

TEST(target_bindings, a_flat_slope_disables_the_crossover_and_small_reloads_the_first_list) {
    bound_targets bound(crossed_over_at_80);
    auto* crossover = qobject_cast<QPIStringListSelector*>(bound.row(fronts_card, 0));
    auto* slope = qobject_cast<QPIStringListSelector*>(bound.row(fronts_card, 1));
    ASSERT_TRUE(crossover->enabled());
    // Index 1 is Flat in this list; a flat slope has no crossover to choose.
    slope->set_index(1);  // "Flat"
    EXPECT_FALSE(crossover->enabled());
    slope->set_index(0);  // "Small"
    EXPECT_TRUE(crossover->enabled());
    // Going back to Small loads a list that starts at 40 Hz.
    EXPECT_EQ(crossover->values().first(), QStringLiteral("40 Hz"));
}

TEST(target_bindings, lowering_a_subwoofers_upper_frequency_clamps_its_sliders) {
    bound_targets bound([](vyk::customization_info& c) {
        auto& sub = c.subwoofer_combination_infos.at(c::subwoofers());
        // The upper frequency of 120 Hz sits above both the high-pass and the minimum correction
        // frequency, so lowering it must pull both down.
        sub.fx = 120;
        sub.high_pass_freq = 100;
        sub.min_eq_freq = 110;
        sub.high_pass_order_ordinal = vyk::subwoofer_info_t::order_t{2};
    });
    auto* fx = qobject_cast<QPIStringListSelector*>(bound.row(subwoofer_card, 0));
    auto* high_pass = qobject_cast<QPISliderUnsigned*>(bound.row(subwoofer_card, 1));
    auto* min_eq = qobject_cast<QPISliderUnsigned*>(bound.row(subwoofer_card, 3));
    // The high-pass slider's maximum follows the upper frequency.
    EXPECT_EQ(high_pass->max(), 120.0);
    // Picking 60 Hz writes 60 into fx, which drops the slider's maximum to 60 and clamps both
    // stored frequencies from above.
    fx->set_index(fx->values().indexOf("60 Hz"));
    const auto& sub = bound.customization.subwoofer_combination_infos.at(c::subwoofers());
    EXPECT_EQ(sub.fx, 60u);
    EXPECT_EQ(high_pass->max(), 60.0);
    EXPECT_EQ(sub.high_pass_freq, 60u);
    EXPECT_EQ(sub.min_eq_freq, 60u);
    // Row 3 is the Minimum Correction Frequency slider, which must show the clamped value and not
    // only store it.
    EXPECT_EQ(min_eq->value(), 60.0);
}

TEST(target_bindings, the_cards_rows_and_menus_are_those_of_the_step) {
    bound_targets bound;
    ASSERT_EQ(bound.result.settings.size(), 3u);
    auto labels = [&](std::size_t i) {
        QStringList out;
        for (auto* row : bound.card(i).rows().rows()) out.append(row->label());
        return out;
    };
    auto menu = [&](std::size_t i) {
        QStringList out;
        for (auto* item : bound.card(i).menu_model().rows()) out.append(item->text());
        return out;
    };
    EXPECT_EQ(bound.card(wide_card).graph()->title(), "Profile Wide Settings");
    EXPECT_EQ(labels(wide_card), (QStringList{"Room Gain (dB)", "Room Gain Center Frequency (Hz)", "Bass Boost (dB)",
                                              "Bass Boost Center Frequency (Hz)", "Tilt Level (dB)",
                                              "Tilt Start Frequency (Hz)"}));
    EXPECT_EQ(menu(wide_card), (QStringList{"Auto-detect (system wide target)",
                                            "Auto-detect (system wide target and all channels)", "Reset graph zoom",
                                            "Zoom in graph", "Zoom out graph"}));
    EXPECT_EQ(labels(fronts_card),
              (QStringList{"Subwoofer Crossover Frequency\n(or Low-Frequency Extension)", "Crossover Slope",
                           "Low-Pass Q Factor", "Maximum Correction\nFrequency (Hz)"}));
    EXPECT_EQ(labels(subwoofer_card), (QStringList{"High-Frequency Extension", "High-Pass Frequency (Hz)",
                                                   "High-Pass Slope", "Minimum Correction\nFrequency (Hz)"}));
    EXPECT_EQ(menu(subwoofer_card),
              (QStringList{"Autodetect", "Reset graph zoom", "Zoom in graph", "Zoom out graph"}));
    EXPECT_EQ(bound.legend.names(), (QStringList{"Measurement", "Bass Managed Measurement", "Target"}));
}

// --- row tables -------------------------------------------------------------

TEST(row_binders, the_slope_rule_drops_small_only_without_subwoofers_for_a_full_range_combination) {
    // name labels the case; stored and after are the slope ordinal before and after binding;
    // first_name and count describe the offered list.
    struct row {
        const char* name;
        bool has_subwoofers;
        std::uint8_t option_id;
        int stored;
        int after;
        QString first_name;
        int count;
    };
    // Only the first case drops Small: no subwoofers, option id 1 and a stored Small ordinal,
    // which becomes 3, leaving seven entries from Flat; a stored 5 is kept.
    for (const row& r : {row{"no subwoofer, may run full range", false, 1, 0, 3, "Flat", 7},
                         row{"no subwoofer, always crossed over", false, 0, 0, 0, "Small", 8},
                         row{"with subwoofers", true, 1, 0, 0, "Small", 8},
                         row{"a slope other than small stays", false, 1, 5, 5, "Flat", 7}}) {
        SCOPED_TRACE(r.name);
        // The second frequency list, 40 and 50 Hz, is what the crossover offers once the slope is
        // no longer Small.
        const vyk::crossover_option_set options(r.option_id, {60, 80}, {40, 50});
        vyk::speaker_info_t info;
        info.high_pass_order_ordinal = order_t{r.stored};
        std::unique_ptr<QPIStringListSelector> slope(pi_binder::bind_speaker_slope(options, info, r.has_subwoofers).second);
        EXPECT_EQ(static_cast<int>(info.high_pass_order_ordinal), r.after);
        EXPECT_EQ(slope->values().size(), r.count);
        EXPECT_EQ(slope->values().first(), r.first_name);
        EXPECT_EQ(slope->values().last(), "6th");
    }
}

TEST(row_binders, the_speaker_crossover_offers_the_second_list_once_the_slope_is_not_small) {
    const vyk::crossover_option_set options(1, {60, 80}, {40, 50});
    vyk::speaker_info_t info;
    info.fx = 80;
    // made.first holds the binding, which reads info each time, so a later change to info changes
    // what it offers.
    auto made = pi_binder::bind_crossover(options, info);
    std::unique_ptr<QPIStringListSelector> row(made.second);
    EXPECT_EQ(row->values(), (QStringList{"60 Hz", "80 Hz"}));
    // Ordinal 3 is not Small, so the values source switches to the second list without a new row.
    info.high_pass_order_ordinal = order_t{3};
    EXPECT_EQ(made.first->binding.values_source(), (std::vector<vyk::freq_t>{40, 50}));
}

TEST(row_binders, the_maximum_correction_frequency_snaps_up_onto_its_list) {
    struct row {
        vyk::freq_t stored;
        vyk::freq_t snapped;
        QString shown;
    };
    // Each value snaps up to the next entry of the list: 975 to 1000 and 1100 to 1200; 25000 lies
    // above the top and falls to 20000, and 0 rises to the lowest entry, 200.
    for (const row& r : {row{975, 1000, "1k"}, row{1100, 1200, "1.2k"}, row{25000, 20000, "20k"}, row{200, 200, "200"},
                         row{0, 200, "200"}}) {
        SCOPED_TRACE(r.stored);
        vyk::speaker_info_t info;
        info.max_eq_fs = r.stored;
        std::unique_ptr<QPIStringListSlider> slider(pi_binder::bind_max_eq_fs(info).second);
        EXPECT_EQ(info.max_eq_fs, r.snapped);
        // The selected index shows the snapped value in its short form, such as 1.2k for 1200.
        EXPECT_EQ(slider->values().at(slider->index()), r.shown);
        EXPECT_EQ(slider->values().size(), 32);
    }
}

TEST(row_binders, the_subwoofer_sliders_run_from_15_hz_to_the_current_upper_frequency) {
    vyk::subwoofer_info_t info;
    info.fx = 80;
    info.high_pass_freq = 70;
    auto made = pi_binder::bind_sub_hpf(info);
    std::unique_ptr<QPISliderUnsigned> row(made.second);
    EXPECT_EQ(row->min(), 15.0);
    EXPECT_EQ(row->max(), 80.0);
    EXPECT_EQ(row->step(), 1.0);
    info.fx = 50;
    // update_descriptor re-reads fx, so the maximum drops to 50 and the stored 70 Hz is clamped to
    // 50.
    made.first->binding.update_descriptor();
    EXPECT_EQ(row->max(), 50.0);
    EXPECT_EQ(info.high_pass_freq, 50u);
}

TEST(row_binders, the_current_profiles_enable_switch_is_on_and_can_not_be_switched_off) {
    vyk::dictionary<const vyk::speaker_profile*, bool> enables{{p1(), false}, {p2(), false}};
    // Binding the current profile's switch forces its entry on in the dictionary and disables the
    // switch, so it can not be turned off.
    std::unique_ptr<QPIBoolType> current(pi_binder::bind_profile_enable(enables, p1(), p1()));
    std::unique_ptr<QPIBoolType> other(pi_binder::bind_profile_enable(enables, p2(), p1()));
    EXPECT_TRUE(current->value());
    EXPECT_TRUE(enables.at(p1()));
    EXPECT_FALSE(current->enabled());
    EXPECT_FALSE(other->value());
    EXPECT_TRUE(other->enabled());
}

TEST(row_binders, the_q_list_falls_by_about_one_in_one_point_one_and_names_the_top_flat) {
    vyk::speaker_info_t info;
    info.low_pass_q = 30.0;
    auto made = pi_binder::bind_low_pass_q(info);
    std::unique_ptr<QPIStringListSelector> row(made.second);
    const auto& values = made.first->binding.values.get();
    // Forty-five numeric values, each about 1/1.1 of the one before, within 0.015 of that ratio.
    ASSERT_EQ(values.size(), 45u);
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_NEAR(values[i] / values[i - 1], 1 / 1.1, 0.015) << i;
    EXPECT_EQ(row->values().first(), "Flat");
    // The shown list puts Flat ahead of the numeric values, so the stored Q of 30 appears at index
    // 1 and is selected.
    EXPECT_EQ(row->values().at(1), "30");
    EXPECT_EQ(row->index(), 1);
}

}  // namespace
}  // namespace vyk3_qml_cpp
