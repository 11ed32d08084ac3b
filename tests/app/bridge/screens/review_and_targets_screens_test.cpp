// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/project_steps_fixture.h"

#include <chrono>
#include <exception>
#include <functional>
#include <future>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "waiting.h"

#include "bridge/rows/property_rows.h"
#include "bridge/screens/qmeasurement_review_screen.h"
#include "bridge/screens/qtargets_screen.h"
#include "app/bridge/screens/work_state.h"

// The targets step and the measurement review over a tiny measured project:
// the front pair and a subwoofer at two positions.
namespace vyk3_qml_cpp {
namespace {

using namespace project_steps_fixture;
using testing::ws;

using vyk::testing::within_time;

// Each test starts from a project measured for p1, with the front pair and a subwoofer at two
// positions. Speaker profiles are applied and p1 is made current before the project becomes the
// back end's open file.
class project_steps : public ::testing::Test {
protected:
    void SetUp() override {
        vyk::file record = measured_project(env, {{p1(), {s::front_left(), s::front_right(), s::subwoofer()}, 2}});
        record.apply_speaker_profiles(env.args(record), record.speaker_mapping);
        *be.open_file = std::move(record);
        be.open_file->current_profile = p1();
    }
    vyk::file& project() { return *be.open_file; }

    // env is declared before be, so it is built first and destroyed last.
    environment env;
    back_end_base be;
};

// --- targets ----------------------------------------------------------------

class targets_step : public project_steps {
protected:
    // An ASSERT inside this void helper only returns from the helper, so a failed enter does not
    // by itself stop the calling test.
    void enter() {
        be.set_current_run_vyk_state(RUN_VYK_STATE::TARGETS, p1());
        ASSERT_EQ(be.run_vyk_state, RUN_VYK_STATE::TARGETS);
        ASSERT_NE(screen.cards(), nullptr);
        ASSERT_EQ(screen.cards()->count(), 3);
    }
    const vyk::customization_info& stored() { return project().target_customizations_map.at(p1()); }
    // p1's progress is customizing_targets on entering and calculate once the targets were stored,
    // so it tells whether a store happened.
    bool stored_since_entering() { return project().profile_progress.at(p1()) == vyk::progress_t::calculate; }
    // The first row of the first card. The tests set its value and find it stored as the room gain
    // level.
    QPropertyInterfaceBase* room_gain_row() { return screen.cards()->rows()[0]->rows().rows()[0]; }

    // The screen reports through the back end's prompt, so failures show up as
    // be.prompt->active().
    qtargets_screen screen{be, be.prompt.get()};
};

// Without a change the jump happens at once and the cards are dropped. Even after queued events
// run, nothing is stored.
TEST_F(targets_step, leaving_without_a_change_stores_nothing_and_leaves_at_once) {
    enter();
    ASSERT_EQ(project().profile_progress.at(p1()), vyk::progress_t::customizing_targets);
    be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::DISCOVERY);
    EXPECT_EQ(screen.cards(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(stored_since_entering());
}

TEST_F(targets_step, a_change_then_a_header_jump_stores_first_then_jumps) {
    enter();
    // Sets the Qt property as a view would. The jump must then wait for the store, which
    // within_time polls for.
    room_gain_row()->setProperty("value", 2.5);
    be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::TARGETS) << "the jump waits for the store";
    ASSERT_TRUE(within_time([&] { return be.run_vyk_state == RUN_VYK_STATE::DISCOVERY; }));
    EXPECT_TRUE(stored_since_entering());
    EXPECT_EQ(stored().room_curve.room_gain_level, 2.5);
}

TEST_F(targets_step, a_difference_below_the_tolerance_counts_as_unchanged) {
    enter();
    // A 1e-15 difference makes the customizations unequal under != but still counts as unchanged,
    // so leaving stores nothing.
    screen.edited_customization().room_curve.room_gain_level += 1e-15;
    ASSERT_NE(screen.edited_customization(), stored());
    be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::DISCOVERY);
    QCoreApplication::processEvents();
    EXPECT_FALSE(stored_since_entering());
}

TEST_F(targets_step, continue_before_the_graphs_are_shown_still_stores) {
    enter();
    // Pressed while no graph has been made valid; the store must still happen.
    screen.continue_button()->invoke_action();
    ASSERT_TRUE(within_time([&] { return stored_since_entering(); }));
}

// p2 has no levels, so the store fails. The failure appears in the prompt, the pending jump is
// dropped, and the step rests paused and not busy.
TEST_F(targets_step, a_store_that_fails_is_reported_and_the_step_stays_paused) {
    enter();
    room_gain_row()->setProperty("value", 2.5);
    // The second profile has no levels: storing targets for it fails.
    project().current_profile = p2();
    be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
    ASSERT_TRUE(within_time([&] { return be.prompt->active(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::TARGETS) << "the jump is dropped";
    EXPECT_EQ(screen.state(), ws::paused);
    EXPECT_FALSE(screen.busy());
}

// p3 was never measured, so preparing fails on entering. The step shows the prompt and pauses, yet
// a jump away still goes through at once.
TEST_F(targets_step, a_step_that_can_not_be_prepared_is_reported_and_can_be_left) {
    // A profile that was never measured.
    be.set_current_run_vyk_state(RUN_VYK_STATE::TARGETS, p3());
    EXPECT_TRUE(be.prompt->active());
    EXPECT_EQ(screen.state(), ws::paused);
    be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::DISCOVERY);
}

TEST_F(targets_step, continue_after_a_failed_prepare_tries_again_instead_of_moving_on) {
    be.set_current_run_vyk_state(RUN_VYK_STATE::TARGETS, p3());
    ASSERT_TRUE(be.prompt->active());
    be.prompt->hide();
    // With the prompt hidden, continue prepares again and fails again instead of moving on.
    screen.continue_button()->invoke_action();
    QCoreApplication::processEvents();
    EXPECT_TRUE(be.prompt->active()) << "the failure is reported again";
    EXPECT_EQ(screen.state(), ws::paused);
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::TARGETS);
}

// Each row applies one change to a copy of base. A number 1e-15 off counts as the same, while
// 1e-13 off, a 1 Hz shift, another slope ordinal, reordered entries or a cleared map count as
// different.
TEST(same_customization, compares_numbers_within_the_tolerance_and_orders_and_keys_exactly) {
    namespace c = vyk::speaker_combinations;
    vyk::customization_info base;
    base.speaker_combination_infos.insert_or_assign(c::fronts(), vyk::speaker_info_t{80, {}, 0.7, 1000});
    base.speaker_combination_infos.insert_or_assign(c::centers(), vyk::speaker_info_t{90, {}, 0.7, 1000});
    base.subwoofer_combination_infos.insert_or_assign(c::subwoofers(), vyk::subwoofer_info_t{120, {}, 20, 20});
    struct row {
        const char* name;
        std::function<void(vyk::customization_info&)> change;
        bool same;
    };
    for (const row& r : {
             row{"a level 1e-15 off", [](auto& x) { x.room_curve.room_gain_level += 1e-15; }, true},
             row{"a level 1e-13 off", [](auto& x) { x.room_curve.room_gain_level += 1e-13; }, false},
             row{"a frequency 1 Hz off", [](auto& x) { x.room_curve.room_gain_f_mid += 1; }, false},
             row{"a q 1e-15 off", [](auto& x) { x.speaker_combination_infos.at(c::fronts()).low_pass_q += 1e-15; },
                 true},
             row{"another subwoofer slope",
                 [](auto& x) {
                     x.subwoofer_combination_infos.at(c::subwoofers()).high_pass_order_ordinal =
                         vyk::subwoofer_info_t::order_t{2};
                 },
                 false},
             row{"another speaker slope",
                 [](auto& x) {
                     x.speaker_combination_infos.at(c::centers()).high_pass_order_ordinal =
                         vyk::speaker_info_t::order_t{1};
                 },
                 false},
             row{"the same entries in another order",
                 [](auto& x) { x.speaker_combination_infos.sort_by_rank(std::vector{c::centers(), c::fronts()}); },
                 false},
             row{"a missing entry",
                 [](auto& x) { x.subwoofer_combination_infos.clear(); }, false},
         }) {
        SCOPED_TRACE(r.name);
        // A fresh copy per row keeps changes from adding up. SCOPED_TRACE names the row in any
        // failure.
        vyk::customization_info changed = base;
        r.change(changed);
        EXPECT_EQ(same_customization(base, changed), r.same);
    }
}

// --- measurement review -------------------------------------------------------

class review_step : public project_steps {
protected:
    // The review stays running until every card's graph is valid, so tests that need it idle make
    // all of them valid first.
    void show_graphs() {
        ASSERT_NE(screen.cards(), nullptr);
        for (auto* card : screen.cards()->rows()) card->graph()->set_valid(true);
    }
    // qobject_cast yields null when the row at that index is not a bool row.
    QPIBoolType* row(std::size_t card, std::size_t index) {
        return qobject_cast<QPIBoolType*>(screen.cards()->rows().at(card)->rows().rows().at(index));
    }

    qmeasurement_review_screen screen{be, be.prompt.get()};
};

// With two cards the step runs until both graphs are valid, then pauses with remeasure disabled
// because nothing is marked. A graph becoming valid again starts nothing.
TEST_F(review_step, stays_busy_until_the_last_chart_is_shown_and_draws_once) {
    be.set_current_run_vyk_state(RUN_VYK_STATE::MEASUREMENT_REVIEW, p1());
    ASSERT_NE(screen.cards(), nullptr);
    const auto& cards = screen.cards()->rows();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(screen.state(), ws::running);
    cards[0]->graph()->set_valid(true);
    EXPECT_EQ(screen.state(), ws::running);
    cards[1]->graph()->set_valid(true);
    EXPECT_EQ(screen.state(), ws::paused);
    EXPECT_FALSE(screen.remeasure_button()->enabled());
    // Shown again: nothing runs a second time.
    cards[1]->graph()->set_valid(false);
    cards[1]->graph()->set_valid(true);
    EXPECT_EQ(screen.state(), ws::paused);
}

// Marking one curve enables remeasure. Pressing it removes only that position's curve from p1's
// measurements and sets p1's progress to measuring. It also drops the cards and leaves toward the
// measurement step, directly or through a reconnecting detour.
TEST_F(review_step, remeasure_drops_the_marked_curves_and_sets_off_for_the_measurement_step) {
    be.set_current_run_vyk_state(RUN_VYK_STATE::MEASUREMENT_REVIEW, p1());
    show_graphs();
    row(1, 0)->set_value(true);  // the front left at the second position
    ASSERT_TRUE(screen.remeasure_button()->enabled());
    screen.remeasure_button()->invoke_action();
    ASSERT_TRUE(within_time([&] { return be.run_vyk_state != RUN_VYK_STATE::MEASUREMENT_REVIEW; }));
    // Without a connected device the wizard reconnects on its way to measuring.
    EXPECT_TRUE(be.run_vyk_state == RUN_VYK_STATE::MEASUREMENT ||
                (be.in_detour && be.detour_target == RUN_VYK_STATE::MEASUREMENT))
        << static_cast<int>(be.run_vyk_state);
    EXPECT_EQ(project().profile_progress.at(p1()), vyk::progress_t::measuring);
    const auto& front_left = project().measurements.at(p1()).at(s::front_left());
    EXPECT_FALSE(front_left.contains(pos(2)));
    EXPECT_TRUE(front_left.contains(pos(1)));
    EXPECT_EQ(screen.cards(), nullptr);
}

// Under the sanitizer build a row reading a selection the task had taken
// would be caught.
TEST_F(review_step, the_rows_stay_readable_after_the_remeasure_until_clean_up) {
    screen.activate();  // shown without the back end, so nothing navigates away
    show_graphs();
    row(0, 1)->set_value(true);
    screen.remeasure_button()->invoke_action();
    // Activated on its own, the screen ends finished instead of navigating. Its rows still read
    // the marks while the removed curve is gone from the project.
    ASSERT_TRUE(within_time([&] { return screen.state() == ws::finished; }));
    EXPECT_TRUE(row(0, 1)->value());
    EXPECT_FALSE(row(0, 0)->value());
    EXPECT_TRUE(screen.selection()->at(s::front_right()).at(pos(1)));
    EXPECT_FALSE(project().measurements.at(p1()).at(s::front_right()).contains(pos(1)));
}

// Opens the end of the remeasure task, so that it can be handed any failure.
class review_screen_probe : public qmeasurement_review_screen {
public:
    using qmeasurement_review_screen::qmeasurement_review_screen;
    using qmeasurement_review_screen::remeasured;
};

// Same project, but with the probe, so the test can hand remeasured a future directly.
class review_step_ending : public project_steps {
protected:
    review_screen_probe screen{be, be.prompt.get()};
};

TEST_F(review_step_ending, a_remeasure_failing_with_a_non_standard_exception_is_reported_and_pauses) {
    screen.activate();
    ASSERT_EQ(screen.state(), ws::running);
    std::promise<void> failed;
    // The future carries an int, not a std::exception. remeasured must catch it, report it in the
    // prompt and pause.
    failed.set_exception(std::make_exception_ptr(42));
    EXPECT_NO_THROW(screen.remeasured(failed.get_future()));
    EXPECT_TRUE(be.prompt->active());
    EXPECT_EQ(screen.state(), ws::paused);
}

TEST_F(review_step, without_measurements_of_the_profile_it_waits_paused_with_nothing_shown) {
    // With no measurements at all the step shows no cards and waits paused.
    project().measurements = {};
    be.set_current_run_vyk_state(RUN_VYK_STATE::MEASUREMENT_REVIEW, p1());
    EXPECT_EQ(screen.cards(), nullptr);
    EXPECT_EQ(screen.state(), ws::paused);
}

}  // namespace
}  // namespace vyk3_qml_cpp
