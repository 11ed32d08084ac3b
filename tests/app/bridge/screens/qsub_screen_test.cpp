/*
 * Drives the work state machine of qsub_screen through a subclass whose hooks only append their
 * names to a shared log. Each table case puts an activated screen into a starting state and clears
 * the log. It then fires one event (a button press or a report from the work) and compares the
 * state, the busy flag, both buttons' enabled, loading and label, and the logged calls. Countdown
 * cases let a finished or canceled report start a timed button, then tick it by hand until it
 * stops counting. The last tests cover reactivation, a hidden button and how wizard steps move the
 * back end.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "bridge/screens/qsub_screen.h"
#include "app/bridge/screens/work_state.h"

namespace vyk3_qml_cpp {
namespace {

using testing::ws;

/// A screen whose work is only recorded; the test plays the work's reports.
class recording_sub_screen : public qsub_screen {
public:
    // The continue and cancel actions are lambdas that log "continue_action" and "cancel_action".
    // They and log_ hold the caller's vector by reference, so the vector must outlive the screen.
    recording_sub_screen(back_end_base& back_end, sub_screen_options options, std::vector<std::string>& log)
        : qsub_screen(back_end, APP_STATE::DEVELOPER, options, [&log]() { log.push_back("continue_action"); },
                      [&log]() { log.push_back("cancel_action"); }),
          log_(log) {}

    using qsub_screen::set_work_state;
    using qsub_screen::work_canceled;
    using qsub_screen::work_finished;
    using qsub_screen::work_paused;

    // Returned by cancel_work. The cases expect true to lead to canceling and false to
    // cancel_pending, both busy with the cancel button waiting.
    bool cancel_accepted = true;

protected:
    // Each hook only logs its name, so a case can check which hooks a transition called and in
    // what order.
    void do_work() override { log_.push_back("do_work"); }
    bool cancel_work() override {
        log_.push_back("cancel_work");
        return cancel_accepted;
    }
    void pause_work() override { log_.push_back("pause_work"); }
    void prepare() override { log_.push_back("prepare"); }
    void clean_up() override { log_.push_back("clean_up"); }

private:
    std::vector<std::string>& log_;
};

// none fires nothing, so the starting state itself is checked. go_on and cancel are the two button
// presses; paused, canceled and finished are the work's own reports.
enum class event { none, go_on, cancel, paused, canceled, finished };

// text is a pointer, so the defaulted == compares addresses, not characters; the test body makes
// equal labels share the expected pointer.
struct button_state {
    bool enabled;
    bool loading;
    const char* text;
    bool operator==(const button_state&) const = default;
};

void PrintTo(const button_state& b, std::ostream* os) {
    *os << "{" << b.enabled << ", " << b.loading << ", \"" << b.text << "\"}";
}

// mode is the first screen option, start the state set before the event and what the event. The
// remaining fields are what is expected afterwards, with called listing the logged calls in order.
struct work_case {
    const char* name;
    int mode;
    ws start;
    event what;
    bool cancel_accepted;
    ws state;
    bool busy;
    button_state go_on;
    button_state cancel;
    std::vector<std::string> called;
};

void PrintTo(const work_case& c, std::ostream* os) { *os << c.name; }

class work_state_machine : public ::testing::TestWithParam<work_case> {
protected:
    back_end_base be;
    std::vector<std::string> log;
};

TEST_P(work_state_machine, moves_sets_the_buttons_and_calls_the_entry_action) {
    const work_case& c = GetParam();
    // Both countdown options are -1, which the countdown cases show means no countdown.
    recording_sub_screen screen(be, {c.mode, -1, -1}, log);
    screen.cancel_accepted = c.cancel_accepted;
    // Activation leaves the screen idle, so an idle start needs no set_work_state. The prepare
    // call and anything else logged so far is cleared right after.
    screen.activate();
    if (c.start != ws::idle) screen.set_work_state(c.start);
    log.clear();

    switch (c.what) {
        case event::none: break;
        case event::go_on: screen.on_pause_resume_private(); break;
        case event::cancel: screen.on_cancel_private(); break;
        case event::paused: screen.work_paused(); break;
        case event::canceled: screen.work_canceled(); break;
        case event::finished: screen.work_finished(); break;
    }

    EXPECT_EQ(screen.state(), c.state);
    EXPECT_EQ(screen.busy(), c.busy);
    const qbutton& go_on = *screen.continue_button();
    const qbutton& cancel = *screen.cancel_button();
    // The actual label is replaced by the expected pointer when the strings match and by "?"
    // otherwise, so the address comparison works. On a mismatch the real label is streamed after
    // the message.
    EXPECT_EQ((button_state{go_on.enabled(), go_on.loading(), go_on.text() == c.go_on.text ? c.go_on.text : "?"}),
              c.go_on)
        << go_on.text().toStdString();
    EXPECT_EQ((button_state{cancel.enabled(), cancel.loading(), cancel.text() == c.cancel.text ? c.cancel.text : "?"}),
              c.cancel);
    // The log holds only what the event triggered. For example, running_continue_pauses expects
    // {"pause_work"}, and idle_cancel_is_canceled_at_once expects nothing because an idle screen
    // is canceled without asking the work.
    EXPECT_EQ(log, c.called);
}

// on is pressable, off disabled, and wait disabled and loading; the c_ forms are the same for the
// cancel button. For example, pressing continue on a running screen expects wait and c_off while
// it pauses.
constexpr button_state on{true, false, "Continue"};
constexpr button_state off{false, false, "Continue"};
constexpr button_state wait{false, true, "Continue"};
constexpr button_state c_on{true, false, "Cancel"};
constexpr button_state c_off{false, false, "Cancel"};
constexpr button_state c_wait{false, true, "Cancel"};

// Mode 0 keeps the labels at Continue and Cancel in every state. Once the work is finished, both
// buttons run the screen's actions; once it is canceled, only cancel does. A cancel_pending screen
// that gets a finished report ends canceled.
INSTANTIATE_TEST_SUITE_P(
    plain, work_state_machine,
    ::testing::Values(
        work_case{"idle", 0, ws::idle, event::none, true, ws::idle, false, on, c_on, {}},
        work_case{"idle_continue_runs", 0, ws::idle, event::go_on, true, ws::running, true, off, c_on, {"do_work"}},
        work_case{"idle_cancel_is_canceled_at_once", 0, ws::idle, event::cancel, true, ws::canceled, false, off, c_on,
                  {}},
        work_case{"starting_continue_pauses", 0, ws::starting, event::go_on, true, ws::paused, false, on, c_on, {}},
        work_case{"starting_cancel_asks_the_work", 0, ws::starting, event::cancel, true, ws::canceling, true, off,
                  c_wait, {"cancel_work"}},
        work_case{"starting_cancel_refused", 0, ws::starting, event::cancel, false, ws::cancel_pending, true, off,
                  c_wait, {"cancel_work"}},
        work_case{"running_continue_pauses", 0, ws::running, event::go_on, true, ws::pausing, true, wait, c_off,
                  {"pause_work"}},
        work_case{"running_cancel", 0, ws::running, event::cancel, true, ws::canceling, true, off, c_wait,
                  {"cancel_work"}},
        work_case{"running_cancel_refused", 0, ws::running, event::cancel, false, ws::cancel_pending, true, off,
                  c_wait, {"cancel_work"}},
        work_case{"running_finished", 0, ws::running, event::finished, true, ws::finished, false, on, c_on, {}},
        work_case{"running_canceled", 0, ws::running, event::canceled, true, ws::canceled, false, off, c_on, {}},
        work_case{"running_paused", 0, ws::running, event::paused, true, ws::paused, false, on, c_on, {}},
        work_case{"pausing_paused", 0, ws::pausing, event::paused, true, ws::paused, false, on, c_on, {}},
        work_case{"pausing_continue_ignored", 0, ws::pausing, event::go_on, true, ws::pausing, true, wait, c_off, {}},
        work_case{"paused_continue_resumes", 0, ws::paused, event::go_on, true, ws::running, true, off, c_on,
                  {"do_work"}},
        work_case{"paused_cancel", 0, ws::paused, event::cancel, true, ws::canceling, true, off, c_wait,
                  {"cancel_work"}},
        work_case{"canceling_canceled", 0, ws::canceling, event::canceled, true, ws::canceled, false, off, c_on, {}},
        work_case{"canceling_cancel_ignored", 0, ws::canceling, event::cancel, true, ws::canceling, true, off, c_wait,
                  {}},
        work_case{"cancel_pending_finished_is_canceled", 0, ws::cancel_pending, event::finished, true, ws::canceled,
                  false, off, c_on, {}},
        work_case{"canceled_continue_ignored", 0, ws::canceled, event::go_on, true, ws::canceled, false, off, c_on,
                  {}},
        work_case{"canceled_cancel_runs_the_action", 0, ws::canceled, event::cancel, true, ws::canceled, false, off,
                  c_on, {"cancel_action"}},
        work_case{"finished_continue_runs_the_action", 0, ws::finished, event::go_on, true, ws::finished, false, on,
                  c_on, {"continue_action"}},
        work_case{"finished_cancel_runs_the_action", 0, ws::finished, event::cancel, true, ws::finished, false, on,
                  c_on, {"cancel_action"}},
        work_case{"idle_finished_ignored", 0, ws::idle, event::finished, true, ws::idle, false, on, c_on, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Mode 1 makes the continue label follow the state: Start while idle or starting, Pause while
// running, and Pausing while pausing or canceling from running. It reads Resume once pausing ends
// in paused, and Start again when a starting screen is paused.
INSTANTIATE_TEST_SUITE_P(
    pausable, work_state_machine,
    ::testing::Values(
        work_case{"idle_reads_start", 1, ws::idle, event::none, true, ws::idle, false, {true, false, "Start"}, c_on,
                  {}},
        work_case{"idle_continue_reads_pause", 1, ws::idle, event::go_on, true, ws::running, true,
                  {true, false, "Pause"}, c_on, {"do_work"}},
        work_case{"running_continue_reads_pausing", 1, ws::running, event::go_on, true, ws::pausing, true,
                  {false, true, "Pausing"}, c_off, {"pause_work"}},
        work_case{"pausing_paused_reads_resume", 1, ws::pausing, event::paused, true, ws::paused, false,
                  {true, false, "Resume"}, c_on, {}},
        work_case{"starting_keeps_its_label", 1, ws::starting, event::none, true, ws::starting, true,
                  {false, true, "Start"}, c_off, {}},
        work_case{"starting_paused_reads_start_again", 1, ws::starting, event::paused, true, ws::paused, false,
                  {true, false, "Start"}, c_on, {}},
        work_case{"running_cancel_reads_pausing", 1, ws::running, event::cancel, true, ws::canceling, true,
                  {false, false, "Pausing"}, c_wait, {"cancel_work"}}),
    [](const auto& info) { return std::string(info.param.name); });

// seconds 0 presses the button at once and -1 never starts a countdown.
struct countdown_case {
    const char* name;
    bool continue_button;
    std::int64_t seconds;
    std::vector<std::string> labels;  // on entering, then after each tick
    std::vector<std::string> called;
};

void PrintTo(const countdown_case& c, std::ostream* os) { *os << c.name; }

class countdowns : public ::testing::TestWithParam<countdown_case> {
protected:
    back_end_base be;
    std::vector<std::string> log;
};

TEST_P(countdowns, press_their_button_when_they_run_out) {
    const countdown_case& c = GetParam();
    recording_sub_screen screen(be, {0, c.continue_button ? c.seconds : -1, c.continue_button ? -1 : c.seconds},
                                log);
    qtimed_button& button = c.continue_button ? screen.timed_continue_button() : screen.timed_cancel_button();
    screen.activate();
    screen.set_work_state(ws::running);
    log.clear();

    if (c.continue_button) {
        // A finished report starts the continue countdown and a canceled report starts the cancel
        // countdown.
        screen.work_finished();
    } else {
        screen.work_canceled();
    }
    std::vector<std::string> labels{button.text().toStdString()};
    // With 5 seconds the ticks give (4), (3), (2), (1), and the fifth tick presses the button and
    // stops counting with (1) still shown: six labels and one action. With 0 the button is pressed
    // before the loop, and with -1 nothing runs.
    while (button.counting()) {
        button.update_1000_ms();  // the button's own tick
        labels.push_back(button.text().toStdString());
    }

    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(log, c.called);
}

INSTANTIATE_TEST_SUITE_P(
    work_state_machine, countdowns,
    ::testing::Values(
        countdown_case{"continue_0", true, 0, {"Continue"}, {"continue_action"}},
        countdown_case{"continue_5",
                       true,
                       5,
                       {"Continue (5)", "Continue (4)", "Continue (3)", "Continue (2)", "Continue (1)",
                        "Continue (1)"},
                       {"continue_action"}},
        countdown_case{"continue_never", true, -1, {"Continue"}, {}},
        countdown_case{"cancel_0", false, 0, {"Cancel"}, {"cancel_action"}},
        countdown_case{"cancel_5",
                       false,
                       5,
                       {"Cancel (5)", "Cancel (4)", "Cancel (3)", "Cancel (2)", "Cancel (1)", "Cancel (1)"},
                       {"cancel_action"}},
        countdown_case{"cancel_never", false, -1, {"Cancel"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The countdown shows (5) after the finished report. Deactivating and activating again must call
// clean_up then prepare, return to idle, restore both labels and stop the countdown.
TEST(qsub_screen, reactivation_starts_from_idle_with_both_labels_restored) {
    back_end_base be;
    std::vector<std::string> log;
    recording_sub_screen screen(be, {0, 5, -1}, log);
    screen.activate();
    screen.set_work_state(ws::running);
    screen.work_finished();
    ASSERT_EQ(screen.continue_button()->text(), QStringLiteral("Continue (5)"));
    log.clear();

    screen.deactivate();
    screen.activate();

    EXPECT_EQ(screen.state(), ws::idle);
    EXPECT_EQ(screen.continue_button()->text(), QStringLiteral("Continue"));
    EXPECT_EQ(screen.cancel_button()->text(), QStringLiteral("Cancel"));
    EXPECT_FALSE(screen.timed_continue_button().counting());
    EXPECT_EQ(log, (std::vector<std::string>{"clean_up", "prepare"}));
}

// Visibility set before the first activation survives a deactivate and a second activate.
TEST(qsub_screen, a_button_the_screen_hid_stays_hidden_on_the_next_visit) {
    back_end_base be;
    std::vector<std::string> log;
    recording_sub_screen screen(be, {0, 5, -1}, log);
    screen.timed_cancel_button().set_visible(false);
    screen.activate();
    screen.deactivate();
    screen.activate();
    EXPECT_FALSE(screen.cancel_button()->visible());
    EXPECT_TRUE(screen.continue_button()->visible());
}

/// A wizard step with the plain constructors' actions.
class wizard_step : public qsub_screen {
public:
    using qsub_screen::qsub_screen;
    using qsub_screen::set_work_state;

protected:
    // The hooks do nothing and accept every cancel, so only the navigation done by the screens'
    // actions is tested.
    void do_work() override {}
    bool cancel_work() override { return true; }
    void prepare() override {}
    void clean_up() override {}
};

// profiles takes one RUN_VYK_STATE, while tool takes three QUICK_MEASURE_STATE values. The test
// shows tool's continue setting the third value and its cancel the second.
TEST(qsub_screen, wizard_continue_is_queued_while_the_template_form_calls_the_setter_at_once) {
    back_end_base be;
    wizard_step profiles(be, RUN_VYK_STATE::SPEAKER_PROFILES, {0, -1, -1});
    wizard_step tool(be, QUICK_MEASURE_STATE::QUICK_MEASURE, QUICK_MEASURE_STATE::DISCOVERY,
                     QUICK_MEASURE_STATE::MICROPHONE_SELECTION, {0, -1, -1});
    // With this progress stored for the profile, the test expects continue from the profiles step
    // to lead to SPEAKER_ENABLES.
    be.open_file->profile_progress.insert_or_assign(vyk::speaker_profiles::profile_1(),
                                                    vyk::progress_t::customizing_enables);
    be.set_current_run_vyk_state(RUN_VYK_STATE::SPEAKER_PROFILES, nullptr);
    ASSERT_EQ(be.current_screen, &profiles);
    profiles.set_work_state(ws::finished);

    // The single-state step's continue is queued: the state changes only once Qt events are
    // processed.
    profiles.on_pause_resume_private();
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::SPEAKER_PROFILES);
    QCoreApplication::processEvents();
    EXPECT_EQ(be.run_vyk_state, RUN_VYK_STATE::SPEAKER_ENABLES);

    tool.set_work_state(ws::finished);
    // The three-state step sets the quick-measure state directly, with no event processing in
    // between.
    tool.on_pause_resume_private();
    EXPECT_EQ(be.quick_measure_state, QUICK_MEASURE_STATE::MICROPHONE_SELECTION);
    tool.on_cancel_private();
    EXPECT_EQ(be.quick_measure_state, QUICK_MEASURE_STATE::DISCOVERY);
}

}  // namespace
}  // namespace vyk3_qml_cpp
