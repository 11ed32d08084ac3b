// The library's headers come before Qt's: Qt's keyword macros would rewrite them.
#include "measuring_fixture.h"

#include "calculation/speaker_levels.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "bridge/measuring/qcalculate_screen.h"
#include "app/bridge/screens/work_state.h"

// The calculating step with a calculation the test controls.
namespace vyk3_qml_cpp {
namespace {

using vyk::testing::within_time;
using testing::ws;

// Fixture for the calculating step. The calculation is replaced by a lambda that blocks on a gate
// until release() and then either throws or renames the profile to Calculated and marks every
// profile done. Because the lambda edits the project it is handed, a test can tell whether the
// open file changed and when.
class calculate_step : public testing::measuring_step {
protected:
    void SetUp() override {
        measuring_step::SetUp();
        stand_in_connection();
        // Every profile measured and customized: the review needs only the calculation.
        for (auto& [p, progress] : be.open_file->profile_progress) progress = vyk::progress_t::calculate;
        // A known name before the run shows whether the calculated project replaced the open one:
        // Calculated means it did, Before means it did not.
        be.open_file->speaker_mapping.profile_names.insert_or_assign(profile, "Before");
        screen.set_calculation([this](vyk::file& project, const vyk::calculations::calculator_base_args&) {
            {
                // started is set under the mutex before waiting, so enter() sees the worker has
                // begun while the gate still holds it. The predicate also covers a release that
                // came before the wait.
                std::unique_lock lock(mutex);
                started = true;
                gate.wait(lock, [this] { return open; });
            }
            // Thrown only after the gate opens, so a failing run still passes enter()'s checks
            // first. The text is what the failure prompt must contain.
            if (fail) throw std::runtime_error("no target for the subwoofer");
            project.speaker_mapping.profile_names.insert_or_assign(profile, "Calculated");
            for (auto& [p, progress] : project.profile_progress) progress = vyk::progress_t::done;
        });
    }
    // Opening the gate at teardown keeps a test that never released from leaving the worker
    // blocked on a fixture about to be destroyed.
    void TearDown() override { release(); }

    void release() {
        // open is written under the same mutex the worker waits with, so the notify cannot fall
        // between its check and its wait.
        std::lock_guard lock(mutex);
        open = true;
        gate.notify_all();
    }
    std::string profile_name() const { return be.open_file->speaker_mapping.profile_names.at(profile); }

    // The wizard asks for the review; the uncalculated profiles send it here first.
    void enter() {
        // A request for REVIEW while profiles still need calculating is redirected: the run state
        // becomes CALCULATING and this screen becomes current.
        be.set_current_run_vyk_state(RUN_VYK_STATE::REVIEW, profile);
        ASSERT_EQ(be.get_run_vyk_state(), RUN_VYK_STATE::CALCULATING);
        ASSERT_EQ(be.current_screen, &screen);
        ASSERT_EQ(screen.state(), ws::running);
        ASSERT_TRUE(within_time([this] {
            std::lock_guard lock(mutex);
            return started;
        }));
    }

    qcalculate_screen screen{be, be.prompt.get()};
    std::mutex mutex;
    std::condition_variable gate;
    bool open = false;
    bool started = false;
    // Atomic because the worker thread reads it while the test thread writes it.
    std::atomic<bool> fail{false};
};

TEST_F(calculate_step, a_calculated_project_replaces_the_open_one_and_the_wizard_moves_on) {
    enter();
    EXPECT_TRUE(screen.busy());
    EXPECT_EQ(profile_name(), "Before") << "the calculation works on a copy";
    release();
    ASSERT_TRUE(within_time([this] { return be.get_run_vyk_state() != RUN_VYK_STATE::CALCULATING; }));
    EXPECT_EQ(profile_name(), "Calculated");
    EXPECT_EQ(screen.state(), ws::finished);
    EXPECT_FALSE(be.prompt->active());
}

TEST_F(calculate_step, a_failing_calculation_is_reported_and_left_with_the_project_unchanged) {
    fail = true;
    enter();
    release();
    ASSERT_TRUE(within_time([this] { return be.prompt->active(); }));
    EXPECT_FALSE(screen.busy());
    EXPECT_EQ(screen.state(), ws::canceled);
    EXPECT_EQ(be.prompt->title(), QStringLiteral("Calculation Failed"));
    EXPECT_TRUE(be.prompt->message().contains(QStringLiteral("no target for the subwoofer")));
    EXPECT_EQ(profile_name(), "Before");

    // Pressing the failure prompt's button leaves the step the same way Cancel does, with progress
    // still at calculate.
    be.prompt->primary_button()->invoke_action();  // OK
    ASSERT_TRUE(within_time([this] { return be.current_screen != &screen; })) << "left as Cancel leaves";
    EXPECT_EQ(profile_name(), "Before");
    EXPECT_EQ(be.open_file->profile_progress.at(profile), vyk::progress_t::calculate);
}

TEST_F(calculate_step, takes_without_signal_are_reported_with_the_speaker_to_measure_again) {
    screen.set_calculation([](vyk::file&, const vyk::calculations::calculator_base_args&) {
        // This calculation throws at once with no gate, so the test skips enter(), which would
        // wait for started.
        throw vyk::calculations::no_signal_error(vyk::speakers::subwoofer());
    });
    be.set_current_run_vyk_state(RUN_VYK_STATE::REVIEW, profile);
    ASSERT_EQ(be.current_screen, &screen);
    ASSERT_TRUE(within_time([this] { return be.prompt->active(); }));
    EXPECT_EQ(screen.state(), ws::canceled);
    EXPECT_EQ(be.prompt->title(), QStringLiteral("Calculation Failed"));
    EXPECT_EQ(be.prompt->message(),
              QStringLiteral("The VYK corrections could not be calculated: the measurements of Subwoofer hold no "
                             "signal. Check microphone and speaker connections and measure Subwoofer again."));
    be.prompt->primary_button()->invoke_action();  // OK
    ASSERT_TRUE(within_time([this] { return be.current_screen != &screen; }));
    EXPECT_EQ(be.open_file->profile_progress.at(profile), vyk::progress_t::calculate) << "nothing to upload";
}

TEST_F(calculate_step, cancel_during_the_calculation_waits_for_it_and_still_takes_its_result) {
    enter();
    // Cancel while the worker is blocked only asks: the state is cancel_pending and the screen
    // stays busy until the calculation returns.
    screen.cancel_button()->invoke_action();
    EXPECT_EQ(screen.state(), ws::cancel_pending);
    EXPECT_TRUE(screen.busy());
    EXPECT_FALSE(screen.calculation_canceled());
    release();
    ASSERT_TRUE(within_time([this] { return screen.state() == ws::canceled; }));
    EXPECT_TRUE(screen.calculation_canceled()) << "the step says so";
    EXPECT_EQ(profile_name(), "Calculated");
    EXPECT_EQ(be.get_run_vyk_state(), RUN_VYK_STATE::CALCULATING) << "no countdown: Cancel is pressed again";

    // Cancel again: back to the step before, with the project still open.
    screen.cancel_button()->invoke_action();
    ASSERT_TRUE(within_time([this] { return be.current_screen != &screen; }));
    EXPECT_EQ(be.get_current_state(), APP_STATE::RUN_VYK);
    EXPECT_EQ(be.get_run_vyk_state(), RUN_VYK_STATE::TARGETS);
    EXPECT_EQ(profile_name(), "Calculated");
}

}  // namespace
}  // namespace vyk3_qml_cpp
