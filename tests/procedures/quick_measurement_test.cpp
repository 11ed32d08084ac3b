/*
 * Runs the quick measurement procedure end to end against the demo processor shim and a scripted
 * recorder, and checks what it sends, reports and delivers. The fixture's `connect` builds a shim
 * and a recording connection, looks up the device's profile and wraps it in a profile whose
 * preparation only runs the q4 quick context's queries. `make` then builds the procedure over that
 * profile, with callbacks that collect errors, cancels and curves under one mutex. Tests call
 * `prepare`, `start` and then `cancel`, `pause` or `resume`, and wait for each with bounded waits.
 * They judge the outcome by the shared event log, the texts sent and the recorder's counters; an
 * error cancels the procedure unless a test sets `on_error`.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "audio/fake_audio_recorder.h"
#include "device/profile_fixture.h"
#include "device/target_profile_manager.h"
#include "discovery/connection_holder.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "bounded_wait.h"
#include "procedures/quick_measurement_proc_impl.h"
#include "procedures/test_support.h"
#include "profiles/catalog.h"
#include "profiles/q4/q4_model.h"
#include "profiles/q4/q4_quick_measurement_context.h"
#include "transport/dc_exception.h"
#include "transport/demo/device_shim_kvrc11b.h"
#include "transport/demo/shim_connection.h"

// The quick measurement against the demo processor (a q4 TVP-E7), which
// reports that it is on, so the device's own preparation skips the power-on
// and its wait. Its settling wait of 5 s is real: only one test runs the q4
// profile's preparation as it is; the others prepare with the q4 quick
// context's queries alone. The demo recorder answers every poll.

using vyk::quick_measurement_proc;
using vyk::testing::happens_in_time;
namespace speakers = vyk::speakers;
namespace profiles = vyk::speaker_profiles;

namespace {

using quick_err = quick_measurement_proc::err_t;
using strings = std::vector<std::string>;
using vyk::device_shim::device_shim_kvrc11b;

// Keeps every text the engine sends, in the shared event log too, and can
// stand for a device that went away (closed, and refusing to reconnect).
class recording_connection final : public vyk::device_shim::shim_connection {
public:
    // The log is held by reference, so it must outlive the connection; the fixture declares
    // `events` before `connection`, so it is destroyed later.
    recording_connection(std::shared_ptr<device_shim_kvrc11b> shim, vyk::testing::event_log& events)
        : shim_connection(shim, shim->describe(0)), events_(events) {}

    // The text is appended before it is logged and sent, so `sent` still holds it if the send
    // throws.
    std::size_t sendBytes(const char* data, std::size_t length) override {
        {
            // The procedure sends from its own thread while the test reads `sent`, so the stream
            // is only touched under the mutex.
            std::lock_guard lock(mutex_);
            stream_.append(data, length);
        }
        events_.add("sent " + std::string(data, length));
        return shim_connection::sendBytes(data, length);
    }
    // While `refused` is set, the connection reports itself closed whatever the shim says, so the
    // procedure sees a lost device.
    bool is_open() override { return !refused && shim_connection::is_open(); }
    void reconnect(const vyk::mini_pals::discovery_and_connection::device_connection_interruption_hook& hook) override {
        // The lost-device tests expect this refusal to reach the error callback as
        // `connection_lost`.
        if (refused) {
            throw vyk::mini_pals::discovery_and_connection::dc_exception("refused", "reconnect");
        }
        shim_connection::reconnect(hook);
    }
    // Splits the stream after each ';' and keeps the ';'. A trailing part without one is left out:
    // "CTRL00;Z1VYKMEN0;Z1V" gives {"CTRL00;", "Z1VYKMEN0;"}.
    strings sent() const {
        std::lock_guard lock(mutex_);
        strings texts;
        std::size_t from = 0;
        for (std::size_t end; (end = stream_.find(';', from)) != std::string::npos; from = end + 1) {
            texts.push_back(stream_.substr(from, end + 1 - from));
        }
        return texts;
    }

    // Set from the test thread while the procedure's thread reads it, hence atomic.
    std::atomic<bool> refused{false};

private:
    vyk::testing::event_log& events_;
    mutable std::mutex mutex_;
    std::string stream_;
};

// The demo recorder (answering at every poll), with starts and polls that can
// be made to fail, a response of the test's choosing, and what it delivered.
class scripted_recorder final : public vyk::audio_recorder {
public:
    explicit scripted_recorder(vyk::testing::event_log& events) : events_(events) {}

    // A failing start uses up one of `failing_starts` and returns false without touching the demo
    // recorder or `starts`. The fixture's `start` helper waits on `starts`, so only real starts
    // end its wait.
    bool start() override {
        if (failing_starts > 0) {
            --failing_starts;
            events_.add("start failed");
            return false;
        }
        events_.add("start");
        ++starts;
        return demo_.start();
    }
    void stop() override { events_.add("stop"); }
    std::pair<double, double> mic_eq_range() override { return demo_.mic_eq_range(); }
    // Every poll's level offset is kept first, failing polls included, so `offsets()` has one
    // entry per poll counted in `polls`.
    std::int32_t poll_for_fr(vyk::CCurve& response, const vyk::speaker* spkr, double level_db,
                             const std::function<void()>& on_take_complete, double* snr) override {
        ++polls;
        {
            std::lock_guard lock(mutex_);
            offsets_.push_back(level_db);
        }
        // A failing poll writes nothing into `response` and adds nothing to `delivered_`.
        if (failing_polls > 0) {
            --failing_polls;
            events_.add("poll failed");
            return vyk::recorder_result::capture_failed;
        }
        // A canned response replaces the demo recorder's. Only delivered results are kept, so
        // `delivered()` holds the raw responses in the order the procedure got them, before any
        // processing.
        std::lock_guard lock(mutex_);
        std::int32_t result = vyk::recorder_result::delivered;
        if (canned_) {
            response = *canned_;
        } else {
            result = demo_.poll_for_fr(response, spkr, level_db, on_take_complete, snr);
        }
        if (result == vyk::recorder_result::delivered) {
            delivered_.push_back(response);
            events_.add("delivered");
        }
        return result;
    }
    // The recovery test sets `fake` to false to drive the procedure's path for a real recorder.
    bool is_fake() override { return fake; }

    // Passing `std::nullopt` returns polling to the demo recorder's answers.
    void answer_with(std::optional<vyk::CCurve> curve) {
        std::lock_guard lock(mutex_);
        canned_ = std::move(curve);
    }
    std::vector<vyk::CCurve> delivered() const {
        std::lock_guard lock(mutex_);
        return delivered_;
    }
    /// The level offset of every poll, in order.
    std::vector<double> offsets() const {
        std::lock_guard lock(mutex_);
        return offsets_;
    }

    // Each of these counts down by one per failed call, so setting 2 fails the next two starts.
    std::atomic<int> failing_starts{0};
    std::atomic<int> failing_polls{0};
    std::atomic<bool> fake{true};
    // Counts every poll, failing ones included.
    std::atomic<int> polls{0};
    std::atomic<int> starts{0};

private:
    vyk::testing::event_log& events_;
    vyk::fake_audio_recorder demo_{0};
    mutable std::mutex mutex_;
    std::optional<vyk::CCurve> canned_;
    std::vector<vyk::CCurve> delivered_;
    std::vector<double> offsets_;
};

// A quick context that writes what it is asked for into the event log (the
// level offsets only once per choice): each clean-up, sweep and level offset
// with the choice it is for. Its level offset tells the choices apart.
class recording_context final : public vyk::quick_measurement_context {
public:
    // The inner context is owned and answers everything except the level offset.
    recording_context(std::unique_ptr<vyk::quick_measurement_context> inner, vyk::testing::event_log& events)
        : inner_(std::move(inner)), events_(events) {}

    // -1 dB for "Profile 1", -2 dB for "Profile 2" ..., 10 dB lower with the
    // device's correction.
    static double offset_for(bool with_correction, const vyk::speaker_profile* profile) {
        // The last character of the name is read as a digit. For example, "Profile 2" with
        // correction gives -2 - 10 = -12, so every profile name used must end in a digit.
        const std::string_view name = profile->name();
        return -static_cast<double>(name.back() - '0') - (with_correction ? 10.0 : 0.0);
    }
    static std::string choice(bool with_correction, const vyk::speaker_profile* profile, const vyk::speaker* spkr) {
        // For example, `choice(true, Profile 2, nullptr)` gives "with correction, Profile 2"; with
        // a speaker, its name follows after a comma.
        return std::string(with_correction ? "with" : "without") + " correction, " + std::string(profile->name()) +
               (spkr ? ", " + std::string(spkr->name()) : "");
    }

    std::vector<const vyk::speaker_profile*> speaker_profiles() const override { return inner_->speaker_profiles(); }
    bool has_level_offset(const vyk::speaker_profile* profile) const override {
        return inner_->has_level_offset(profile);
    }
    double level_offset(bool with_correction, const vyk::speaker_profile* profile,
                        const vyk::speaker* spkr) const override {
        const std::string event = "level offset " + choice(with_correction, profile, spkr);
        // The check-then-add is not atomic, but it only keeps the log from repeating one choice.
        if (!events_.has(event)) events_.add(event);
        // This returns the made-up offset rather than the inner context's, so the offsets the
        // recorder saw show which choice each poll was for.
        return offset_for(with_correction, profile);
    }
    std::vector<const vyk::speaker*> speakers(const vyk::speaker_profile* profile) const override {
        return inner_->speakers(profile);
    }
    std::unique_ptr<vyk::command_generator> sweep_commands(bool with_correction, const vyk::speaker_profile* profile,
                                                           const vyk::speaker* spkr) const override {
        // Every sweep is logged; the profile test expects the sweep that stops the measurement to
        // appear with the speaker named "None".
        events_.add("sweep " + choice(with_correction, profile, spkr));
        return inner_->sweep_commands(with_correction, profile, spkr);
    }
    std::unique_ptr<vyk::command_generator> prepare_commands(bool correction,
                                                             const vyk::speaker_profile* profile) const override {
        // Not logged; the tests check nothing about this call.
        return inner_->prepare_commands(correction, profile);
    }
    std::unique_ptr<vyk::command_generator> cleanup_commands(bool with_correction,
                                                             const vyk::speaker_profile* profile) const override {
        events_.add("clean-up " + choice(with_correction, profile, nullptr));
        return inner_->cleanup_commands(with_correction, profile);
    }

private:
    std::unique_ptr<vyk::quick_measurement_context> inner_;
    vyk::testing::event_log& events_;
};

// The demo processor's profile with a preparation that only reads what the
// quick measurement needs (the q4 quick context's queries), without entering
// measurement mode and its settling wait.
class quickly_prepared_profile final : public vyk::testing::fixture_profile {
public:
    // The looked-up device profile is held by reference, so it must outlive this profile; the
    // catalog lookup in `connect` provides it.
    explicit quickly_prepared_profile(const vyk::target_profile& device)
        : fixture_profile(device.brand(), std::string(device.model_code()), std::string(device.model_name())),
          device_(device) {}

    const vyk::profile_dsp_parameters& dsp_parameters() const override { return device_.dsp_parameters(); }
    // The context passed in is dropped and null is passed on to the device profile.
    std::unique_ptr<vyk::command_generator> measurement_mode_commands(bool enter, bool switch_correction, const vyk::measurement_context*) const override {
        return device_.measurement_mode_commands(enter, switch_correction, nullptr);
    }
    std::pair<std::unique_ptr<vyk::command_generator>, std::unique_ptr<vyk::quick_measurement_context>>
    pre_quick_measurement_commands() const override {
        if (!supported) {
            // Both parts are null. The unsupported-device test expects the procedure to report
            // `not_supported` for this.
            return {};
        }
        // The 3 matches `q4_profiles_for(3)`, which the first test expects `speaker_profiles` to
        // return after preparation.
        auto context = std::make_unique<vyk::q4_priv::kvr_q4_quick_measurement_context>(3);
        std::vector<std::shared_ptr<vyk::command>> list;
        // The context's queries become the whole preparation, so the device is only read, never
        // switched into measurement mode.
        context->build_queries(list);
        auto generator = std::make_unique<vyk::shared_command_generator>(std::move(list));
        // When set, the context is wrapped so that its calls land in the given log.
        if (recording_events != nullptr) {
            return {std::move(generator), std::make_unique<recording_context>(std::move(context), *recording_events)};
        }
        return {std::move(generator), std::move(context)};
    }

    /// Without: a device that has no quick measurement.
    bool supported = true;
    /// With: what the context is asked for is named here.
    vyk::testing::event_log* recording_events = nullptr;

private:
    const vyk::target_profile& device_;
};

// One call of the curve callback: the processed curve and the level the procedure gave with it.
struct delivered_curve {
    vyk::CCurve curve;
    double level = 0.0;
};

class quick_measurement : public ::testing::Test {
protected:
    // `settings`: the demo processor's configuration over its defaults.
    void connect(const std::string& settings = R"({"Z1POW": "1", "Z1VYKVAL": "1"})") {
        // Every call makes a fresh shim and connection, so each pass of the cleanup test's loop
        // starts with a new device.
        shim = std::make_shared<device_shim_kvrc11b>("", std::istringstream(settings), true, false);
        connection = std::make_shared<recording_connection>(shim, events);
        // The catalog must be installed before the lookup by model name can find the profile.
        vyk::profiles::install_program_catalog();
        device = vyk::target_profile_manager::lookup(shim->model_name());
        ASSERT_NE(device, nullptr);
        quick_profile = std::make_unique<quickly_prepared_profile>(*device);
    }

    // The procedure over `profile` (the quickly prepared one when null).
    void make(const vyk::target_profile* profile = nullptr) {
        // The holder posts through `dispatcher`; a null `profile` selects `quick_profile`, while a
        // non-null one (as in the first test) runs that profile's own preparation.
        holder = std::make_shared<vyk::connection_holder>(&dispatcher, vyk::property_container{},
                                                          vyk::connection_helper(connection),
                                                          profile ? profile : quick_profile.get(), true);
        // The procedure owns the recorder; `recorder` is only a view and is valid only while
        // `proc` lives.
        auto owned = std::make_unique<scripted_recorder>(events);
        recorder = owned.get();
        proc = std::make_unique<vyk::quick_measurement_proc_impl>(
            holder, std::move(owned),
            [this](quick_err code) {
                {
                    // Errors are recorded before the handler runs, so an `on_error` that counts
                    // with `error_list()` sees the current error included.
                    std::lock_guard lock(mutex);
                    errors.push_back(code);
                }
                events.add("error " + std::to_string(static_cast<int>(code)));
                if (on_error) {
                    on_error(code);
                } else {
                    // With no handler set, any error ends the run, so an unexpected error shows up
                    // as a cancel rather than a hang.
                    proc->cancel();
                }
            },
            [this] { ++canceled; },
            [this](const vyk::CCurve& curve, double level) {
                std::lock_guard lock(mutex);
                curves.push_back({curve, level});
            });
    }

    void prepare() {
        // Waiting for either a done or a cancel lets a preparation ended by an error fail at the
        // assertion instead of at the time limit.
        const int before = dones;
        proc->prepare([this] { ++dones; });
        happens_in_time([&] { return dones > before || canceled > 0; }, "the end of the preparation");
        ASSERT_EQ(dones, before + 1);
    }

    // Starts a measurement as the user's Start does, once, and waits until
    // the measurement has started the recorder.
    void start(bool with_correction, const vyk::speaker* spkr,
               const vyk::speaker_profile* profile = profiles::profile_1()) {
        // A start the procedure ignores never starts the recorder, so this wait would then fail on
        // its time limit.
        const int before = recorder->starts;
        proc->start(with_correction, profile, spkr);
        happens_in_time([&] { return recorder->starts > before; }, "the start of the measurement");
    }

    std::size_t curve_count() {
        std::lock_guard lock(mutex);
        return curves.size();
    }
    void wait_for_curves(std::size_t n) {
        happens_in_time([&] { return curve_count() >= n; }, "the responses");
    }
    // Ends a measurement (with `cancel` or `pause`) and waits for its end.
    void stop_measuring(bool pause = false) {
        const int before = canceled;
        if (pause) {
            proc->pause();
        } else {
            proc->cancel();
        }
        happens_in_time([&] { return canceled > before; }, "the end of the measurement");
        // Draining after the cancel delivers callbacks still queued, so the checks that follow see
        // all of them.
        dispatcher.drain();
    }
    std::vector<quick_err> error_list() {
        std::lock_guard lock(mutex);
        return errors;
    }
    std::vector<delivered_curve> curve_list() {
        std::lock_guard lock(mutex);
        return curves;
    }
    // The chirp settings sent, in order.
    strings chirps() const {
        strings found;
        for (const auto& text : connection->sent()) {
            // Texts ending in "?;" are queries of the chirp setting, not settings, and are
            // skipped.
            if (text.starts_with("Z1VYKCRP") && !text.ends_with("?;")) found.push_back(text);
        }
        return found;
    }

    vyk::testing::counting_dispatcher dispatcher;
    vyk::testing::event_log events;
    std::shared_ptr<device_shim_kvrc11b> shim;
    std::shared_ptr<recording_connection> connection;
    const vyk::target_profile* device = nullptr;
    std::unique_ptr<quickly_prepared_profile> quick_profile;
    std::shared_ptr<vyk::connection_holder> holder;
    scripted_recorder* recorder = nullptr;
    std::function<void(quick_err)> on_error;

    std::mutex mutex;
    std::vector<quick_err> errors;
    std::vector<delivered_curve> curves;
    std::atomic<int> dones{0};
    std::atomic<int> canceled{0};

    // Last, so that it goes first: its destructor ends what still runs.
    std::unique_ptr<vyk::quick_measurement_proc_impl> proc;
};

// 20 log10 of the RMS magnitude over [f1, f2] of a response in dB form.
double band_level_of(const vyk::CCurve& db, double f1, double f2) {
    // Each dB value becomes a power of 10^(dB/10), and the mean power goes back to dB. A magnitude
    // of 0.5 in the band, stored as about -6.02 dB, gives a mean power of 0.25 and again about
    // -6.02 dB.
    double power = 0.0;
    int count = 0;
    for (std::size_t i = 0; i < db.size(); ++i) {
        const double f = db.m_ivIndex.values[i];
        if (f >= f1 && f <= f2) {
            power += std::pow(10.0, db.m_cvData.RealVect[i] / 10.0);
            ++count;
        }
    }
    return 10.0 * std::log10(power / count);
}

// A response of linear magnitude `low` below 250 Hz and `high` from there,
// on a grid of 48 points per octave from `from` Hz to 20 kHz.
vyk::CCurve two_level_response(double low, double high, double from = 10.0) {
    std::vector<double> x;
    std::vector<double> magnitude;
    // Each step multiplies the frequency by 2^(1/48). Starting at 5000 Hz, no point falls below
    // 250 Hz or inside 30 to 200 Hz.
    for (double f = from; f <= 20000.0; f *= std::pow(2.0, 1.0 / 48.0)) {
        x.push_back(f);
        magnitude.push_back(f < 250.0 ? low : high);
    }
    // The magnitudes are passed as real parts with no imaginary parts, on the `x` grid.
    return vyk::CCurve(x.size(), 0, vyk::cv_rectangular, magnitude.data(), nullptr, x.data());
}

}  // namespace

TEST_F(quick_measurement, the_prepared_demo_processor_delivers_a_level_and_a_curve_on_every_poll) {
    connect();
    // The device's own profile is used here, so this is the test that runs the q4 preparation with
    // its settling wait.
    make(device);
    prepare();
    EXPECT_EQ(proc->speaker_profiles(), vyk::q4_priv::q4_profiles_for(3));
    EXPECT_TRUE(proc->has_level_offset(profiles::profile_1())) << "the demo holds a valid correction";
    const auto offered = proc->speakers(profiles::profile_1());
    ASSERT_NE(std::find(offered.begin(), offered.end(), speakers::front_left()), offered.end());
    // The first logged event is a sent text, so the preparation's sends came before any recorder
    // start.
    EXPECT_EQ(events.list().front().rfind("sent", 0), 0u) << "the device is prepared before the recorder starts";

    start(false, speakers::front_left());
    wait_for_curves(3);
    stop_measuring();

    const auto raw = recorder->delivered();
    const auto got = curve_list();
    // The demo recorder answers every poll, so the count of polls equals the count of raw
    // deliveries.
    EXPECT_EQ(recorder->polls, static_cast<int>(raw.size())) << "every poll answered";
    // The last response may have been given up by the cancel.
    ASSERT_GE(got.size() + 1, raw.size());
    ASSERT_GE(got.size(), 3u);
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& c = got[i].curve;
        EXPECT_EQ(c.m_Text, "Front Left");
        EXPECT_EQ(c.m_cvData.format, vyk::cv_polar_db);
        ASSERT_GE(c.size(), 2u);
        // The ratio of the first two frequencies must be one step of a 100-points-per-octave grid,
        // 2^(1/100).
        EXPECT_NEAR(c.m_ivIndex.values[1] / c.m_ivIndex.values[0], std::pow(2.0, 1.0 / 100.0), 1e-9)
            << "smoothed onto 100 points per octave";
        // Raw delivery i is matched with curve i, whose level is taken over 300 to 3000 Hz of the
        // unsmoothed response.
        EXPECT_NEAR(got[i].level, band_level_of(raw[i], 300.0, 3000.0), 1e-9) << "levelled before smoothing";
    }
    EXPECT_TRUE(error_list().empty());
    const strings sent = connection->sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "Z1VYKMEN0;"), sent.end()) << "correction off as chosen";
    EXPECT_NE(std::find(sent.begin(), sent.end(), "Z1VYKPRC0;"), sent.end());
    const strings chirp = chirps();
    // Exactly one chirp setting starts the sweep and one all-zero setting stops it.
    ASSERT_EQ(chirp.size(), 2u);
    EXPECT_NE(chirp.front(), "Z1VYKCRP00000000;");
    EXPECT_EQ(chirp.back(), "Z1VYKCRP00000000;") << "the end stops the sweep";
    EXPECT_EQ(canceled, 1);
}

TEST_F(quick_measurement, a_start_made_as_soon_as_the_preparation_reports_its_end_is_taken) {
    connect();
    make();
    // The screen gets the report while the worker that posted it waits, and
    // starts at once, as a user quicker than the worker could.
    dispatcher.deliver_before_returning = true;
    proc->prepare([this] {
        ++dones;
        proc->start(false, profiles::profile_1(), speakers::front_left());
    });
    wait_for_curves(1);
    stop_measuring();
    EXPECT_EQ(dones, 1);
    EXPECT_EQ(curve_list().front().curve.m_Text, "Front Left");
    EXPECT_TRUE(error_list().empty());
}

TEST_F(quick_measurement, levels_subwoofers_over_30_to_200_hz_and_other_speakers_over_300_to_3000_hz) {
    const struct {
        const char* name;
        const vyk::speaker* spkr;
        vyk::CCurve response;
        double level;
    } cases[] = {
        {"speaker", speakers::front_left(), two_level_response(2.0, 0.5), 20.0 * std::log10(0.5)},
        {"subwoofer", speakers::subwoofer_1(), two_level_response(2.0, 0.5), 20.0 * std::log10(2.0)},
        {"silence", speakers::front_left(), two_level_response(0.0, 0.0), -800.0},
        {"no points in the band", speakers::subwoofer_1(), two_level_response(1.0, 1.0, 5000.0), -800.0},
    };
    connect();
    make();
    prepare();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The canned response stays in place until replaced, so each case sets its own before its
        // start.
        recorder->answer_with(c.response);
        const std::size_t before = curve_count();
        start(false, c.spkr);
        wait_for_curves(before + 1);
        stop_measuring();
        EXPECT_NEAR(curve_list()[before].level, c.level, 1e-9);
    }
    EXPECT_TRUE(error_list().empty());
}

TEST_F(quick_measurement, a_device_without_quick_measurement_is_reported_after_every_retry_until_canceled) {
    connect();
    quick_profile->supported = false;
    make();
    // The first two errors resume and the third cancels, so exactly three `not_supported` reports
    // are expected and the done callback never runs.
    on_error = [this](quick_err) {
        if (error_list().size() < 3) {
            proc->resume();
        } else {
            proc->cancel();
        }
    };
    proc->prepare([this] { ++dones; });
    happens_in_time([&] { return canceled > 0; }, "the cancel");
    dispatcher.drain();
    EXPECT_EQ(error_list(),
              (std::vector<quick_err>{quick_err::not_supported, quick_err::not_supported, quick_err::not_supported}));
    EXPECT_EQ(dones, 0);
    EXPECT_EQ(canceled, 1);
    const strings sent = connection->sent();
    ASSERT_FALSE(sent.empty());
    // The first text sent at all is the measurement-mode exit, since an unsupported device never
    // got any queries.
    EXPECT_EQ(sent.front(), "CTRL00;") << "the cancel leaves measurement mode";
    EXPECT_TRUE(proc->speaker_profiles().empty());
    EXPECT_FALSE(proc->has_level_offset(profiles::profile_1()));
}

TEST_F(quick_measurement, a_lost_device_is_reported_at_preparation_until_it_answers_again) {
    connect();
    make();
    connection->refused = true;
    // The device refuses until the second error, then answers again; each error resumes, so the
    // preparation ends once the device answers.
    on_error = [this](quick_err) {
        if (error_list().size() == 2) {
            connection->refused = false;
        }
        proc->resume();
    };
    prepare();
    EXPECT_EQ(error_list(), (std::vector<quick_err>{quick_err::connection_lost, quick_err::connection_lost}));
    EXPECT_FALSE(proc->speaker_profiles().empty());
    // A "start" in the log shows that the recorder was started once the preparation went through.
    EXPECT_TRUE(events.has("start"));
}

TEST_F(quick_measurement, a_recorder_that_does_not_start_is_reported_after_the_device_is_prepared_and_started_again) {
    connect();
    make();
    // The first two starts fail; each resume tries again, and the third start succeeds.
    recorder->failing_starts = 2;
    on_error = [this](quick_err) { proc->resume(); };
    prepare();
    EXPECT_EQ(error_list(), (std::vector<quick_err>{quick_err::critical_audio, quick_err::critical_audio}));
    const auto list = events.list();
    const auto first_failure = std::find(list.begin(), list.end(), "start failed");
    ASSERT_NE(first_failure, list.end());
    // Only events before the first failed start are searched, to show that the device query was
    // sent before the recorder was tried.
    EXPECT_TRUE(std::any_of(list.begin(), first_failure, [](const std::string& e) { return e == "sent Z1VYKVAL?;"; }))
        << "the device's queries ran first";
    EXPECT_EQ(list.back(), "start");
}

TEST_F(quick_measurement, recovers_from_a_failed_capture_silently) {
    const struct {
        const char* name;
        bool demo;
        int failing_starts;
        strings steps;
        std::vector<quick_err> errors;
    } cases[] = {
        {"the demo recorder is only started again", true, 0, {"start"}, {}},
        {"a real recorder: the sweep stops, the recorder starts, the sweep starts again",
         false,
         0,
         {"sent Z1VYKCRP00000000;", "start", "sent Z1VYKCRP00000010;"},
         {}},
        {"a recorder that does not start again is reported", true, 1, {"start failed", "error 1", "start"},
         {quick_err::critical_audio}},
    };
    connect();
    make();
    on_error = [this](quick_err) { proc->resume(); };
    prepare();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard lock(mutex);
            errors.clear();
        }
        recorder->fake = c.demo;
        start(false, speakers::front_left());
        wait_for_curves(curve_count() + 1);
        // Events logged before this point belong to earlier cases and are skipped in the search.
        const std::size_t before = events.list().size();
        recorder->failing_starts = c.failing_starts;
        recorder->failing_polls = 1;
        // `failing_polls` reaching zero means the failing poll has happened; two more curves then
        // show that measuring went on.
        happens_in_time([&] { return recorder->failing_polls == 0; }, "the failed poll");
        wait_for_curves(curve_count() + 2);
        stop_measuring();

        const auto list = events.list();
        const auto failure = std::find(list.begin() + static_cast<std::ptrdiff_t>(before), list.end(), "poll failed");
        ASSERT_NE(failure, list.end());
        const auto next = std::find(failure, list.end(), "delivered");
        strings steps;
        // Only chirp settings, starts (failed ones included) and errors between the failure and
        // the next delivery are kept.
        for (auto e = failure + 1; e != next; ++e) {
            const bool chirp = e->starts_with("sent Z1VYKCRP") && !e->ends_with("?;");
            if (chirp || e->starts_with("start") || e->starts_with("error")) steps.push_back(*e);
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(error_list(), c.errors);
    }
}

TEST_F(quick_measurement, a_stopped_measurement_leaves_the_sweep_and_the_next_start_is_taken) {
    connect();
    make();
    prepare();
    start(false, speakers::front_left());
    wait_for_curves(1);
    // This start arrives while Front Left is still being measured; every curve must still carry
    // Front Left.
    proc->start(false, profiles::profile_1(), speakers::front_right());
    wait_for_curves(3);
    stop_measuring();
    EXPECT_EQ(canceled, 1);
    for (const auto& c : curve_list()) {
        EXPECT_EQ(c.curve.m_Text, "Front Left") << "a start while measuring is ignored";
    }
    EXPECT_EQ(chirps().back(), "Z1VYKCRP00000000;") << "the sweep stopped";
    EXPECT_TRUE(events.has("stop"));

    const std::size_t before = curve_count();
    start(true, speakers::front_right());
    wait_for_curves(before + 1);
    // This ends the measurement with `pause`, which must count a cancel as `cancel` does.
    stop_measuring(true);
    EXPECT_EQ(canceled, 2) << "a pause ends the measurement as a cancel does";
    EXPECT_EQ(curve_list()[before].curve.m_Text, "Front Right");
    const strings sent = connection->sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "Z1VYKMEN1;"), sent.end()) << "correction on as chosen";

    start(false, speakers::front_left());
    wait_for_curves(curve_count() + 1);
    // Destroying the procedure mid-measurement must return within the bound and still stop the
    // sweep.
    vyk::testing::finishes_in_time([&] { proc.reset(); }, "the destruction of a measuring procedure");
    EXPECT_EQ(chirps().back(), "Z1VYKCRP00000000;") << "the destruction stopped the sweep";
    EXPECT_TRUE(error_list().empty());
}

TEST_F(quick_measurement, the_sweeps_the_level_offset_and_the_clean_up_follow_the_chosen_profile_and_correction) {
    connect();
    quick_profile->recording_events = &events;
    make();
    prepare();
    const struct {
        bool with_correction;
        const vyk::speaker_profile* profile;
        const vyk::speaker* spkr;
    } cases[] = {
        {false, profiles::profile_1(), speakers::front_left()},
        {true, profiles::profile_2(), speakers::front_right()},
        {true, profiles::profile_1(), speakers::front_right()},
    };
    for (const auto& c : cases) {
        const std::string choice = recording_context::choice(c.with_correction, c.profile, nullptr);
        SCOPED_TRACE(choice);
        // Offsets seen by earlier polls are skipped; every poll after this start must carry this
        // case's offset.
        const std::size_t polled = recorder->offsets().size();
        start(c.with_correction, c.spkr, c.profile);
        wait_for_curves(curve_count() + 2);
        stop_measuring();
        EXPECT_TRUE(events.has("sweep " + choice + ", " + std::string(c.spkr->name())));
        EXPECT_TRUE(events.has("sweep " + choice + ", None")) << "the sweep that stops it";
        EXPECT_TRUE(events.has("level offset " + choice + ", " + std::string(c.spkr->name())));
        EXPECT_TRUE(events.has("clean-up " + choice));
        const auto offsets = recorder->offsets();
        ASSERT_GT(offsets.size(), polled);
        for (std::size_t i = polled; i < offsets.size(); ++i) {
            EXPECT_EQ(offsets[i], recording_context::offset_for(c.with_correction, c.profile)) << "poll " << i;
        }
    }
    EXPECT_TRUE(error_list().empty());
}

TEST_F(quick_measurement, before_a_preparation_offers_nothing_and_ignores_a_start) {
    connect();
    make();
    EXPECT_TRUE(proc->speaker_profiles().empty());
    EXPECT_TRUE(proc->speakers(profiles::profile_1()).empty());
    EXPECT_FALSE(proc->has_level_offset(profiles::profile_1()));
    // This start comes before any preparation. The preparation that follows must end without any
    // sweep or cancel, and the last event must be the recorder start from that preparation.
    proc->start(false, profiles::profile_1(), speakers::front_left());
    // Taken at once, so the start above did not hold the procedure.
    prepare();
    EXPECT_EQ(events.list().back(), "start") << "nothing measured";
    EXPECT_TRUE(chirps().empty());
    EXPECT_EQ(canceled, 0);
}

TEST_F(quick_measurement, cleanup_leaves_measurement_mode_and_finishes_even_without_the_device) {
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "device lost" : "device there");
        connect();
        make();
        // With the device lost, the cleanup must still call its done callback, report no error and
        // send no measurement-mode exit.
        connection->refused = lost;
        proc->cleanup([this] { ++dones; });
        happens_in_time([&] { return dones > 0 || canceled > 0; }, "the end of the cleanup");
        dispatcher.drain();
        EXPECT_EQ(dones, 1);
        EXPECT_TRUE(error_list().empty());
        const strings sent = connection->sent();
        EXPECT_EQ(std::find(sent.begin(), sent.end(), "CTRL00;") != sent.end(), !lost);
        // The procedure and `dones` are reset so the next pass counts from zero against its new
        // device.
        proc.reset();
        dones = 0;
    }
}
