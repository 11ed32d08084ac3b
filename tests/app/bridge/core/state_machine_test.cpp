// The library's headers (through the fixture) come before Qt's keyword macros.
#include "back_end_fixture.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QTest>

#include "bridge/core/qheaders.h"
#include "waiting.h"

namespace vyk3_qml_cpp::testing {
namespace {

using A = APP_STATE;
using vyk::testing::within_time;

// Drives back_end_base's two-level navigation through its public calls and checks what is shown:
// current_state is the application state and run_vyk_state is the wizard step. The parameterized
// cases fix the redirect rules. A requested step whose prerequisites are missing (context, device
// connection, microphone, profile progress) is replaced by the first step of a detour, with
// in_detour set, and the detour leads back once it is satisfied. Other tests use recording_screen
// logs of activate, request_leave and deactivate to check that a busy or deferring screen holds a
// switch back and that CLOSING is final. They also check when free memory is released and when
// auto-save writes.
class state_machine : public ::testing::Test {
protected:
    // A fresh back end for every test keeps states, detour fields and the open project from
    // carrying over between tests.
    std::unique_ptr<back_end_base> be = std::make_unique<back_end_base>();
    // recording_screen instances append entries such as "activate launch" here; tests clear it
    // after setup so only the calls under test remain.
    std::vector<std::string> log;
};

TEST_F(state_machine, new_project_walks_discovery_connecting_configuration_and_microphone_to_measurement) {
    // A new file puts the wizard on its first step; each forward below moves on only because that
    // step's requirement was supplied just before it.
    be->new_file_clicked();
    std::vector<S> shown{be->run_vyk_state};
    be->selected_device = a_device();  // what the discovery screen stores
    be->navigate_forward();
    shown.push_back(be->run_vyk_state);
    be->set_device_connection(a_connection());
    be->navigate_forward();
    shown.push_back(be->run_vyk_state);
    // The configuration step needs no extra input here, so a plain forward reaches microphone
    // selection.
    be->navigate_forward();
    shown.push_back(be->run_vyk_state);
    be->set_microphone(a_microphone());
    be->navigate_forward();
    shown.push_back(be->run_vyk_state);

    EXPECT_EQ(shown, (std::vector<S>{S::DISCOVERY, S::CONNECTING, S::CONFIGURATION, S::MICROPHONE_SELECTION,
                                     S::MEASUREMENT}));
    // The walk followed the normal route, so the app stays in RUN_VYK and no detour is left open.
    EXPECT_EQ(be->current_state, A::RUN_VYK);
    EXPECT_FALSE(be->in_detour);
}

// One redirect scenario: progress gives make_project one value per profile, the three flags say
// which prerequisites exist, requested goes to set_current_run_vyk_state and shown is the step
// expected afterwards.
struct step_case {
    const char* name;
    std::vector<int> progress;
    bool context;
    bool connection;
    bool microphone;
    S requested;
    S shown;
};

// Lets gtest print a failing case by its name instead of dumping the struct.
void PrintTo(const step_case& c, std::ostream* os) { *os << c.name; }

class requested_step : public state_machine, public ::testing::WithParamInterface<step_case> {};

TEST_P(requested_step, shows_the_step_or_the_first_step_of_its_detour) {
    const step_case& c = GetParam();
    // Prerequisites are set before the request because the redirect is decided when the step is
    // requested.
    make_project(*be->open_file, c.progress, c.context);
    if (c.connection) be->set_device_connection(a_connection());
    if (c.microphone) be->set_microphone(a_microphone());

    be->set_current_run_vyk_state(c.requested, nullptr);

    EXPECT_EQ(be->run_vyk_state, c.shown);
    // A fall back from MEASUREMENT_REVIEW to MEASUREMENT must not open a detour; any other
    // difference between requested and shown must.
    EXPECT_EQ(be->in_detour, c.shown != c.requested && c.requested != S::MEASUREMENT_REVIEW);
}

// The first missing prerequisite wins: no context gives DISCOVERY, then no connection gives
// RECONNECTING_TO, then no microphone gives MICROPHONE_SELECTION. REVIEW shows CALCULATING until
// the profiles reach 7, for example {7,6} calculates while {7,7} reviews. MEASUREMENT_REVIEW falls
// back to MEASUREMENT at {1,3} but not at {2,3}. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    next_state, requested_step,
    ::testing::Values(
        step_case{"new_project_measurement_discovers", {}, false, false, false, S::MEASUREMENT, S::DISCOVERY},
        step_case{"opened_measurement_reconnects", {1}, true, false, false, S::MEASUREMENT, S::RECONNECTING_TO},
        step_case{"measurement_without_microphone", {0}, true, true, false, S::MEASUREMENT,
                  S::MICROPHONE_SELECTION},
        step_case{"measurement_ready", {0}, true, true, true, S::MEASUREMENT, S::MEASUREMENT},
        step_case{"review_of_measurements_at_progress_1", {1, 3}, true, true, true, S::MEASUREMENT_REVIEW,
                  S::MEASUREMENT},
        step_case{"review_of_measurements_at_progress_2", {2, 3}, true, true, true, S::MEASUREMENT_REVIEW,
                  S::MEASUREMENT_REVIEW},
        step_case{"microphone_without_connection", {0}, true, false, false, S::MICROPHONE_SELECTION,
                  S::RECONNECTING_TO},
        step_case{"review_below_7_calculates", {7, 6}, true, false, false, S::REVIEW, S::CALCULATING},
        step_case{"review_at_7", {7, 7}, true, false, false, S::REVIEW, S::REVIEW},
        step_case{"upload_without_connection", {7}, true, false, false, S::UPLOAD, S::RECONNECTING_TO},
        step_case{"upload_connected", {7}, true, true, false, S::UPLOAD, S::UPLOAD},
        step_case{"phase_adjust_without_connection", {7}, true, false, true, S::PHASE_ADJUST, S::RECONNECTING_TO},
        step_case{"phase_adjust_without_microphone", {7}, true, true, false, S::PHASE_ADJUST,
                  S::MICROPHONE_SELECTION},
        step_case{"phase_adjust_ready", {7}, true, true, true, S::PHASE_ADJUST, S::PHASE_ADJUST},
        step_case{"other_steps_unchanged", {2}, true, false, false, S::SPEAKER_PROFILES, S::SPEAKER_PROFILES}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs for the steps that need a connected device: UPLOAD and PHASE_ADJUST.
class device_step : public state_machine, public ::testing::WithParamInterface<S> {};

TEST_P(device_step, without_connection_goes_via_reconnecting_and_comes_back) {
    make_project(*be->open_file, {7}, true);
    // A finished project that already has a microphone leaves the connection as the only gap, so
    // the redirect must be RECONNECTING_TO.
    be->set_microphone(a_microphone());

    be->set_current_run_vyk_state(GetParam(), nullptr);
    ASSERT_EQ(be->run_vyk_state, S::RECONNECTING_TO);
    // The detour uses the same device path as a new project: a chosen device leads to CONNECTING,
    // and a connection then ends the detour on the requested step.
    be->selected_device = a_device();
    be->navigate_forward();
    ASSERT_EQ(be->run_vyk_state, S::CONNECTING);
    be->set_device_connection(a_connection());
    be->navigate_forward();
    EXPECT_EQ(be->run_vyk_state, GetParam());
    EXPECT_FALSE(be->in_detour);
}

TEST_P(device_step, back_from_reconnecting_returns_to_review) {
    make_project(*be->open_file, {7}, true);

    be->set_current_run_vyk_state(GetParam(), nullptr);
    ASSERT_EQ(be->run_vyk_state, S::RECONNECTING_TO);
    // Backing out of the detour lands on REVIEW rather than the requested step, and closes the
    // detour.
    be->navigate_back();

    EXPECT_EQ(be->run_vyk_state, S::REVIEW);
    EXPECT_EQ(be->current_state, A::RUN_VYK);
    EXPECT_FALSE(be->in_detour);
}

INSTANTIATE_TEST_SUITE_P(next_state, device_step, ::testing::Values(S::UPLOAD, S::PHASE_ADJUST));

TEST_F(state_machine, microphone_back_to_configuration_is_never_redirected) {
    // A detour toward the measurement without a connection would send any
    // other request back to its start.
    be->new_file_clicked();
    // The detour fields are set directly to stand for a detour toward MEASUREMENT whose only
    // pending step is microphone selection.
    be->in_detour = true;
    be->detour_pending = {S::MICROPHONE_SELECTION};
    be->detour_target = S::MEASUREMENT;
    be->run_vyk_state = S::MICROPHONE_SELECTION;

    // Going back from the microphone to configuration must be honored even though the detour
    // target and the missing connection would redirect any other request.
    be->set_current_run_vyk_state(S::CONFIGURATION, nullptr);

    EXPECT_EQ(be->run_vyk_state, S::CONFIGURATION);
}

TEST_F(state_machine, calculating_returns_to_review_or_calculates_again) {
    // One profile at 6 makes REVIEW redirect to CALCULATING.
    make_project(*be->open_file, {6}, true);
    be->set_current_run_vyk_state(S::REVIEW, nullptr);
    ASSERT_EQ(be->run_vyk_state, S::CALCULATING);

    // Forward checks the progress again; while the profile is not done, it stays on CALCULATING.
    be->navigate_forward();
    EXPECT_EQ(be->run_vyk_state, S::CALCULATING);

    // Marking the profile done is what lets the next forward reach REVIEW.
    be->open_file->profile_progress.at(p1()) = vyk::progress_t::done;
    be->navigate_forward();
    EXPECT_EQ(be->run_vyk_state, S::REVIEW);
}

// While launch is busy, an app state change, a step change and leave_current_screen_then are all
// dropped: no completion runs and the empty log shows that no screen was even asked to leave.
TEST_F(state_machine, busy_screen_drops_the_change_with_its_completion) {
    recording_screen launch(*be, A::LAUNCH, "launch", log);
    recording_screen wizard(*be, S::REVIEW, "review", log);
    be->set_current_state(A::LAUNCH, {});
    launch.make_busy(true);
    // Cleared so that the earlier activation of launch is not counted.
    log.clear();
    bool done = false;

    be->set_current_state(A::QUICK_MEASURE, [&]() { done = true; });
    be->set_current_run_vyk_state(S::REVIEW, nullptr);
    be->leave_current_screen_then([&]() { done = true; });

    EXPECT_FALSE(done);
    EXPECT_EQ(be->current_state, A::LAUNCH);
    EXPECT_EQ(be->current_screen, &launch);
    EXPECT_TRUE(log.empty());
}

TEST_F(state_machine, screen_that_defers_gets_the_switch_later) {
    recording_screen launch(*be, A::LAUNCH, "launch", log);
    recording_screen quick(*be, A::QUICK_MEASURE, "quick", log);
    be->set_current_state(A::LAUNCH, {});
    // A deferring screen answers request_leave by storing a callback in deferred instead of
    // agreeing to leave.
    launch.defer = true;
    log.clear();
    bool done = false;

    be->set_current_state(A::QUICK_MEASURE, [&]() { done = true; });
    EXPECT_EQ(log, std::vector<std::string>{"request_leave launch"});
    EXPECT_EQ(be->current_state, A::LAUNCH);
    EXPECT_FALSE(done);

    launch.defer = false;
    ASSERT_TRUE(launch.deferred);
    // Calling the stored callback retries the leave: launch is asked again, now agrees, and is
    // deactivated before quick is activated and the completion runs.
    launch.deferred();

    EXPECT_TRUE(done);
    EXPECT_EQ(be->current_state, A::QUICK_MEASURE);
    EXPECT_EQ(log, (std::vector<std::string>{"request_leave launch", "request_leave launch", "deactivate launch",
                                             "activate quick"}));
}

TEST_F(state_machine, closing_is_final_but_wizard_steps_still_update) {
    recording_screen launch(*be, A::LAUNCH, "launch", log);
    be->set_current_state(A::LAUNCH, {});
    // The spies start after LAUNCH, so a count of zero means even the switch to CLOSING emits no
    // current_state_changed.
    QSignalSpy state_changes(be.get(), &back_end_base::current_state_changed);
    QSignalSpy header_changes(be.get(), &back_end_base::header_changed);

    be->set_current_state(A::CLOSING, {});
    be->set_current_state(A::LAUNCH, {});
    make_project(*be->open_file, {2}, true);
    be->set_current_run_vyk_state(S::SPEAKER_PROFILES, nullptr);

    EXPECT_EQ(be->current_state, A::CLOSING);
    EXPECT_EQ(state_changes.count(), 0);
    EXPECT_EQ(be->run_vyk_state, S::SPEAKER_PROFILES);
    // The step request after CLOSING still takes effect and emits header_changed once.
    EXPECT_EQ(header_changes.count(), 1);
}

TEST_F(state_machine, state_change_is_announced_also_when_the_state_stays) {
    recording_screen launch(*be, A::LAUNCH, "launch", log);
    QSignalSpy state_changes(be.get(), &back_end_base::current_state_changed);
    QSignalSpy step_changes(be.get(), &back_end_base::current_run_vyk_state_changed);

    be->set_current_state(A::LAUNCH, {});
    be->set_current_state(A::LAUNCH, {});
    make_project(*be->open_file, {2}, true);
    be->set_current_run_vyk_state(S::SPEAKER_PROFILES, nullptr);
    be->set_current_run_vyk_state(S::SPEAKER_PROFILES, nullptr);

    // Both identical LAUNCH requests count, and the second one leaves and re-activates the screen,
    // as the log shows; the step signal fires only once because the repeated SPEAKER_PROFILES
    // request is no change.
    EXPECT_EQ(state_changes.count(), 4);
    EXPECT_EQ(step_changes.count(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"activate launch", "request_leave launch", "deactivate launch",
                                             "activate launch", "request_leave launch", "deactivate launch"}));
}

TEST_F(state_machine, free_memory_is_released_once_the_screens_have_settled) {
    recording_screen launch(*be, A::LAUNCH, "launch", log);
    int releases = 0;
    // A counter replaces the release hook and a short delay is set, so the timing can be observed
    // within the test.
    be->release_free_memory = [&releases] { ++releases; };
    be->memory_release_delay = std::chrono::milliseconds(20);

    be->set_current_state(A::LAUNCH, {});
    make_project(*be->open_file, {2}, true);
    be->set_current_run_vyk_state(S::SPEAKER_PROFILES, nullptr);
    be->set_current_run_vyk_state(S::SPEAKER_ENABLES, nullptr);
    EXPECT_EQ(releases, 0);  // not while the screens are changing
    // Two step changes in quick succession give a single release once the delay passes; the extra
    // wait shows that no second release was queued.
    EXPECT_TRUE(within_time([&releases] { return releases > 0; }));
    QTest::qWait(100);
    EXPECT_EQ(releases, 1);

    // A later step change starts a new wait and a second release.
    be->set_current_run_vyk_state(S::LEVELS, nullptr);
    EXPECT_TRUE(within_time([&releases] { return releases > 1; }));
    EXPECT_EQ(releases, 2);
}

TEST_F(state_machine, free_memory_is_released_after_a_report) {
    int releases = 0;
    be->release_free_memory = [&releases] { ++releases; };
    be->memory_release_delay = std::chrono::milliseconds(20);
    // The busy flag of the PDF export window triggers the release here; no screen change is
    // involved.
    qwindow_export_pdf& export_window = *be->get_window_controller()->window_export_pdf();

    export_window.set_busy(true);
    QTest::qWait(100);
    EXPECT_EQ(releases, 0);  // not while writing
    export_window.set_busy(false);
    EXPECT_TRUE(within_time([&releases] { return releases > 0; }));
    EXPECT_EQ(releases, 1);
}

// A data terminal state change gets past the busy launch screen: the app state, the current screen
// and the tool signal all change at once.
TEST_F(state_machine, tool_state_changes_while_the_screen_is_busy) {
    recording_screen launch(*be, A::LAUNCH, "launch", log);
    recording_screen terminal(*be, DATA_TERMINAL_STATE::DATA_TERMINAL, "terminal", log);
    be->set_current_state(A::LAUNCH, {});
    launch.make_busy(true);
    QSignalSpy tool_changes(be.get(), &back_end_base::current_data_terminal_state_changed);

    be->set_current_data_terminal_state(DATA_TERMINAL_STATE::DATA_TERMINAL);

    EXPECT_EQ(be->current_state, A::DATA_TERMINAL);
    EXPECT_EQ(be->current_screen, &terminal);
    EXPECT_EQ(tool_changes.count(), 1);
}

TEST_F(state_machine, forward_at_levels_visits_each_profile_once_then_targets) {
    make_project(*be->open_file, {7, 7, 7}, true);
    // With three profiles at 7 and p2 current, forward visits LEVELS for p1, p2 and p3 in list
    // order, beginning at the first profile rather than the current one, then moves to TARGETS
    // with p1.
    be->set_current_run_vyk_state(S::SPEAKER_ENABLES, p2());

    std::vector<std::pair<S, const vyk::speaker_profile*>> visited;
    for (int i = 0; i < 4; ++i) {
        be->navigate_forward();
        visited.emplace_back(be->run_vyk_state, be->open_file->current_profile);
    }

    EXPECT_EQ(visited, (std::vector<std::pair<S, const vyk::speaker_profile*>>{
                           {S::LEVELS, p1()}, {S::LEVELS, p2()}, {S::LEVELS, p3()}, {S::TARGETS, p1()}}));
}

TEST_F(state_machine, forward_without_the_profile_or_without_profiles_stays_on_the_step) {
    make_project(*be->open_file, {4}, true);
    be->set_current_run_vyk_state(S::MEASUREMENT_REVIEW, nullptr);
    // p3 has no entry in the one-profile progress list, so forward has no next profile to pick and
    // stays on the step; the LEVELS check does the same with an empty list.
    be->open_file->current_profile = p3();  // not in the progress list

    be->navigate_forward();
    EXPECT_EQ(be->run_vyk_state, S::MEASUREMENT_REVIEW);

    be->set_current_run_vyk_state(S::LEVELS, nullptr);
    be->open_file->profile_progress = {};
    be->navigate_forward();
    EXPECT_EQ(be->run_vyk_state, S::LEVELS);
}

// progress feeds make_project; written says whether both step changes should produce a copy.
struct auto_save_case {
    const char* name;
    std::vector<int> progress;
    bool written;
};

void PrintTo(const auto_save_case& c, std::ostream* os) { *os << c.name; }

class auto_save : public state_machine, public ::testing::WithParamInterface<auto_save_case> {};

// A copy is written on each of the two step changes only when every profile's progress is at least
// 1; an empty project or one profile at 0 writes nothing.
TEST_P(auto_save, is_written_only_when_every_profile_reached_measurement) {
    make_project(*be->open_file, GetParam().progress, true);
    std::vector<std::size_t> written;  // the number of profiles of each copy
    // The replacement writer records only the profile count of each copy, so two entries equal to
    // the project size show two full copies.
    be->auto_save_writer = [&](const vyk::persisted_file& copy) { written.push_back(copy.profile_progress.size()); };

    be->set_current_run_vyk_state(S::SPEAKER_PROFILES, nullptr);
    be->set_current_run_vyk_state(S::SPEAKER_ENABLES, nullptr);

    EXPECT_EQ(written, GetParam().written ? std::vector<std::size_t>(2, GetParam().progress.size())
                                          : std::vector<std::size_t>{});
}

INSTANTIATE_TEST_SUITE_P(step_change, auto_save,
                         ::testing::Values(auto_save_case{"no_profiles", {}, false},
                                           auto_save_case{"one_profile_at_0", {3, 0}, false},
                                           auto_save_case{"all_at_least_1", {1, 5}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vyk3_qml_cpp::testing
