/*
 * Drives a full measurement on a demo device through a processor profile and checks how each run
 * ends. A fixture puts a demo link over a device shim into a connection holder, gives it a profile
 * that supplies the measurement-mode and sweep commands, and builds the measurement process for
 * three speakers at one position. Each test hands the process callbacks that record prompts,
 * errors, curves and distances under a shared mutex and resume the run. It then waits for done or
 * canceled and queries the device for its mode and sweep level. The parameterized test holds the
 * run at one moment, either at a link gate matched on command text or inside a callback, and there
 * cancels, or pauses and then resumes or cancels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/capture.h"
#include "device/commands/command_generators.h"
#include "device/context_fixture.h"
#include "device/profile_fixture.h"
#include "discovery/connection_holder.h"
#include "file_management/project_record.h"
#include "model/measurement_position.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "pals/log_helper.h"
#include "bounded_wait.h"
#include "procedures/demo_link.h"
#include "procedures/full_measurement_support.h"
#include "procedures/measuring_suite.h"
#include "procedures/moment_table.h"
#include "procedures/full_measurement_proc_impl.h"
#include "procedures/test_support.h"
#include "transport/demo/device_shim_kvrc11b.h"
#include "transport/demo/shim_connection.h"

using vyk::full_measurement_proc;
using vyk::measurement_info;
using vyk::testing::happens_in_time;
using vyk::testing::measurement_err;
using vyk::testing::setters;
namespace speakers = vyk::speakers;

namespace {

// Commands that note "measurement mode left" when the engine takes the first of them.
class noted_leave final : public vyk::command_generator {
public:
    // Takes ownership of the wrapped commands; the log may be null, and then nothing is noted.
    noted_leave(std::unique_ptr<vyk::command_generator> commands, vyk::testing::event_log* log)
        : commands_(std::move(commands)), log_(log) {}
    // Size, position, has_next and rewind pass straight to the wrapped commands, so the engine
    // sees the same sequence it would without the wrapper.
    std::size_t size() const override { return commands_->size(); }
    std::size_t position() const override { return commands_->position(); }
    bool has_next() const override { return commands_->has_next(); }
    // The note is written before the command at position 0 is handed out, so it marks the engine
    // taking the first command, ahead of its result; a rewind and a second take would note again,
    // which the first test's count of one catches.
    vyk::command& next() override {
        if (commands_->position() == 0 && log_ != nullptr) log_->add("measurement mode left");
        return commands_->next();
    }
    void rewind() override { commands_->rewind(); }

private:
    std::unique_ptr<vyk::command_generator> commands_;
    // Not owned; it points at a test's local log, which must outlive the run.
    vyk::testing::event_log* log_;
};

// The processor's measurement road as a device family would give it:
// measurement mode, a sweep per speaker and the sweep level.
class demo_processor_profile final : public vyk::testing::fixture_profile {
public:
    // measures_distances is set, and the first test expects exactly one distance result per
    // speaker.
    demo_processor_profile() : fixture_profile(3, "TVP-E7", "TVP-E7") {
        parameters.sweep_length = 65536;
        parameters.sweep_rate = 48000;
        parameters.sweep_start_hz = 12.451171875;
        parameters.sweep_end_hz = 23121.826171875;
        parameters.nominal_reference_level = 75.0;
        parameters.measures_distances = true;
    }
    // Entering sets Z1POW and then Z1VYKMEN to 1; leaving sets Z1VYKMEN to 0 through noted_leave,
    // so the shared log gets its note as the device leaves the mode. The second flag is ignored.
    std::unique_ptr<vyk::command_generator> measurement_mode_commands(bool enter, bool,
                                                                      const vyk::measurement_context* context) const override {
        note(context);
        if (enter) return setters({{"Z1POW", "1"}, {"Z1VYKMEN", "1"}});
        return std::make_unique<noted_leave>(setters({{"Z1VYKMEN", "0"}}), leaving);
    }
    // Z1SMD goes to 1 for a real speaker and to 0 for speakers::none(); the cancel tests query
    // Z1SMD for 0 to see that no sweep is left playing.
    std::unique_ptr<vyk::command_generator> sweep_commands(const vyk::measurement_context&, const vyk::speaker* s,
                                                           bool) const override {
        return setters({{"Z1SMD", s == speakers::none() ? "0" : "1"}});
    }
    // Noted as well, so contexts_given holds at least the entry, the leave and the level manager.
    std::unique_ptr<vyk::auto_level_manager> make_auto_level_manager(const vyk::measurement_context* context) const override {
        note(context);
        return std::make_unique<vyk::testing::demo_level_manager>();
    }

    /// Where leaving measurement mode is noted, when set.
    vyk::testing::event_log* leaving = nullptr;

    // Whether each context handed to the two operations above was there.
    std::vector<bool> contexts_given() const {
        // A copy is returned under the lock, since the measurement's side may still append while
        // the test reads.
        std::lock_guard lock(mutex_);
        return contexts_;
    }

private:
    // Records only whether the pointer was null, not which context it was; it is called from const
    // overrides, hence the mutable members below.
    void note(const vyk::measurement_context* context) const {
        std::lock_guard lock(mutex_);
        contexts_.push_back(context != nullptr);
    }
    // Guards contexts_ between the measurement's thread and the test thread that reads it.
    mutable std::mutex mutex_;
    mutable std::vector<bool> contexts_;
};

// The level in dB of a curve in polar dB form over [lo, hi]: the root mean
// square of the magnitudes of the points in the band.
double band_level_db(const vyk::CCurve& c, double lo, double hi) {
    // Worked example: points at 70 and 80 dB give 10^7 + 10^8 = 1.1e8, a mean of 5.5e7, and 10
    // log10 of that, about 77.40 dB, so the louder point dominates.
    double sum = 0.0;
    int points = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double hz = c.m_ivIndex.values[i];
        // Both bounds are inclusive; the index holds each point's frequency in Hz.
        if (hz < lo || hz > hi) continue;
        // 10^(dB/10) turns each level into power, so the mean is taken over power rather than over
        // the dB values.
        sum += std::pow(10.0, c.m_cvData.RealVect[i] / 10.0);
        ++points;
    }
    return 10.0 * std::log10(sum / points);
}

// Each test gets a fresh demo device, connection and profile, so device state such as measurement
// mode does not carry over between tests.
struct full_measurement : vyk::testing::measuring_suite {
    void SetUp() override {
        // Builds the demo device from its JSON description; the ASSERT stops the test at once if
        // it cannot be made.
        shim = vyk::device_shim::device_shim_kvrc11b::make_shim("KVR_c11_demo.json", true, false);
        ASSERT_TRUE(shim);
        // The link wraps the shim's first described device. A raw pointer is kept so tests can
        // hold and open its gates, while the holder owns the connection.
        auto connection = std::make_shared<vyk::testing::demo_link>(shim, shim->describe(0));
        link = connection.get();
        // The holder is given pointers to the fixture's dispatcher and profile. Both are declared
        // before it, so they are destroyed after it.
        holder = std::make_shared<vyk::connection_holder>(&dispatcher, vyk::property_container{},
                                                          vyk::connection_helper(connection), &profile, true);
        // The first test expects this microphone kind to report every distance as zero.
        microphone->descriptor.kind = vyk::demo_microphone_kind;
        const auto* position = vyk::measurement_positions::position(1);
        // Front left, front right and subwoofer, all at position 1, make the plans of three that
        // the first test checks.
        metadata.context = std::make_unique<vyk::testing::level_context>(std::vector<measurement_info>{
            {vyk::speaker_profiles::profile_1(), speakers::front_left(), position},
            {vyk::speaker_profiles::profile_1(), speakers::front_right(), position},
            {vyk::speaker_profiles::profile_1(), speakers::subwoofer(), position}});
    }

    // Sends one query on the holder's engine and returns the device's answer as text, such as "1"
    // or "0.0".
    std::string query(const std::string& mnemonic) {
        auto g = std::make_unique<vyk::basic_command_generator>();
        g->add_query(1, "query " + mnemonic, mnemonic);
        std::unique_ptr<vyk::command_generator> owned = std::move(g);
        EXPECT_TRUE(holder->engine.execute_with_retry(owned));
        // After execution the generator stands past its last command; rewinding makes next()
        // return the query again so its result can be read. A failed execute is reported, but the
        // result is still read.
        owned->rewind();
        return std::string(owned->next().result());
    }

    // Builds a new process on each call over the shared holder and metadata context, with
    // profile_1, no earlier curves and no speaker delays.
    std::unique_ptr<vyk::full_measurement_proc_impl> make() {
        return std::make_unique<vyk::full_measurement_proc_impl>(holder, microphone, *metadata.context, metadata,
                                                                 vyk::speaker_profiles::profile_1(),
                                                                 vyk::dictionary<const vyk::speaker*, vyk::position_curves>{},
                                                                 vyk::speaker_delays{}, true);
    }

    // Counts posts and can record each one into an event log; the tests use it to see what was
    // posted last and whether a cancel posted.
    vyk::testing::counting_dispatcher dispatcher;
    demo_processor_profile profile;
    std::shared_ptr<vyk::device_shim::device_shim_kvrc11b> shim;
    std::shared_ptr<vyk::connection_holder> holder;
    vyk::testing::demo_link* link = nullptr;
    std::shared_ptr<vyk::microphone_handle> microphone = std::make_shared<vyk::microphone_handle>();
    vyk::measurement_metadata metadata;

    // Guards prompts, errors, curves and distances, which callbacks fill on the measurement's side
    // while the test reads them.
    std::mutex mutex;
    std::vector<std::string> prompts;
    std::vector<measurement_err> errors;
    // Curves per speaker; level-check takes and measurement takes are counted alike.
    std::map<const vyk::speaker*, int> curves;
    std::map<const vyk::speaker*, double> distances;
    std::atomic<bool> done{false};
    std::atomic<bool> canceled{false};
    std::vector<full_measurement_proc::frequency_range_t> ranges;
};

}  // namespace

TEST_F(full_measurement, a_demo_measurement_runs_to_done_with_a_curve_per_speaker_and_position) {
    // One log holds both the profile's leave note and each dispatcher post, so their order in it
    // is the order in which they happened.
    vyk::testing::event_log order;
    profile.leaving = &order;
    dispatcher.record_posts = &order;
    auto proc = make();
    // One entry per speaker in the context, both for the measurement and for distances.
    ASSERT_EQ(proc->pending_plan().size(), 3u);
    ASSERT_EQ(proc->distance_plan().size(), 3u);
    auto* p = proc.get();
    full_measurement_proc::callbacks cb;
    // Resumes at once so the run never waits on a user; the recorded names show that the last
    // prompt is for the subwoofer.
    cb.position_prompt = [&, p](measurement_info e, vyk::region_of_room) {
        {
            std::lock_guard lock(mutex);
            prompts.emplace_back(e.spkr->name());
        }
        p->resume();
    };
    cb.error = [&, p](measurement_err code, full_measurement_proc::error_argument arg) {
        {
            std::lock_guard lock(mutex);
            errors.push_back(code);
        }
        // A level error carries a proceed flag; setting it lets the run go past the level error
        // instead of stopping.
        if (auto* level = std::get_if<full_measurement_proc::err_level_argument>(&arg)) *level->proceed = true;
        p->resume();
    };
    cb.done = [&] { done = true; };
    cb.canceled = [&] { canceled = true; };
    cb.frequency_range = [&](full_measurement_proc::frequency_range_t r) { ranges.push_back(r); };
    cb.distance_result = [&](measurement_info e, double ms) {
        std::lock_guard lock(mutex);
        distances[e.spkr] = ms;
    };
    cb.measurement_result = [&](measurement_info e, const vyk::CCurve& c, double sensitivity) {
        std::lock_guard lock(mutex);
        // The curve must come in format 2, the form the sensitivity check below reads.
        EXPECT_EQ(c.m_cvData.format, 2);
        EXPECT_EQ(e.position, vyk::measurement_positions::position(1));
        ++curves[e.spkr];
        // The sensitivity is the curve's level over 30-200 Hz for a
        // subwoofer, 300-3000 Hz for another speaker.
        const bool sub = e.spkr->is_subwoofer();
        EXPECT_NEAR(sensitivity, band_level_db(c, sub ? 30.0 : 300.0, sub ? 200.0 : 3000.0), 1e-9) << e.spkr->name();
    };
    proc->start_measuring(std::move(cb));
    // Waits, bounded in time, for either ending callback; both are checked afterwards, so an
    // unexpected cancel fails the test instead of hanging it.
    happens_in_time([&] { return done || canceled; }, "the end of the measurement");
    dispatcher.drain();
    EXPECT_TRUE(done);
    EXPECT_FALSE(canceled);
    std::lock_guard lock(mutex);
    for (const auto* s : {speakers::front_left(), speakers::front_right(), speakers::subwoofer()}) {
        // The level check's take and the measurement's.
        EXPECT_GE(curves[s], 2) << s->name();
        EXPECT_EQ(distances.count(s), 1u) << s->name();
        EXPECT_EQ(distances[s], 0.0) << "the demo microphone measures no distance";
    }
    EXPECT_EQ(prompts.back(), "Subwoofer");
    // A family that measures one part of the device learns which from it.
    const std::vector<bool> given = profile.contexts_given();
    EXPECT_GE(given.size(), 3u) << "measurement mode in and out, and the level manager";
    EXPECT_EQ(std::count(given.begin(), given.end(), false), 0) << "the measurement context went with each";
    ASSERT_FALSE(ranges.empty());
    // The last reported range starts at 15 Hz, above the profile's sweep start.
    EXPECT_EQ(ranges.back().low, 15.0);
    EXPECT_EQ(query("Z1POW"), "1");
    EXPECT_EQ(query("Z1VYKMEN"), "0") << "measurement mode is left";
    EXPECT_EQ(query("Z1VYKCLO"), "0.0") << "the demo responses need the loudest sweep for a 70 dB target";
    // Done is the last thing posted, and only once the device is out of
    // measurement mode: the screen may use the device as soon as it hears it.
    const auto posts = order.list();
    ASSERT_GE(posts.size(), 2u);
    // Together with the count of one below, this leaves the post of done as the only thing after
    // the leave note; any later post, or a second leave, fails.
    EXPECT_EQ(std::vector<std::string>(posts.end() - 2, posts.end()),
              (std::vector<std::string>{"measurement mode left", "posted"}));
    EXPECT_EQ(std::count(posts.begin(), posts.end(), "measurement mode left"), 1);
}

// The prompt callback never resumes, so the run waits at the first prompt with the device still in
// measurement mode.
TEST_F(full_measurement, a_cancel_at_a_prompt_ends_with_the_canceled_callback_out_of_measurement_mode) {
    auto proc = make();
    auto* p = proc.get();
    std::atomic<bool> prompted{false};
    full_measurement_proc::callbacks cb;
    cb.position_prompt = [&](measurement_info, vyk::region_of_room) { prompted = true; };
    cb.error = [&, p](measurement_err, full_measurement_proc::error_argument) { p->resume(); };
    cb.done = [&] { done = true; };
    cb.canceled = [&] { canceled = true; };
    proc->start_measuring(std::move(cb));
    happens_in_time([&] { return prompted.load(); }, "the first prompt");
    EXPECT_EQ(query("Z1VYKMEN"), "1") << "in measurement mode while prompting";
    // The cancel must take effect without any resume.
    EXPECT_TRUE(proc->cancel());
    happens_in_time([&] { return canceled.load(); }, "the canceled callback");
    // The process is destroyed before the query, so the mode check holds once the process is gone.
    proc.reset();
    EXPECT_FALSE(done);
    EXPECT_EQ(query("Z1VYKMEN"), "0");
}

namespace {

// Moments of a run at which the user may press Pause or Cancel, each held by
// a gate the test opens: the device's link or the callbacks.
enum class measuring_moment {
    // A link gate catches the first command, the mode switch, the two sweep level settings and a
    // sweep start; callbacks catch the prompt and the hand-over between the level check and the
    // measurement loop.
    before_the_first_command,
    while_the_device_switches_mode,
    while_the_starting_sweep_level_is_set,
    while_a_sweep_starts,
    at_a_prompt,
    while_the_final_sweep_level_is_set,
    between_positions
};

using measuring_case = vyk::testing::moment_case<measuring_moment>;
using vyk::testing::user_action;

// Each instance pairs one moment with one user action, and the fixture's setup runs anew for each.
class full_measurement_at_every_moment : public full_measurement, public ::testing::WithParamInterface<measuring_case> {};

}  // namespace

TEST_P(full_measurement_at_every_moment, resume_goes_on_to_done_and_cancel_ends_without_the_gate_opening) {
    const measuring_case& c = GetParam();
    // The predicate matches any text, so the very first command is held; deliver_held is left as
    // the link has it.
    if (c.when == measuring_moment::before_the_first_command) link->hold_at([](const std::string&) { return true; });
    if (c.when == measuring_moment::while_the_device_switches_mode) {
        // The device switches; its answer is what the engine waits for.
        link->deliver_held = true;
        link->hold_at([](const std::string& text) { return text.starts_with("Z1VYKMEN1"); });
    }
    if (c.when == measuring_moment::while_a_sweep_starts) {
        // Holds the first command that starts a sweep for a speaker; Z1SMD0 is not matched.
        link->hold_at([](const std::string& text) { return text.starts_with("Z1SMD1"); });
    }
    // The level check sets the sweep level before its first speaker and
    // again after its last (the subwoofer); the device takes the level, and
    // its answer is what the engine waits for.
    std::atomic<bool> levels_measured{false};
    if (c.when == measuring_moment::while_the_starting_sweep_level_is_set) {
        link->deliver_held = true;
        link->hold_at([](const std::string& text) { return text.starts_with("Z1VYKCLO"); });
    }
    if (c.when == measuring_moment::while_the_final_sweep_level_is_set) {
        link->deliver_held = true;
        // The first Z1VYKCLO passes because levels_measured is still false. The flag turns true at
        // the subwoofer's level-check curve, so the next Z1VYKCLO, sent after the last speaker, is
        // the one held.
        link->hold_at([&](const std::string& text) { return levels_measured && text.starts_with("Z1VYKCLO"); });
    }
    auto proc = make();
    auto* p = proc.get();
    std::atomic<bool> prompted{false};
    std::atomic<bool> distances_posted{false};
    std::atomic<bool> in_hand_over{false};
    std::atomic<bool> hand_over_open{false};
    std::atomic<int> paused_reports{0};
    std::atomic<bool> paused_posted{false};
    full_measurement_proc::callbacks cb;
    cb.position_prompt = [&, p](measurement_info, vyk::region_of_room) {
        // Only the first prompt is left waiting, since exchange returns false just once; later
        // prompts resume as usual.
        if (c.when == measuring_moment::at_a_prompt && !prompted.exchange(true)) return;
        p->resume();
    };
    cb.error = [&, p](measurement_err code, full_measurement_proc::error_argument arg) {
        {
            std::lock_guard lock(mutex);
            errors.push_back(code);
        }
        // The user's resume after a pause comes from the test.
        if (code == measurement_err::paused) {
            // Counted only, which leaves the run waiting for the test's own resume.
            ++paused_reports;
            return;
        }
        if (auto* level = std::get_if<full_measurement_proc::err_level_argument>(&arg)) *level->proceed = true;
        p->resume();
    };
    cb.distance_result = [&](measurement_info, double) { distances_posted = true; };
    cb.measurement_result = [&](measurement_info e, const vyk::CCurve&, double) {
        {
            std::lock_guard lock(mutex);
            ++curves[e.spkr];
        }
        // Set at the subwoofer's curves; its first curve ends the level check and arms the final
        // sweep level gate.
        if (e.spkr == speakers::subwoofer()) levels_measured = true;
        // The first curve of the measurement loop, after the level check's.
        if (c.when != measuring_moment::between_positions || !distances_posted || in_hand_over.exchange(true)) return;
        while (!hand_over_open) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    cb.paused = [&] { paused_posted = true; };
    cb.done = [&] { done = true; };
    cb.canceled = [&] { canceled = true; };
    proc->start_measuring(std::move(cb));

    // Tells when the run is held: link gates report through the link, and the prompt and the
    // hand-over through their flags.
    const auto reached = [&] {
        switch (c.when) {
            case measuring_moment::before_the_first_command:
            case measuring_moment::while_the_device_switches_mode:
            case measuring_moment::while_the_starting_sweep_level_is_set:
            case measuring_moment::while_a_sweep_starts:
            case measuring_moment::while_the_final_sweep_level_is_set:
                return link->reached();
            case measuring_moment::at_a_prompt:
                return prompted.load();
            case measuring_moment::between_positions:
                return in_hand_over.load();
        }
        // Never reached for a listed moment; it keeps every path returning a value.
        return false;
    };
    happens_in_time(reached, "the moment");
    // Any action but cancel begins with a pause at the held moment.
    if (c.act != user_action::cancel) {
        p->pause();
        // The hand-over is let go first: its pause shows once the curve is taken.
        if (c.when == measuring_moment::between_positions) hand_over_open = true;
        // At a prompt no paused error is expected, as the run already waits on the user; at every
        // other moment the pause must be reported before the test goes on.
        if (c.when != measuring_moment::at_a_prompt) {
            // Canceled, done or the paused callback also end the wait, so a wrong ending fails on
            // the checks below instead of timing out.
            happens_in_time([&] { return paused_reports > 0 || canceled || done || paused_posted; }, "the paused report");
        }
        ASSERT_FALSE(canceled) << "the task waits for the resume instead of ending";
        if (c.act == user_action::pause_then_cancel) {
            // The cancel comes while the run is paused and the gate may still be shut.
            EXPECT_TRUE(p->cancel());
            happens_in_time([&] { return done || canceled || paused_posted; }, "the end of the measurement");
            proc.reset();
            dispatcher.drain();
            EXPECT_TRUE(canceled) << "the cancel after the pause ends the run";
            EXPECT_FALSE(done);
            // The paused callback must never be posted; the pause shows only as the paused error.
            EXPECT_FALSE(paused_posted);
            EXPECT_EQ(query("Z1SMD"), "0") << "no sweep is left playing";
            EXPECT_EQ(query("Z1VYKMEN"), "0") << "measurement mode is left";
            return;
        }
        p->resume();
        // Opens the gate only if it is still shut; moments caught in callbacks never shut it.
        if (!link->opened()) link->open();
        happens_in_time([&] { return done || canceled; }, "the end of the measurement");
        proc.reset();
        dispatcher.drain();
        EXPECT_TRUE(done) << "resume goes on to the end";
        EXPECT_FALSE(canceled);
        EXPECT_FALSE(paused_posted);
        // Exactly one paused report, or none at a prompt.
        EXPECT_EQ(paused_reports, c.when == measuring_moment::at_a_prompt ? 0 : 1);
        EXPECT_EQ(query("Z1VYKCLO"), "0.0") << "the sweep level of a run without a pause";
        std::lock_guard lock(mutex);
        // As many curves as a run without a pause (as the prompt's row, where
        // the pause changes nothing): none taken twice. The level check takes
        // Front Left twice, as it sets the sweep level.
        const std::map<const vyk::speaker*, int> uninterrupted{
            {speakers::front_left(), 3}, {speakers::front_right(), 2}, {speakers::subwoofer(), 2}};
        // That is 3 + 2 + 2 = 7 curves in all.
        EXPECT_EQ(curves, uninterrupted);
    } else {
        // The post count before the cancel; a rise shows that the run posted its end.
        const int posts = dispatcher.posts;
        EXPECT_TRUE(p->cancel());
        // The gate stays shut: the cancel needs no further step of the device
        // or the user interface to end the run, whose last act is the post of
        // the canceled callback.
        happens_in_time([&] { return dispatcher.posts > posts; }, "the end of the run");
        // The link gate and the hand-over are both still shut, so the run ended without them.
        EXPECT_FALSE(link->opened());
        EXPECT_FALSE(hand_over_open.load());
        // Opened now so that a callback still waiting in the hand-over loop can return before the
        // process is destroyed.
        hand_over_open = true;
        proc.reset();
        dispatcher.drain();
        EXPECT_TRUE(canceled);
        EXPECT_FALSE(done);
        EXPECT_EQ(paused_reports, 0);
        EXPECT_EQ(query("Z1SMD"), "0") << "no sweep is left playing";
        EXPECT_EQ(query("Z1VYKMEN"), "0") << "measurement mode is left";
    }
}

// Crosses each listed moment with each user action; the name carried by each case becomes the
// test's name.
INSTANTIATE_TEST_SUITE_P(
    moments, full_measurement_at_every_moment,
    ::testing::ValuesIn(vyk::testing::every_action_at<measuring_moment>({
        {measuring_moment::before_the_first_command, "before_the_first_command"},
        {measuring_moment::while_the_device_switches_mode, "while_the_device_switches_mode"},
        {measuring_moment::while_the_starting_sweep_level_is_set, "while_the_starting_sweep_level_is_set"},
        {measuring_moment::while_a_sweep_starts, "while_a_sweep_starts"},
        {measuring_moment::at_a_prompt, "at_a_prompt"},
        {measuring_moment::while_the_final_sweep_level_is_set, "while_the_final_sweep_level_is_set"},
        {measuring_moment::between_positions, "between_positions"}})),
    [](const ::testing::TestParamInfo<measuring_case>& info) { return info.param.name; });
