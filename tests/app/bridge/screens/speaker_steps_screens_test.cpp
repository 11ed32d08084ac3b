// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "file_management/project_steps_fixture.h"
#include "model/speaker_combination.h"

#include <chrono>
#include <functional>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "waiting.h"

#include "bridge/rows/property_rows.h"
#include "bridge/screens/qspeaker_enables_screen.h"
#include "bridge/screens/qspeaker_profiles_screen.h"
#include "app/bridge/screens/work_state.h"

// The speaker-profiles and speaker-selection steps over a tiny project with
// two measured profiles: the first with a subwoofer, the second without.
namespace vyk3_qml_cpp {
namespace {

using namespace project_steps_fixture;
namespace c = vyk::speaker_combinations;
using testing::ws;

using vyk::testing::within_time;

// Each test gets a fresh environment and back end and rebuilds the project in SetUp, so whatever
// one test stores in the mapping or the progress does not reach the next.
class speaker_steps : public ::testing::Test {
protected:
    void SetUp() override {
        vyk::file record = measured_project(env, {{p1(), {s::front_left(), s::front_right(), s::subwoofer()}, 1},
                                                  {p2(), {s::front_left(), s::front_right()}, 1}});
        // p2 is switched on before the profiles are applied, so the applied record holds two
        // enabled profiles; the enables step expects one card for each.
        record.speaker_mapping.profile_enables.insert_or_assign(p2(), true);
        record.apply_speaker_profiles(env.args(record), record.speaker_mapping);
        *be.open_file = std::move(record);
        // Set on the back end's file after the move, so the file the screens read starts on p1.
        be.open_file->current_profile = p1();
    }
    // The project as the back end holds it, so checks see what the screens stored rather than the
    // local record moved away in SetUp.
    vyk::file& project() { return *be.open_file; }

    environment env;
    back_end_base be;
};

// --- speaker profiles ---------------------------------------------------------

class profiles_step : public speaker_steps {
protected:
    // Jumps to the profiles step for p1 and checks that the screen built one card per entry of
    // profile_enables.
    void enter() {
        be.set_current_run_vyk_state(RUN_VYK_STATE::SPEAKER_PROFILES, p1());
        ASSERT_EQ(be.run_vyk_state, RUN_VYK_STATE::SPEAKER_PROFILES);
        ASSERT_NE(screen.cards(), nullptr);
        ASSERT_EQ(screen.cards()->count(), static_cast<int>(project().speaker_mapping.profile_enables.size()));
    }
    // The third row of the first card, the one the rename test writes a name into; it depends on
    // the order in which the profiles screen lays out its rows.
    QPropertyInterfaceBase* rename_row() { return screen.cards()->rows()[0]->rows().rows()[2]; }

    // As a member of the derived fixture, it is built after the back end it takes, and it shares
    // the back end's prompt, where failed stores show up.
    qspeaker_profiles_screen screen{be, be.prompt.get()};
};

TEST_F(profiles_step, leaving_without_a_change_stores_nothing_and_leaves_at_once) {
    enter();
    // No edit yet: the screen holds no shared settings, so there is nothing to store and the jump
    // below completes within the same call.
    EXPECT_EQ(screen.settings_shared(), nullptr);
    be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::DISCOVERY) << "no store to wait for";
    EXPECT_EQ(screen.cards(), nullptr);
}

TEST_F(profiles_step, a_rename_then_a_header_jump_stores_the_mapping_first_then_jumps) {
    enter();
    // Writing the value property edits the screen's copy of the mapping; the project's copy
    // changes only once the store has run.
    rename_row()->setProperty("value", QStringLiteral("Movies"));
    be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::SPEAKER_PROFILES) << "the jump waits for the store";
    ASSERT_TRUE(within_time([&] { return be.run_vyk_state == RUN_VYK_STATE::DISCOVERY; }));
    EXPECT_EQ(project().speaker_mapping.profile_names.at(p1()), "Movies");
}

TEST_F(profiles_step, a_store_that_fails_is_reported_the_step_stays_paused_and_the_jump_is_dropped) {
    enter();
    // A source that was never measured: the mapping can not be applied.
    screen.edited_mapping().source_measurements.insert_or_assign(p1(), p3());
    // Taken after the edit, which lands in the screen's copy, so this still holds the project's
    // mapping as it was stored.
    const vyk::speaker_mapping before = project().speaker_mapping;
    be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
    // The prompt is how the failure is reported; pumping events once more lets whatever the
    // failure queued settle before the state checks.
    ASSERT_TRUE(within_time([&] { return be.prompt->active(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::SPEAKER_PROFILES);
    EXPECT_EQ(screen.state(), ws::paused);
    EXPECT_FALSE(screen.busy());
    EXPECT_EQ(project().speaker_mapping, before);
}

// --- speaker enables ----------------------------------------------------------

class enables_step : public speaker_steps {
protected:
    void enter() {
        be.set_current_run_vyk_state(RUN_VYK_STATE::SPEAKER_ENABLES, p1());
        ASSERT_EQ(be.run_vyk_state, RUN_VYK_STATE::SPEAKER_ENABLES);
        ASSERT_NE(screen.cards(), nullptr);
        ASSERT_EQ(screen.cards()->count(), 2);
    }
    // Only the levels stage moves a profile on from choosing its speakers.
    bool applied(const vyk::speaker_profile* p) {
        // at throws if p has no progress entry, so this only suits the fixture's two profiles.
        return project().profile_progress.at(p) == vyk::progress_t::customizing_levels;
    }
    // Edits the screen's working copy only; nothing reaches the project until continue or a jump
    // stores it.
    void switch_front_pair_of_p2_off() { screen.edited_enables().at(p2()).at(c::fronts()) = false; }

    qspeaker_enables_screen screen{be, be.prompt.get()};
};

TEST_F(enables_step, continue_without_a_change_stores_nothing_for_any_profile) {
    enter();
    ASSERT_FALSE(applied(p1()));
    ASSERT_FALSE(applied(p2()));
    screen.continue_button()->invoke_action();
    // The step is left later, so the test waits for that before reading each profile's progress.
    ASSERT_TRUE(within_time([&] { return be.run_vyk_state != RUN_VYK_STATE::SPEAKER_ENABLES; }));
    EXPECT_FALSE(applied(p1()));
    EXPECT_FALSE(applied(p2()));
}

TEST_F(enables_step, continue_applies_only_the_profile_whose_selection_changed) {
    enter();
    switch_front_pair_of_p2_off();
    screen.continue_button()->invoke_action();
    ASSERT_TRUE(within_time([&] { return be.run_vyk_state != RUN_VYK_STATE::SPEAKER_ENABLES; }));
    EXPECT_FALSE(applied(p1()));
    EXPECT_TRUE(applied(p2()));
    EXPECT_FALSE(project().speaker_mapping.spkr_enables.at(p2()).at(c::fronts()));
}

TEST_F(enables_step, leaving_without_a_change_leaves_at_once) {
    enter();
    be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::DISCOVERY);
    EXPECT_EQ(screen.cards(), nullptr);
}

TEST_F(enables_step, a_store_that_fails_is_reported_the_step_stays_paused_and_the_jump_is_dropped) {
    enter();
    switch_front_pair_of_p2_off();
    // The levels stage of the changed profile finds no source to take its curves from.
    project().speaker_mapping.source_measurements.erase_if([](const auto& e) { return e.first == p2(); });
    be.set_current_run_vyk_state(RUN_VYK_STATE::DISCOVERY, nullptr);
    ASSERT_TRUE(within_time([&] { return be.prompt->active(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::SPEAKER_ENABLES);
    EXPECT_EQ(screen.state(), ws::paused);
    EXPECT_FALSE(screen.busy());
}

}  // namespace
}  // namespace vyk3_qml_cpp
