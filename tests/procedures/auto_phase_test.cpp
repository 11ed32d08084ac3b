/*
 * Tests the auto phase calibration procedure against a demo processor reached through a scripted
 * link, with callbacks that record what each run delivered. A shared `script` ties the fake side
 * together: the scripted phase manager stores the phase of each trial as its start commands are
 * built, and the scripted recorder scores that phase into a flat response and logs the level of
 * each take. Fixtures connect through a connection holder, mark a correction as uploaded and give
 * the project a measurement context. Each test starts a run, waits with `happens_in_time`, then
 * destroys the procedure and drains the dispatcher before asserting. The cases cover the coarse
 * search result, Pause and Cancel at each moment, runs with nothing to adjust, and the q4
 * profile's own commands with their sleeps stripped.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/capture.h"
#include "device/commands/command_generators.h"
#include "device/commands/command_kinds.h"
#include "device/context_fixture.h"
#include "device/profile_fixture.h"
#include "discovery/connection_holder.h"
#include "file_management/project_record.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "pals/log_helper.h"
#include "procedures/auto_phase_calibrator.h"
#include "bounded_wait.h"
#include "procedures/demo_link.h"
#include "procedures/measuring_suite.h"
#include "procedures/moment_table.h"
#include "procedures/test_support.h"
#include "profiles/q4/q4.h"
#include "profiles/q4/q4_measurement_context.h"
#include "transport/demo/device_shim_kvrc11b.h"
#include "transport/demo/shim_connection.h"

using vyk::auto_phase_calibrator_proc;
using vyk::testing::happens_in_time;
namespace speakers = vyk::speakers;
namespace sp = vyk::speaker_profiles;
namespace sc = vyk::speaker_combinations;

namespace {

using phase_err = auto_phase_calibrator_proc::err_t;
using result_table = auto_phase_calibrator_proc::result_table;

// What the scripted device side and the scripted recorder share with a test.
struct script {
    // Names recorded by mark commands when their replies arrive, so the list shows only commands
    // that actually reached the demo device, in that order.
    vyk::testing::event_log events;
    // Guards `phase`, `started` and `levels`: the manager and recorder write them from inside the
    // procedure while the test reads them.
    std::mutex mutex;
    double phase = 0.0;  // of the last trial whose start commands were built
    // Every phase whose start commands were built, in build order and with repeats, so a
    // re-captured phase shows up twice.
    std::vector<double> started;
    // The `level_db` of each delivered take, in order; held takes add nothing.
    std::vector<double> levels;
    // The response level in dB of a take at a phase: a flat response scores
    // exactly its level.
    std::function<double(double)> score = [](double) { return 70.0; };
    // While set, takes never complete.
    std::atomic<bool> hold{false};
    // Set when the recorder answers `not_yet` because of `hold`; tests wait on it to know a take
    // is in progress.
    std::atomic<bool> polled_while_held{false};
    // True from the recorder's constructor to its destructor, so a test can tell when the
    // procedure has released it.
    std::atomic<bool> recorder_alive{false};

    // Called for every start trial but never for a stop, so `current_phase()` always names the
    // last sweep that was set up.
    void trial_built(double p) {
        std::lock_guard lock(mutex);
        phase = p;
        started.push_back(p);
    }
    double current_phase() {
        std::lock_guard lock(mutex);
        return phase;
    }
    std::vector<double> started_phases() {
        std::lock_guard lock(mutex);
        return started;
    }
};

// A query of the demo device that records `event` when its reply arrives, so
// that a test sees which commands really ran.
std::unique_ptr<vyk::command> mark_command(script& s, std::string event) {
    // A pure query of Z1SMD whose callback captures the script by reference: the script must
    // outlive every generator that holds one.
    return std::make_unique<vyk::callback_command>(vyk::pure_query, 0, "mark " + event, "Z1SMD",
                                                   [&s, event] {
                                                       s.events.add(event);
                                                       return vyk::command::VGR::verified;
                                                   });
}

// Builds one setter per pair, in the given order, and adds the mark last when `s` is given; with
// no script nothing is recorded, as in `demo_device::set`.
std::unique_ptr<vyk::command_generator> marking_setters(std::vector<std::pair<std::string, std::string>> values,
                                                        script* s = nullptr, std::string event = {}) {
    auto g = std::make_unique<vyk::basic_pcommand_generator>();
    for (const auto& [mnemonic, value] : values) g->add_copy(vyk::basic_command(0, "set " + mnemonic, mnemonic, value));
    if (s != nullptr) g->add(mark_command(*s, std::move(event)));
    return g;
}

// Each take either stays pending while `hold` is set or is delivered at once as a flat curve whose
// level is the score of the current phase.
class phase_score_recorder final : public vyk::audio_recorder {
public:
    explicit phase_score_recorder(script& s) : s_(s) { s_.recorder_alive = true; }
    ~phase_score_recorder() override { s_.recorder_alive = false; }

    bool start() override { return true; }
    void stop() override {}
    std::pair<double, double> mic_eq_range() override { return {15.0, 20000.0}; }
    // While held, it reports `not_yet` without calling `take_complete`. Otherwise it calls
    // `take_complete` first, then builds the flat curve from `score(current_phase())` and logs the
    // level under the mutex. With the default score every take is flat at 70 dB.
    std::int32_t poll_for_fr(vyk::CCurve& response, const vyk::speaker*, double level_db,
                             const std::function<void()>& take_complete, double*) override {
        if (s_.hold) {
            s_.polled_while_held = true;
            return vyk::recorder_result::not_yet;
        }
        take_complete();
        response = vyk::CCurve::flat_log_grid(300, 24000.0, s_.score(s_.current_phase()));
        std::lock_guard lock(s_.mutex);
        s_.levels.push_back(level_db);
        return vyk::recorder_result::delivered;
    }
    bool is_fake() override { return true; }

private:
    script& s_;
};

// Hands the procedure whatever `plan` a test set up, and builds start and stop commands whose
// marks show which trials really ran.
class scripted_phase_manager final : public vyk::auto_phase_manager {
public:
    explicit scripted_phase_manager(script& s) : s_(s) {}

    std::vector<vyk::auto_phase::alignment_step> measurements(
        const vyk::measurement_context&,
        const vyk::dictionary<const vyk::speaker_profile*, vyk::customization_info>&) const override {
        // A pause that a step lets through (none should).
        if (pause_escapes) throw vyk::progress_token::paused{};
        return plan;
    }
    std::unique_ptr<vyk::command_generator> measurement_commands(
        const vyk::auto_phase::measurement& trial) const override {
        // A trial with no subwoofer is the stop: it clears Z1SMD, records "stop" and leaves
        // `started` unchanged.
        if (trial.subwoofer == speakers::none()) return marking_setters({{"Z1SMD", "0"}}, &s_, "stop");
        // Stored when the commands are built, before they run, so the next take the recorder
        // delivers is scored at this phase.
        s_.trial_built(trial.phase);
        // fmt prints a whole double without a fraction, so phase 0.0 gives BMSP11 "0" and the
        // event "start 0", the strings the tests compare against.
        return marking_setters({{"BMSP11", fmt::format("{}", trial.phase)}, {"Z1SMD", "1"}}, &s_,
                               fmt::format("start {}", trial.phase));
    }
    // Queries Z1VYKVAL and counts any reply other than "0" as uploaded. The parser writes through
    // a reference, so the caller's bool must outlive the execution.
    std::unique_ptr<vyk::command_generator> check_uploaded_commands(const vyk::measurement_context&,
                                                                    bool& uploaded) const override {
        auto g = std::make_unique<vyk::basic_pcommand_generator>();
        g->add(std::make_unique<vyk::command_parser_impl>(
            [&uploaded](std::string_view text) {
                uploaded = text != "0";
                return true;
            },
            0, "uploaded?", "Z1VYKVAL"));
        return g;
    }

    // The steps that `measurements()` returns; each test sets it before starting the run.
    std::vector<vyk::auto_phase::alignment_step> plan;
    // When true, `measurements()` throws `paused` instead of returning the plan.
    bool pause_escapes = false;

private:
    script& s_;
};

// The processor with a phase manager and a recorder that a test scripts.
class scripted_profile final : public vyk::testing::fixture_profile {
public:
    // `phase` points at `manager` until a test sets it to null to model a device without phase
    // adjustment.
    explicit scripted_profile(script& s) : fixture_profile(3, "TVP-E7", "TVP-E7"), s_(s), manager(s) {}

    // As a family that measures one part of the device: without the
    // project's context it would address the wrong one.
    std::unique_ptr<vyk::command_generator> measurement_mode_commands(bool enter, bool,
                                                                      const vyk::measurement_context* context) const override {
        // The suffix lets an expected list of plain "enter"/"leave" catch any call that arrives
        // without the project's context.
        const std::string suffix = context ? "" : " without a context";
        // Entering sets Z1POW and then Z1VYKMEN to 1, and leaving clears Z1VYKMEN; tests query
        // Z1VYKMEN afterwards to check that the mode was left.
        if (enter) return marking_setters({{"Z1POW", "1"}, {"Z1VYKMEN", "1"}}, &s_, "enter" + suffix);
        return marking_setters({{"Z1VYKMEN", "0"}}, &s_, "leave" + suffix);
    }
    std::unique_ptr<vyk::auto_level_manager> make_auto_level_manager(const vyk::measurement_context* context) const override {
        // Without a context there is no level manager.
        if (context == nullptr) return nullptr;
        return std::make_unique<vyk::testing::demo_level_manager>();
    }
    const vyk::auto_phase_manager* get_auto_phase_manager() const override { return phase; }

    script& s_;
    scripted_phase_manager manager;
    const vyk::auto_phase_manager* phase = &manager;
};

// Runs the demo processor over a configuration file of its own.
struct demo_device : vyk::testing::measuring_suite {
    // Removes the previous configuration file first, so every test starts from a fresh demo
    // device. `link` is a raw pointer into a connection that the holder keeps alive.
    void connect(const vyk::target_profile* profile) {
        std::error_code ignored;
        std::filesystem::remove(folder() + "/phase_demo.json", ignored);
        shim = vyk::device_shim::device_shim_kvrc11b::make_shim("phase_demo.json", true, false);
        ASSERT_TRUE(shim);
        auto connection = std::make_shared<vyk::testing::demo_link>(shim, shim->describe(0));
        link = connection.get();
        holder = std::make_shared<vyk::connection_holder>(&dispatcher, vyk::property_container{},
                                                          vyk::connection_helper(connection), profile, true);
    }

    // Uses setters without a mark, so fixture setup never shows up in the script's events.
    void set(const std::string& mnemonic, const std::string& value) {
        std::unique_ptr<vyk::command_generator> g = marking_setters({{mnemonic, value}});
        ASSERT_TRUE(holder->engine.execute_with_retry(g));
    }

    // The engine's last stop commands may record into what the derived
    // fixtures own: it goes first.
    void TearDown() override {
        // The holder goes before the shim it talks to.
        holder.reset();
        shim.reset();
    }

    // Runs a single query, rewinds and reads the reply of that first command as a string. An
    // execution failure is only an EXPECT, so the reply is still read and compared.
    std::string query(const std::string& mnemonic) {
        auto g = std::make_unique<vyk::basic_command_generator>();
        g->add_query(1, "query " + mnemonic, mnemonic);
        std::unique_ptr<vyk::command_generator> owned = std::move(g);
        EXPECT_TRUE(holder->engine.execute_with_retry(owned));
        owned->rewind();
        return std::string(owned->next().result());
    }

    // Receives the callbacks the procedure posts; `posts` counts them and `drain()` runs whatever
    // is still pending.
    vyk::testing::counting_dispatcher dispatcher;
    std::shared_ptr<vyk::device_shim::device_shim_kvrc11b> shim;
    std::shared_ptr<vyk::connection_holder> holder;
    vyk::testing::demo_link* link = nullptr;
    // The project file handed to the procedure; SetUp gives it a measurement context and the q4
    // fixture adds customizations.
    vyk::file project;
};

// What a run delivered, from the dispatcher thread.
struct outcome {
    std::mutex mutex;
    std::vector<phase_err> errors;
    int prompts = 0;
    // One handed-over curve; `first` tells which of the two curve callbacks delivered it.
    struct curve {
        const vyk::speaker* spkr;
        double weighted;
        double phase;
        bool first;
    };
    std::vector<curve> curves;
    std::vector<result_table> results;
    std::atomic<bool> canceled{false};
    std::atomic<bool> paused{false};
    std::atomic<bool> ended{false};

    // Returns a copy taken under the lock, safe to compare while the run goes on.
    std::vector<phase_err> error_list() {
        std::lock_guard lock(mutex);
        return errors;
    }
};

// Scripted profile, correction marked as uploaded on the device, and a level context in the
// project: every precondition for a run holds.
struct auto_phase : demo_device {
    void SetUp() override {
        connect(&profile);
        set("Z1VYKVAL", "1");
        // Without this context the run ends with `no_correction_uploaded`, as the
        // `project_without_measurement_context` case shows.
        project.measurement_metadata.context = std::make_unique<vyk::testing::level_context>();
    }

    // Each procedure gets a fresh recorder bound to `s`, which sets `recorder_alive` while it
    // exists.
    std::unique_ptr<vyk::auto_phase_calibrator_proc_impl> make() {
        return std::make_unique<vyk::auto_phase_calibrator_proc_impl>(holder, std::make_unique<phase_score_recorder>(s),
                                                                      &project);
    }

    // Starts with callbacks that record into `out`; the prompt and every
    // error are answered with `answer` (resume by default).
    void start(vyk::auto_phase_calibrator_proc_impl& proc, outcome& out,
               std::function<void(phase_err)> answer = nullptr) {
        // The default answer resumes after every error, so a run goes on unless a test decides
        // otherwise.
        auto* p = &proc;
        if (!answer) answer = [p](phase_err) { p->resume(); };
        // `curve(true)` and `curve(false)` become the first-curve and next-curve callbacks. Each
        // checks for polar dB data, records under the lock and calls `on_curve` outside it, so a
        // hook that blocks holds no lock.
        auto curve = [&out, this](bool first) {
            return [&out, first, this](const vyk::speaker* spkr, const vyk::CCurve& c, double weighted, double phase) {
                EXPECT_EQ(c.m_cvData.format, vyk::cv_polar_db);
                {
                    std::lock_guard lock(out.mutex);
                    out.curves.push_back({spkr, weighted, phase, first});
                }
                if (on_curve) on_curve(phase);
            };
        };
        // The prompt's copy is dropped when the task leaves.
        auto alive = std::make_shared<int>(0);
        task_alive = alive;
        proc.start_measuring(
            [&out, p, alive] {
                {
                    std::lock_guard lock(out.mutex);
                    ++out.prompts;
                }
                // The prompt is counted and answered with resume at once.
                p->resume();
            },
            curve(true), curve(false),
            [&out, answer](phase_err code) {
                {
                    std::lock_guard lock(out.mutex);
                    out.errors.push_back(code);
                }
                answer(code);
            },
            [&out] { out.paused = true; }, [&out] { out.canceled = true; },
            [&out, this](result_table r) {
                std::lock_guard lock(out.mutex);
                // Read under the lock as the result arrives, recording whether the recorder was
                // already destroyed at that moment.
                recorder_gone_at_result = !s.recorder_alive;
                out.results.push_back(std::move(r));
                out.ended = true;
            });
    }

    // The prompt callback holds the only other owner, so the pointer expires once every copy of
    // that callback has been destroyed.
    bool task_left() const { return task_alive.expired(); }

    script s;
    scripted_profile profile{s};
    std::weak_ptr<int> task_alive;
    // Called with the phase of each curve as it is handed over.
    std::function<void(double)> on_curve;
    bool recorder_gone_at_result = false;
};

// Keeps the sweep events in order and drops the enter, leave and setup marks.
std::vector<std::string> starts_and_stops(const std::vector<std::string>& events) {
    std::vector<std::string> out;
    for (const auto& e : events) {
        if (e.starts_with("start") || e == "stop") out.push_back(e);
    }
    return out;
}

}  // namespace

TEST_F(auto_phase, each_speaker_is_scored_at_the_coarse_phases_and_stored_with_its_best_phase_and_rounded_crossover) {
    // Coarse search only; the fronts sweep together (6 dB lower level), the
    // second plan step sweeps one speaker at the cached level.
    profile.manager.plan = {{sp::profile_1(), {speakers::front_left(), speakers::front_right()}, speakers::subwoofer_1(),
                             20.0, 79.5},
                            {sp::profile_2(), {speakers::front_left()}, speakers::subwoofer_1(), 20.0, 80.4}};
    // 0 scores 70, 60 scores 76, 120 scores 73 and 180 scores 71, so 60 is the best coarse phase.
    // Both crossovers, 79.5 and 80.4, round to 80.
    s.score = [](double phase) { return phase == 60.0 ? 76.0 : phase == 120.0 ? 73.0 : 70.0 + phase / 180.0; };
    auto proc = make();
    outcome out;
    start(*proc, out);
    // Waits for the result, then for the task to let go of its callbacks; the short sleep gives a
    // late second run time to show up.
    happens_in_time([&] { return out.ended || out.canceled; }, "the result");
    happens_in_time([&] { return task_left(); }, "the end of the task");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The recorder is gone: a procedure object measures once.
    start(*proc, out);
    // Destroying the procedure and then draining the dispatcher runs every posted callback before
    // the checks.
    proc.reset();
    dispatcher.drain();

    ASSERT_FALSE(out.canceled);
    EXPECT_TRUE(out.error_list().empty());
    // One prompt and one result show that the second `start_measuring` measured nothing.
    EXPECT_EQ(out.prompts, 1);
    ASSERT_EQ(out.results.size(), 1u);
    const result_table expected{{sp::profile_1(), {{sc::subwoofer_1(), vyk::basic_phase_filter{80, 60.0}}}},
                                {sp::profile_2(), {{sc::subwoofer_1(), vyk::basic_phase_filter{80, 60.0}}}}};
    EXPECT_EQ(out.results[0], expected);
    EXPECT_TRUE(recorder_gone_at_result) << "the recorder is released before the result is posted";

    // Per step: a first sweep that is not scored, the coarse phases, and the
    // best phase once more.
    const std::vector<double> step_phases{0, 0, 60, 120, 180, 60};
    std::vector<double> all = step_phases;
    all.insert(all.end(), step_phases.begin(), step_phases.end());
    EXPECT_EQ(s.started_phases(), all);
    // The first step's six takes are at -12 dB, 6 dB below the single-speaker step's -6.
    EXPECT_EQ(s.levels, (std::vector<double>{-12, -12, -12, -12, -12, -12, -6, -6, -6, -6, -6, -6}));

    // Five curves per step: the unscored first sweep hands over nothing, so the curves are 0, 60,
    // 120, 180 and the best 60.
    ASSERT_EQ(out.curves.size(), 10u);
    for (std::size_t step = 0; step < 2; ++step) {
        const auto* c = &out.curves[step * 5];
        EXPECT_TRUE(c[0].first);
        EXPECT_EQ(c[0].phase, 0.0);
        EXPECT_NEAR(c[0].weighted, 70.0, 1e-9);
        for (int i = 1; i < 5; ++i) EXPECT_FALSE(c[i].first);
        EXPECT_EQ(c[4].phase, 60.0) << "the last curve of a speaker is that of its best phase";
        EXPECT_NEAR(c[4].weighted, 76.0, 1e-9);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(c[i].spkr, speakers::subwoofer_1());
    }

    const auto events = s.events.list();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "enter");
    EXPECT_EQ(events.back(), "leave");
    // Z1SMD "0" on the device means the last sweep was stopped.
    EXPECT_EQ(query("Z1SMD"), "0") << "the last sweep is stopped";
    EXPECT_EQ(query("Z1VYKMEN"), "0");
}

TEST_F(auto_phase, a_pause_during_a_take_stops_the_sweep_and_captures_the_same_phase_again_after_resume) {
    profile.manager.plan = {{sp::profile_1(), {speakers::front_left()}, speakers::subwoofer_1(), 20.0, 80.0}};
    // With takes held, the first capture stays pending until the pause answer releases it.
    s.hold = true;
    auto proc = make();
    auto* p = proc.get();
    outcome out;
    std::vector<std::string> events_at_pause;
    // At the paused report the answer copies the event list and releases `hold` before resuming,
    // so only the retried take gets delivered.
    start(*proc, out, [&, p](phase_err code) {
        if (code == phase_err::paused) {
            events_at_pause = s.events.list();
            s.hold = false;
        }
        p->resume();
    });
    happens_in_time([&] { return s.polled_while_held.load(); }, "the first take");
    p->pause();
    // `out.paused` is part of the wait condition so that a run ending as paused fails the checks
    // below instead of timing out.
    happens_in_time([&] { return out.ended || out.canceled || out.paused; }, "the end of the task");
    proc.reset();
    dispatcher.drain();

    EXPECT_EQ(out.error_list(), std::vector<phase_err>{phase_err::paused});
    EXPECT_FALSE(out.paused) << "a pause inside a capture does not end the task";
    // At the pause the sweep of phase 0 had been started and then stopped.
    EXPECT_EQ(starts_and_stops(events_at_pause), (std::vector<std::string>{"start 0", "stop"}));
    const std::vector<double> phases = s.started_phases();
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases[1], 0.0) << "the interrupted capture is made again from its start commands";
    // Seven starts: the six of one step plus the restart of the interrupted phase 0.
    EXPECT_EQ(phases.size(), 7u);
    EXPECT_EQ(out.results.size(), 1u);
}

namespace {

// Moments of a run at which the user may press Pause or Cancel, each held by
// a gate the test opens: the device's link, the recorder or the callbacks.
enum class moment { before_the_first_command, while_the_device_switches_mode, during_a_sweep, at_the_prompt, while_a_curve_is_handed_over };

using moment_case = vyk::testing::moment_case<moment>;
using vyk::testing::user_action;

// Parameterised on a moment and on the user's action at that moment.
class auto_phase_at_every_moment : public auto_phase, public ::testing::WithParamInterface<moment_case> {};

}  // namespace

TEST_P(auto_phase_at_every_moment, resume_goes_on_to_the_result_and_cancel_ends_without_the_gate_opening) {
    const moment_case& c = GetParam();
    profile.manager.plan = {{sp::profile_1(), {speakers::front_left()}, speakers::subwoofer_1(), 20.0, 80.0}};
    // Holds every command at the link, so the run stops before its first command reaches the
    // device.
    if (c.when == moment::before_the_first_command) link->hold_at([](const std::string&) { return true; });
    if (c.when == moment::while_the_device_switches_mode) {
        // The device switches; its answer is what the engine waits for.
        link->deliver_held = true;
        // Only the Z1VYKMEN1 command is held. The existing comment says the device still switches;
        // the engine is left waiting for its answer.
        link->hold_at([](const std::string& text) { return text.starts_with("Z1VYKMEN1"); });
    }
    // Takes stay pending, so the run stops inside a sweep.
    if (c.when == moment::during_a_sweep) s.hold = true;
    auto proc = make();
    auto* p = proc.get();
    std::atomic<bool> prompted{false};
    std::atomic<bool> in_hand_over{false};
    std::atomic<bool> hand_over_open{false};
    std::atomic<int> paused_reports{0};
    outcome out;
    // Every curve is recorded. At the hand-over moment the first curve, and only that one since
    // `exchange` marks it, blocks until the test opens `hand_over_open`.
    auto curve = [&](const vyk::speaker*, const vyk::CCurve&, double, double phase) {
        {
            std::lock_guard lock(out.mutex);
            out.curves.push_back({speakers::subwoofer_1(), 0.0, phase, false});
        }
        if (c.when != moment::while_a_curve_is_handed_over || in_hand_over.exchange(true)) return;
        while (!hand_over_open) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    proc->start_measuring(
        [&, p] {
            prompted = true;
            // At the prompt moment the test answers the prompt itself, so resume is left out here.
            if (c.when != moment::at_the_prompt) p->resume();
        },
        curve, curve,
        [&, p](phase_err code) {
            {
                std::lock_guard lock(out.mutex);
                out.errors.push_back(code);
            }
            // The user's resume after a pause comes from the test.
            if (code == phase_err::paused) {
                ++paused_reports;
            } else {
                p->resume();
            }
        },
        [&] { out.paused = true; }, [&] { out.canceled = true; },
        [&](result_table r) {
            std::lock_guard lock(out.mutex);
            out.results.push_back(std::move(r));
            out.ended = true;
        });

    // For each moment, the gate's own sign that the run is held there.
    const auto reached = [&] {
        switch (c.when) {
            case moment::before_the_first_command:
            case moment::while_the_device_switches_mode:
                return link->reached();
            case moment::during_a_sweep:
                return s.polled_while_held.load();
            case moment::at_the_prompt:
                return prompted.load();
            case moment::while_a_curve_is_handed_over:
                return in_hand_over.load();
        }
        return false;
    };
    happens_in_time(reached, "the moment");
    // Holding the very first command means no mark can have been recorded yet.
    if (c.when == moment::before_the_first_command) {
        EXPECT_TRUE(s.events.list().empty()) << "nothing has reached the device yet";
    }
    if (c.act != user_action::cancel) {
        p->pause();
        // The hand-over is let go first: its pause shows once the curve is taken.
        if (c.when == moment::while_a_curve_is_handed_over) hand_over_open = true;
        // A pause at the prompt brings no paused report, which the count check below also expects
        // to be zero.
        if (c.when != moment::at_the_prompt) {
            happens_in_time([&] { return paused_reports > 0 || out.paused; }, "the paused report");
        }
        ASSERT_FALSE(out.paused) << "the task waits for the resume instead of ending";
        // Cancel after a pause must end the run without a resume; the hold is released only
        // afterwards, for the teardown.
        if (c.act == user_action::pause_then_cancel) {
            EXPECT_TRUE(p->cancel());
            happens_in_time([&] { return out.ended || out.canceled || out.paused; }, "the end of the run");
            s.hold = false;
            proc.reset();
            dispatcher.drain();
            EXPECT_TRUE(out.canceled) << "the cancel after the pause ends the run";
            EXPECT_TRUE(out.results.empty());
            EXPECT_FALSE(out.paused);
            EXPECT_EQ(query("Z1SMD"), "0") << "no sweep is left playing";
            EXPECT_EQ(query("Z1VYKMEN"), "0") << "measurement mode is left";
            return;
        }
        // Resume, then open every gate: takes stop being held and a held link is opened.
        p->resume();
        s.hold = false;
        if (!link->opened()) link->open();
        happens_in_time([&] { return out.ended || out.canceled || out.paused; }, "the end of the run");
        proc.reset();
        dispatcher.drain();
        EXPECT_TRUE(out.ended) << "resume goes on to the result";
        EXPECT_FALSE(out.canceled);
        EXPECT_FALSE(out.paused);
        ASSERT_EQ(out.results.size(), 1u);
        EXPECT_EQ(out.results[0].size(), 1u);
        // One paused report per run, except at the prompt.
        EXPECT_EQ(paused_reports, c.when == moment::at_the_prompt ? 0 : 1);
        // As many curves as a run without a pause (as the prompt's row, where
        // the pause changes nothing): none taken twice.
        EXPECT_EQ(out.curves.size(), 5u);
    } else {
        // The post count before Cancel lets the test see the canceled callback being posted while
        // every gate stays shut.
        const int posts = dispatcher.posts;
        EXPECT_TRUE(p->cancel());
        // The gate stays shut: the cancel needs no further step of the device,
        // the recorder or the user interface to end the run, whose last act
        // is the post of the canceled callback.
        happens_in_time([&] { return dispatcher.posts > posts; }, "the end of the run");
        EXPECT_FALSE(link->opened());
        // Still set only in the sweep case: the run ended without a take being delivered.
        EXPECT_EQ(s.hold.load(), c.when == moment::during_a_sweep);
        EXPECT_FALSE(hand_over_open.load());
        // Opened only now, so a curve callback still blocked can return before the procedure is
        // destroyed.
        hand_over_open = true;
        proc.reset();
        dispatcher.drain();
        EXPECT_TRUE(out.canceled);
        EXPECT_TRUE(out.results.empty());
        EXPECT_FALSE(out.paused);
        EXPECT_EQ(paused_reports, 0);
        EXPECT_EQ(query("Z1SMD"), "0") << "no sweep is left playing";
        EXPECT_EQ(query("Z1VYKMEN"), "0") << "measurement mode is left";
    }
}

// Each generated case is named after its own `name` field.
INSTANTIATE_TEST_SUITE_P(
    moments, auto_phase_at_every_moment,
    ::testing::ValuesIn(vyk::testing::every_action_at<moment>({
        {moment::before_the_first_command, "before_the_first_command"},
        {moment::while_the_device_switches_mode, "while_the_device_switches_mode"},
        {moment::during_a_sweep, "during_a_sweep"},
        {moment::at_the_prompt, "at_the_prompt"},
        {moment::while_a_curve_is_handed_over, "while_a_curve_is_handed_over"}})),
    [](const ::testing::TestParamInfo<moment_case>& info) { return info.param.name; });

TEST_F(auto_phase, a_cancel_during_a_take_stops_the_sweep_leaves_measurement_mode_and_posts_no_result) {
    // One plan step with the held take; the cancel must come while the capture is pending.
    profile.manager.plan = {{sp::profile_1(), {speakers::front_left()}, speakers::subwoofer_1(), 1.0, 80.0}};
    s.hold = true;
    auto proc = make();
    outcome out;
    start(*proc, out);
    happens_in_time([&] { return s.polled_while_held.load(); }, "the first take");
    EXPECT_TRUE(proc->cancel());
    happens_in_time([&] { return out.canceled.load(); }, "the canceled callback");
    proc.reset();
    dispatcher.drain();

    EXPECT_TRUE(out.results.empty());
    EXPECT_FALSE(s.recorder_alive) << "the recorder is released";
    const auto events = s.events.list();
    // The held sweep of phase 0 was started and stopped, and no other sweep followed.
    EXPECT_EQ(starts_and_stops(events), (std::vector<std::string>{"start 0", "stop"}));
    EXPECT_EQ(events.back(), "leave");
    EXPECT_EQ(query("Z1SMD"), "0");
    EXPECT_EQ(query("Z1VYKMEN"), "0");
}

TEST_F(auto_phase, a_pause_that_a_step_lets_through_ends_as_canceled_in_measurement_mode_left) {
    profile.manager.plan = {{sp::profile_1(), {speakers::front_left()}, speakers::subwoofer_1(), 1.0, 80.0}};
    // `measurements()` throws `paused`, a pause that no step catches.
    profile.manager.pause_escapes = true;
    auto proc = make();
    outcome out;
    start(*proc, out);
    happens_in_time([&] { return out.canceled || out.paused || out.ended; }, "the end of the task");
    proc.reset();
    dispatcher.drain();
    // A paused report would leave the screen with nothing to resume, so the run must end as
    // canceled.
    EXPECT_TRUE(out.canceled) << "the screen would have nothing to resume";
    EXPECT_FALSE(out.paused);
    EXPECT_EQ(query("Z1VYKMEN"), "0");
}

namespace {

// Each case removes one precondition: the project, its context, the phase manager or the uploaded
// correction.
struct nothing_to_adjust_case {
    std::string name;
    bool project;
    bool context;
    bool phase_manager;
    bool uploaded;
    // Measurement mode is entered (and left) before the reason shows.
    bool enters_measurement_mode;

    friend void PrintTo(const nothing_to_adjust_case& c, std::ostream* os) { *os << c.name; }
};

class auto_phase_without_work : public auto_phase, public ::testing::WithParamInterface<nothing_to_adjust_case> {};

}  // namespace

// Every case ends with the single `no_correction_uploaded` error: no prompt, no sweep, no result,
// and the recorder released.
TEST_P(auto_phase_without_work, reports_no_correction_and_ends_after_the_answer_without_prompt_capture_or_result) {
    const auto& c = GetParam();
    profile.manager.plan = {{sp::profile_1(), {speakers::front_left()}, speakers::subwoofer_1(), 20.0, 80.0}};
    if (!c.context) project.measurement_metadata.context.reset();
    if (!c.phase_manager) profile.phase = nullptr;
    // Z1VYKVAL "0" makes the check parser report that nothing is uploaded.
    if (!c.uploaded) set("Z1VYKVAL", "0");
    auto proc = std::make_unique<vyk::auto_phase_calibrator_proc_impl>(
        holder, std::make_unique<phase_score_recorder>(s), c.project ? &project : nullptr);
    outcome out;
    start(*proc, out);
    happens_in_time([&] { return !out.error_list().empty(); }, "the error report");
    happens_in_time([&] { return task_left(); }, "the end of the task");
    proc.reset();
    dispatcher.drain();

    EXPECT_EQ(out.error_list(), std::vector<phase_err>{phase_err::no_correction_uploaded});
    EXPECT_EQ(out.prompts, 0);
    EXPECT_TRUE(out.results.empty());
    EXPECT_TRUE(s.started_phases().empty());
    EXPECT_FALSE(s.recorder_alive);
    const auto events = s.events.list();
    const std::vector<std::string> expected =
        c.enters_measurement_mode ? std::vector<std::string>{"enter", "leave"} : std::vector<std::string>{};
    EXPECT_EQ(events, expected);
}

INSTANTIATE_TEST_SUITE_P(
    cases, auto_phase_without_work,
    ::testing::Values(nothing_to_adjust_case{"no_correction_on_the_device", true, true, true, false, true},
                      nothing_to_adjust_case{"project_without_measurement_context", true, false, true, true, false},
                      nothing_to_adjust_case{"no_project", false, true, true, true, false},
                      nothing_to_adjust_case{"device_without_phase_adjustment", true, true, false, true, false}),
    [](const ::testing::TestParamInfo<nothing_to_adjust_case>& info) { return info.param.name; });

namespace {

// Hands out a generator's commands without its timed waits: the demo device
// needs no time to power on, stabilise or start a sweep.
class without_waits final : public vyk::command_generator {
public:
    // Walks the inner generator once and keeps pointers to each command that is not a
    // `sleep_command`. The inner generator is owned, so the pointers stay valid; later changes to
    // it are not seen.
    explicit without_waits(std::unique_ptr<vyk::command_generator> inner) : inner_(std::move(inner)) {
        inner_->rewind();
        while (inner_->has_next()) {
            vyk::command& c = inner_->next();
            if (dynamic_cast<vyk::sleep_command*>(&c) == nullptr) list_.push_back(&c);
        }
    }
    std::size_t size() const override { return list_.size(); }
    std::size_t position() const override { return position_; }
    bool has_next() const override { return position_ < list_.size(); }
    vyk::command& next() override { return *list_[position_++]; }
    // Rewinds only this list; the inner generator is not touched again after construction.
    void rewind() override { position_ = 0; }

private:
    std::unique_ptr<vyk::command_generator> inner_;
    std::vector<vyk::command*> list_;
    std::size_t position_ = 0;
};

// A null generator passes through as null.
std::unique_ptr<vyk::command_generator> quick(std::unique_ptr<vyk::command_generator> g) {
    return g ? std::make_unique<without_waits>(std::move(g)) : nullptr;
}

// Forwards the plan and the uploaded check unchanged and strips sleeps only from trial commands.
// It keeps a reference, so the inner manager must outlive it.
class quick_phase_manager final : public vyk::auto_phase_manager {
public:
    explicit quick_phase_manager(const vyk::auto_phase_manager& inner) : inner_(inner) {}
    std::vector<vyk::auto_phase::alignment_step> measurements(
        const vyk::measurement_context& context,
        const vyk::dictionary<const vyk::speaker_profile*, vyk::customization_info>& table) const override {
        return inner_.measurements(context, table);
    }
    std::unique_ptr<vyk::command_generator> measurement_commands(
        const vyk::auto_phase::measurement& trial) const override {
        return quick(inner_.measurement_commands(trial));
    }
    std::unique_ptr<vyk::command_generator> check_uploaded_commands(const vyk::measurement_context& context,
                                                                    bool& uploaded) const override {
        return inner_.check_uploaded_commands(context, uploaded);
    }

private:
    const vyk::auto_phase_manager& inner_;
};

// The q4 processor's own commands and managers, without the waits.
class quick_q4_profile final : public vyk::testing::fixture_profile {
public:
    // Wraps the phase manager of the given q4 profile, which must outlive this profile.
    explicit quick_q4_profile(const vyk::target_profile& q4)
        : fixture_profile(3, "TVP-E7", "TVP-E7"), q4_(q4), phase_(*q4.get_auto_phase_manager()) {}

    const vyk::profile_dsp_parameters& dsp_parameters() const override { return q4_.dsp_parameters(); }
    std::unique_ptr<vyk::command_generator> measurement_mode_commands(bool enter, bool correction,
                                                                      const vyk::measurement_context* context) const override {
        // Mode switching uses the q4 commands with their waits removed.
        return quick(q4_.measurement_mode_commands(enter, correction, context));
    }
    std::unique_ptr<vyk::auto_level_manager> make_auto_level_manager(const vyk::measurement_context* context) const override {
        return q4_.make_auto_level_manager(context);
    }
    const vyk::auto_phase_manager* get_auto_phase_manager() const override { return &phase_; }

private:
    const vyk::target_profile& q4_;
    quick_phase_manager phase_;
};

// Searches the q4 profiles for model code TVP-E7 and casts it with a reference `dynamic_cast`,
// which throws `bad_cast` on a mismatch; it throws `logic_error` if no profile has that code.
const vyk::kvr_q4_base& tvp_e7() {
    for (const auto* p : vyk::q4_profiles()) {
        if (p->model_code() == "TVP-E7") return dynamic_cast<const vyk::kvr_q4_base&>(*p);
    }
    throw std::logic_error("no TVP-E7 profile");
}

struct auto_phase_q4_demo : demo_device {
    void SetUp() override {
        connect(&profile);
        set("Z1VYKVAL", "1");
        auto context = std::make_unique<vyk::q4_priv::kvr_q4_measurement_context>(tvp_e7().model_type());
        // A -6 dB chirp offset, which the final Z1VYKCLO check depends on.
        context->set_chirp_level_offset(-6.0);
        project.measurement_metadata.context = std::move(context);
        vyk::customization_info info;
        // Both the fronts and subwoofer 1 get fx 80 under profile 1, and the resulting filter must
        // keep 80.
        info.speaker_combination_infos.insert_or_assign(sc::fronts(), {.fx = 80});
        info.subwoofer_combination_infos.insert_or_assign(sc::subwoofer_1(), {.fx = 80});
        project.target_customizations_map.insert_or_assign(sp::profile_1(), info);
    }

    quick_q4_profile profile{tvp_e7()};
};

}  // namespace

TEST_F(auto_phase_q4_demo, the_subwoofer_is_aligned_with_the_fronts_and_the_device_is_left_as_before) {
    auto microphone = std::make_shared<vyk::microphone_handle>();
    microphone->descriptor.kind = vyk::demo_microphone_kind;
    // Runs with a demo microphone handle instead of the scripted recorder, so the scores come from
    // the procedure's own capture path.
    auto proc = std::make_unique<vyk::auto_phase_calibrator_proc_impl>(holder, microphone, &project);
    auto* p = proc.get();
    std::mutex mutex;
    std::vector<phase_err> errors;
    std::vector<double> phases;
    std::vector<result_table> results;
    std::atomic<bool> ended{false};
    std::atomic<bool> canceled{false};
    auto curve = [&](const vyk::speaker* spkr, const vyk::CCurve&, double, double phase) {
        EXPECT_EQ(spkr, speakers::subwoofer_1());
        std::lock_guard lock(mutex);
        phases.push_back(phase);
    };
    proc->start_measuring(
        [p] { p->resume(); }, curve, curve,
        [&, p](phase_err code) {
            {
                std::lock_guard lock(mutex);
                errors.push_back(code);
            }
            p->resume();
        },
        [&] { canceled = true; }, [&] { canceled = true; },
        [&](result_table r) {
            std::lock_guard lock(mutex);
            results.push_back(std::move(r));
            ended = true;
        });
    happens_in_time([&] { return ended || canceled; }, "the result");
    proc.reset();
    dispatcher.drain();

    ASSERT_TRUE(ended);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(results[0].size(), 1u);
    const auto* filters = results[0].find(sp::profile_1());
    ASSERT_NE(filters, nullptr);
    const auto* filter = filters->find(sc::subwoofer_1());
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->freq, 80u);
    EXPECT_GE(filter->phase, 0.0);
    EXPECT_LE(filter->phase, 180.0);
    // The coarse phases, at least three at 15 degrees and two at 5, then the
    // best phase once more.
    ASSERT_GE(phases.size(), 10u);
    EXPECT_EQ(std::vector<double>(phases.begin(), phases.begin() + 4), (std::vector<double>{0, 60, 120, 180}));
    // Every phase lies on the 5-degree grid.
    for (const double phase : phases) EXPECT_EQ(std::fmod(phase, 5.0), 0.0) << phase;
    EXPECT_EQ(phases.back(), filter->phase);
    EXPECT_EQ(query("Z1VYKCRP"), "00000000") << "the sweep is stopped";
    EXPECT_EQ(query("CTRL0"), "0") << "measurement mode is left";
    // The processor takes the level: the offset, 6 dB lower for the two fronts
    // together, on its reference of -31.5 dB.
    EXPECT_EQ(query("Z1VYKCLO"), "-43.5");
}
