// The full measurement over a microphone that records: a capture device in
// memory fed by a simulated room, so that takes can be rejected, captures
// can fail, a pause can come while a sweep is being captured, and the
// distance check finds (or misses) the two sweeps of a take.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "audio/capture.h"
#include "audio/sweep.h"
#include "device/auto_level_manager.h"
#include "device/commands/command_generators.h"
#include "device/context_fixture.h"
#include "device/profile_fixture.h"
#include "discovery/connection_holder.h"
#include "file_management/project_record.h"
#include "model/measurement_position.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "pals/audio/audio_rec.h"
#include "pals/audio/fake_capture_endpoint.h"
#include "procedure_base/wait_for_user.h"
#include "bounded_wait.h"
#include "procedures/demo_link.h"
#include "procedures/demo_sweep.h"
#include "procedures/full_measurement_support.h"
#include "procedures/full_measurement_proc_impl.h"
#include "procedures/measuring_suite.h"
#include "procedures/test_support.h"
#include "runtime/type_erased_guard.h"
#include "transport/demo/device_shim_kvrc11b.h"

using vyk::full_measurement_proc;
using vyk::measurement_info;
using vyk::testing::happens_in_time;
using vyk::testing::measurement_err;
using vyk::testing::setters;
namespace speakers = vyk::speakers;

namespace {

using namespace std::chrono_literals;

using vyk::testing::demo_sweep::f1;
using vyk::testing::demo_sweep::f2;
using vyk::testing::demo_sweep::N;
constexpr std::size_t packet = 4096;

// The sweep level commands of a processor: the level is noted as the one the
// device plays at once the engine takes the command.
class noted_sweep_level final : public vyk::command_generator {
public:
    noted_sweep_level(double level, std::function<void(double)> note)
        : commands_(setters({{"Z1VYKCLO", fmt::format("{:.1f}", level)}})), level_(level), note_(std::move(note)) {}
    std::size_t size() const override { return commands_->size(); }
    std::size_t position() const override { return commands_->position(); }
    bool has_next() const override { return commands_->has_next(); }
    vyk::command& next() override {
        note_(level_);
        return commands_->next();
    }
    void rewind() override { commands_->rewind(); }

private:
    std::unique_ptr<vyk::command_generator> commands_;
    double level_;
    std::function<void(double)> note_;
};

// A processor whose sweeps are the demo processor's measurement mode and
// sweep switch; it notes every speaker it is asked to start a sweep for, with
// the sweep level its measurement context holds then. Without
// `automatic_level` it has no level manager (the sweep level never changes);
// with it, it sets the level as a family does and notes each level sent.
class room_processor final : public vyk::testing::fixture_profile {
public:
    room_processor() : fixture_profile(3, "TVP-E7", "TVP-E7") {
        parameters.sweep_length = N;
        parameters.sweep_rate = 48000;
        parameters.sweep_start_hz = f1;
        parameters.sweep_end_hz = f2;
        parameters.nominal_reference_level = 75.0;
        parameters.distance_units.append(1, 0.0, 1000.0, 1.0, 34.3, "{}m {}cm", 100.0);
    }
    std::unique_ptr<vyk::command_generator> measurement_mode_commands(bool enter, bool,
                                                                      const vyk::measurement_context*) const override {
        return setters({{"Z1VYKMEN", enter ? "1" : "0"}});
    }
    std::unique_ptr<vyk::command_generator> sweep_commands(const vyk::measurement_context& context,
                                                           const vyk::speaker* s, bool) const override {
        if (s != speakers::none()) {
            {
                std::lock_guard lock(mutex_);
                sweeps_.push_back(s);
                context_levels_.push_back(context.chirp_level_offset());
            }
            if (sweep_starting) sweep_starting(s);
        }
        if (s == speakers::none() && pause_escapes_at_stop_commands) {
            // A pause that a step lets through (none should).
            throw vyk::progress_token::paused{};
        }
        return setters({{"Z1SMD", s == speakers::none() ? "0" : "1"}});
    }
    std::unique_ptr<vyk::auto_level_manager> make_auto_level_manager(const vyk::measurement_context*) const override {
        if (!automatic_level) return nullptr;
        return std::make_unique<level_manager>(*this);
    }
    std::atomic<bool> pause_escapes_at_stop_commands{false};
    bool automatic_level = false;
    /// Called as a sweep is about to start, with its speaker.
    std::function<void(const vyk::speaker*)> sweep_starting;
    /// Called as the engine takes a sweep level command, with its level.
    std::function<void(double)> level_sent;

    std::vector<const vyk::speaker*> sweeps() const {
        std::lock_guard lock(mutex_);
        return sweeps_;
    }
    /// The measurement context's sweep level at each sweep start.
    std::vector<double> context_levels() const {
        std::lock_guard lock(mutex_);
        return context_levels_;
    }
    std::vector<double> levels_sent() const {
        std::lock_guard lock(mutex_);
        return levels_sent_;
    }

private:
    class level_manager final : public vyk::auto_level_manager {
    public:
        explicit level_manager(const room_processor& owner) : owner_(owner) {}
        std::unique_ptr<vyk::command_generator> set_chirp_level_commands(double& offset_db) const override {
            return std::make_unique<noted_sweep_level>(offset_db, [owner = &owner_](double level) {
                {
                    std::lock_guard lock(owner->mutex_);
                    owner->levels_sent_.push_back(level);
                }
                if (owner->level_sent) owner->level_sent(level);
            });
        }
        std::unique_ptr<vyk::command_generator> update_chirp_level_offset(double&) const override { return nullptr; }

    private:
        const room_processor& owner_;
    };

    mutable std::mutex mutex_;
    mutable std::vector<const vyk::speaker*> sweeps_;
    mutable std::vector<double> context_levels_;
    mutable std::vector<double> levels_sent_;
};

// What the microphone hears: nothing, the measurement sweep over and over,
// noise, or a stretch of capture failures; and, pushed once, a prepared take.
class room {
public:
    enum class sound { silence, sweeps, noise, dropouts };

    explicit room(std::shared_ptr<vyk::test::fake_device_state> device)
        : device_(std::move(device)), sweep_(vyk::generate_exponential_sweep(N, 48000, f1, f2).m_cvData.RealVect) {
        thread_ = std::thread([this] { run(); });
    }
    ~room() {
        stop_ = true;
        thread_.join();
    }

    /// Drops whatever is queued and not yet heard.
    void play(sound s) {
        std::lock_guard packets(packet_mutex_);
        std::lock_guard lock(device_->mutex);
        device_->script.clear();
        sound_ = s;
    }
    /// How loud the sweeps sound from now on, a factor of the room's own
    /// loudness read for each packet; what is queued and not yet heard is
    /// dropped, so that nothing louder or quieter follows.
    void set_loudness(std::function<double()> loudness) {
        std::lock_guard packets(packet_mutex_);
        std::lock_guard lock(device_->mutex);
        device_->script.clear();
        loudness_ = std::move(loudness);
    }
    /// The samples, in packets, right away (ahead of what is playing).
    void push(const std::vector<double>& samples) {
        for (std::size_t i = 0; i < samples.size(); i += packet) {
            std::vector<std::int16_t> p(packet, 0);
            for (std::size_t k = 0; k < packet && i + k < samples.size(); ++k) {
                p[k] = static_cast<std::int16_t>(std::lround(samples[i + k]));
            }
            device_->push_packet(std::move(p));
        }
    }
    /// A take of the distance check: speaker A's sweep, then speaker B's one
    /// period and `delay` samples later; after the silence that the capture's
    /// settling or a dropped packet may take.
    std::vector<double> sweep_pair(std::int64_t delay) const {
        const std::size_t lead = 3 * N / 8 + 2 * packet;
        std::vector<double> take(lead + 3 * N + 2 * packet, 0.0);
        const std::size_t a = lead + packet;
        for (std::size_t k = 0; k < N; ++k) {
            take[a + k] += 12000.0 * sweep_[k];
            take[static_cast<std::size_t>(static_cast<std::int64_t>(a + N + k) + delay)] += 12000.0 * sweep_[k];
        }
        return take;
    }

    /// A take of the distance check in which no sweep can be found.
    std::vector<double> quiet_take() const {
        std::normal_distribution<double> noise(0.0, 30.0);
        std::mt19937 source(11);
        std::vector<double> take(3 * N / 8 + 3 * N + 4 * packet);
        for (auto& v : take) v = noise(source);
        return take;
    }

private:
    void run() {
        std::normal_distribution<double> noise(0.0, 3000.0);
        std::mt19937 source(7);
        std::uint64_t t = 0;
        while (!stop_) {
            std::size_t queued = 0;
            {
                std::lock_guard lock(device_->mutex);
                queued = device_->script.size();
            }
            const sound s = sound_;
            if (queued < 8 && s != sound::silence) {
                // A packet made before a change of sound or loudness is not
                // queued after it.
                std::lock_guard packets(packet_mutex_);
                if (s != sound_) continue;
                if (s == sound::dropouts) {
                    device_->push_timeouts(1);
                } else {
                    const double gain = 12000.0 * (loudness_ ? loudness_() : 1.0);
                    std::vector<std::int16_t> p(packet);
                    for (auto& v : p) {
                        v = static_cast<std::int16_t>(
                            std::lround(s == sound::sweeps ? gain * sweep_[t++ % N] : noise(source)));
                    }
                    device_->push_packet(std::move(p));
                }
            } else {
                std::this_thread::sleep_for(1ms);
            }
        }
    }

    std::shared_ptr<vyk::test::fake_device_state> device_;
    std::vector<double> sweep_;
    std::atomic<sound> sound_{sound::silence};
    std::mutex packet_mutex_;
    std::function<double()> loudness_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

struct captured_measurement : vyk::testing::measuring_suite {
    void SetUp() override {
        shim = vyk::device_shim::device_shim_kvrc11b::make_shim("KVR_c11_demo.json", true, false);
        ASSERT_TRUE(shim);
        link = std::make_shared<vyk::testing::demo_link>(shim, shim->describe(0));
        holder = std::make_shared<vyk::connection_holder>(&dispatcher, vyk::property_container{},
                                                          vyk::connection_helper(link), &profile, true);
        device = provider->add();
        device->adapter = "Mic";
        device->description = "";
        device->usb_id = "7c4e:100f\n";  // a microphone with a built-in correction
        const auto list = enumerator->list(false);
        microphone = enumerator->open(0, list.at(0), "", "");
        ASSERT_TRUE(microphone);
        the_room = std::make_unique<room>(device);
    }
    void TearDown() override { the_room.reset(); }

    void plan(std::vector<const vyk::speaker*> measured) {
        std::vector<measurement_info> entries;
        for (const auto* s : measured) {
            entries.push_back({vyk::speaker_profiles::profile_1(), s, vyk::measurement_positions::position(1)});
        }
        metadata.context = std::make_unique<vyk::testing::plan_context>(entries);
    }

    std::unique_ptr<vyk::full_measurement_proc_impl> make() {
        return std::make_unique<vyk::full_measurement_proc_impl>(
            holder, microphone, *metadata.context, metadata, vyk::speaker_profiles::profile_1(),
            vyk::dictionary<const vyk::speaker*, vyk::position_curves>{}, vyk::speaker_delays{}, true);
    }

    std::string query(const std::string& mnemonic) {
        auto g = std::make_unique<vyk::basic_command_generator>();
        g->add_query(1, "query " + mnemonic, mnemonic);
        std::unique_ptr<vyk::command_generator> owned = std::move(g);
        EXPECT_TRUE(holder->engine.execute_with_retry(owned));
        owned->rewind();
        return std::string(owned->next().result());
    }

    // Callbacks that record everything; prompts are answered at once, error
    // reports by `answer` (which must resume, or leave the worker waiting).
    full_measurement_proc::callbacks recording(
        vyk::full_measurement_proc_impl* p,
        std::function<void(measurement_err, full_measurement_proc::error_argument&)> answer,
        std::function<void(measurement_info)> prompted = {}) {
        full_measurement_proc::callbacks cb;
        cb.position_prompt = [this, p, prompted](measurement_info e, vyk::region_of_room) {
            if (prompted) prompted(e);
            p->resume();
        };
        cb.error = [this, answer](measurement_err code, full_measurement_proc::error_argument arg) {
            {
                std::lock_guard lock(mutex);
                errors.push_back(code);
                if (auto* text = std::get_if<std::string>(&arg)) texts.push_back(*text);
            }
            answer(code, arg);
        };
        cb.done = [this] { done = true; };
        cb.canceled = [this] { canceled = true; };
        cb.distance_result = [this](measurement_info e, double ms) {
            std::lock_guard lock(mutex);
            distances[e.spkr] = ms;
        };
        cb.measurement_result = [this](measurement_info e, const vyk::CCurve&, double) {
            std::lock_guard lock(mutex);
            curves.push_back(e.spkr);
        };
        return cb;
    }

    void run_to_the_end(vyk::full_measurement_proc_impl& proc, full_measurement_proc::callbacks cb) {
        proc.start_measuring(std::move(cb));
        happens_in_time([&] { return done || canceled; }, "the end of the measurement");
        dispatcher.drain();
        EXPECT_TRUE(done);
        EXPECT_FALSE(canceled);
    }

    std::vector<measurement_err> reported() {
        std::lock_guard lock(mutex);
        return errors;
    }

    vyk::testing::counting_dispatcher dispatcher;
    room_processor profile;
    std::shared_ptr<vyk::device_shim::device_shim_kvrc11b> shim;
    std::shared_ptr<vyk::testing::demo_link> link;
    std::shared_ptr<vyk::connection_holder> holder;
    std::shared_ptr<vyk::test::fake_endpoint_provider> provider = std::make_shared<vyk::test::fake_endpoint_provider>();
    std::unique_ptr<vyk::mini_pals::acap::capture_enumerator> enumerator =
        vyk::mini_pals::acap::make_windows_capture_enumerator(CreateAudioRecEnumerator(provider));
    std::shared_ptr<vyk::test::fake_device_state> device;
    std::shared_ptr<vyk::microphone_handle> microphone;
    std::unique_ptr<room> the_room;
    vyk::measurement_metadata metadata;

    std::mutex mutex;
    std::vector<measurement_err> errors;
    std::vector<std::string> texts;
    std::vector<const vyk::speaker*> curves;
    std::map<const vyk::speaker*, double> distances;
    std::atomic<bool> done{false};
    std::atomic<bool> canceled{false};
};

}  // namespace

TEST_F(captured_measurement, rejected_takes_are_swept_again_and_the_fourth_rejection_in_a_row_waits_for_the_user) {
    plan({speakers::front_left()});
    auto proc = make();
    auto* p = proc.get();
    std::string sweep_at_report;
    the_room->play(room::sound::noise);
    // Rejections 1 to 3 are only posted (nothing answers them); the fourth
    // waits until the user, who has quietened the room, goes on.
    run_to_the_end(*proc, recording(p, [&](measurement_err code, full_measurement_proc::error_argument&) {
                       if (code == measurement_err::critical_audio) {
                           sweep_at_report = query("Z1SMD");
                           the_room->play(room::sound::sweeps);
                           p->resume();
                       }
                   }));
    const std::vector<measurement_err> expected{measurement_err::noise_or_low_level,
                                                measurement_err::noise_or_low_level,
                                                measurement_err::noise_or_low_level, measurement_err::critical_audio};
    EXPECT_EQ(reported(), expected);
    EXPECT_EQ(sweep_at_report, "0") << "the sweep is stopped while the user decides";
    // The rejected takes belong to the level check's measurement of the
    // speaker; the measurement proper follows.
    EXPECT_EQ(profile.sweeps(), std::vector<const vyk::speaker*>(2, speakers::front_left()));
    EXPECT_EQ(curves, std::vector<const vyk::speaker*>(2, speakers::front_left()));
    EXPECT_EQ(query("Z1VYKMEN"), "0");
}

TEST_F(captured_measurement, the_sweep_level_a_level_check_ends_on_is_the_one_the_takes_after_it_are_played_and_measured_at) {
    // The device plays each speaker as loud as its sweep level says, Front
    // Right 2 dB quieter than Front Left.
    std::atomic<double> device_level{-1.0};
    std::atomic<const vyk::speaker*> playing{speakers::front_left()};
    const auto loudness = [&] {
        return std::pow(10.0, (device_level + (playing == speakers::front_right() ? -2.0 : 0.0)) / 20.0);
    };
    profile.sweep_starting = [&](const vyk::speaker* s) {
        playing = s;
        the_room->set_loudness(loudness);
    };
    profile.level_sent = [&](double level) {
        device_level = level;
        the_room->set_loudness(loudness);
    };
    the_room->set_loudness(loudness);
    the_room->play(room::sound::sweeps);
    // The room's thread and the processor stop reading this test's state
    // before it goes, however the test ends.
    const vyk::type_erased_guard forget([this] {
        the_room->set_loudness({});
        profile.sweep_starting = nullptr;
        profile.level_sent = nullptr;
    });

    // A run of Front Left and Front Right from a sweep level: the sensitivity
    // of each take in order (the level check's, then the measurement's two)
    // and the level the procedure ends on.
    struct run {
        std::vector<std::pair<const vyk::speaker*, double>> takes;
        double level = 0.0;
    };
    const auto measure_from = [&](double starting_level) {
        const auto* position = vyk::measurement_positions::position(1);
        auto context = std::make_unique<vyk::testing::level_context>(std::vector<measurement_info>{
            {vyk::speaker_profiles::profile_1(), speakers::front_left(), position},
            {vyk::speaker_profiles::profile_1(), speakers::front_right(), position}});
        context->set_chirp_level_offset(starting_level);
        metadata.context = std::move(context);
        auto proc = make();
        auto* p = proc.get();
        run r;
        auto cb = recording(p, [p](measurement_err, full_measurement_proc::error_argument&) { p->resume(); });
        cb.measurement_result = [&](measurement_info e, const vyk::CCurve&, double sensitivity) {
            std::lock_guard lock(mutex);
            r.takes.emplace_back(e.spkr, sensitivity);
        };
        done = false;
        canceled = false;
        run_to_the_end(*proc, std::move(cb));
        r.level = proc->sweep_level();
        return r;
    };
    // The measurement's takes: the last two.
    const auto main_takes = [](const run& r) {
        return std::vector<std::pair<const vyk::speaker*, double>>(r.takes.end() - 2, r.takes.end());
    };

    // The reference: a run at -1 dB on a device that cannot change its level.
    const run reference = measure_from(-1.0);
    ASSERT_EQ(reference.takes.size(), 4u);
    const std::vector<std::pair<const vyk::speaker*, double>> reference_main = main_takes(reference);
    ASSERT_EQ(reference_main[0].first, speakers::front_left());
    ASSERT_EQ(reference_main[1].first, speakers::front_right());
    EXPECT_NEAR(reference_main[1].second - reference_main[0].second, -2.0, 0.05) << "the room as set";

    // The same device with a level manager, its target 3 dB below Front
    // Left's sensitivity, from -6 dB: Front Left is measured at -6 dB (3 dB
    // short), again at -3 dB (on target); Front Right, 2 dB quieter, needs
    // -1 dB, where the check ends.
    profile.automatic_level = true;
    profile.parameters.nominal_reference_level = reference_main[0].second - 3.0 + 5.0;
    device_level = -6.0;
    const std::size_t sweeps_before = profile.sweeps().size();
    const run adjusted = measure_from(-6.0);
    EXPECT_EQ(profile.levels_sent(), (std::vector<double>{-6.0, -3.0, -1.0})) << "the levels the check set, in order";
    EXPECT_EQ(query("Z1VYKCLO"), "-1.0") << "the level last sent";
    EXPECT_EQ(adjusted.level, -1.0) << "the procedure's level";
    const std::vector<double> context_levels = profile.context_levels();
    ASSERT_EQ(context_levels.size(), sweeps_before + 5) << "Front Left twice and Front Right in the check, then both";
    EXPECT_EQ(std::vector<double>(context_levels.end() - 2, context_levels.end()), (std::vector<double>{-1.0, -1.0}))
        << "the measurement context's level at the measurement's sweeps";
    ASSERT_EQ(adjusted.takes.size(), 5u);
    const std::vector<std::pair<const vyk::speaker*, double>> adjusted_main = main_takes(adjusted);
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(adjusted_main[i].first, reference_main[i].first);
        EXPECT_NEAR(adjusted_main[i].second, reference_main[i].second, 0.1)
            << adjusted_main[i].first->name() << ": the measurement's take, against the run that stayed at -1 dB";
    }
    EXPECT_EQ(reported(), std::vector<measurement_err>{});
}

TEST_F(captured_measurement, a_failed_capture_is_reported_until_the_recorder_starts_again) {
    plan({speakers::front_left()});
    auto proc = make();
    auto* p = proc.get();
    int setup_reports = 0;
    the_room->play(room::sound::dropouts);
    // The first report finds the device still refusing to start; the second
    // one finds it back.
    run_to_the_end(*proc, recording(p, [&](measurement_err code, full_measurement_proc::error_argument&) {
                       if (code == measurement_err::audio_setup) {
                           if (++setup_reports == 1) {
                               std::lock_guard lock(device->mutex);
                               device->activate_client_result = vyk::mini_pals::capture_result::device_invalidated;
                           } else {
                               {
                                   std::lock_guard lock(device->mutex);
                                   device->activate_client_result = vyk::mini_pals::capture_result::ok;
                               }
                               the_room->play(room::sound::sweeps);
                           }
                       }
                       p->resume();
                   }));
    EXPECT_EQ(reported(), (std::vector<measurement_err>{measurement_err::audio_setup, measurement_err::audio_setup}));
    EXPECT_EQ(texts, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(profile.sweeps(), std::vector<const vyk::speaker*>(2, speakers::front_left()));
    EXPECT_EQ(curves, std::vector<const vyk::speaker*>(2, speakers::front_left()))
        << "the level check's take once the recorder is back, then the measurement";
}

TEST_F(captured_measurement, a_pause_during_a_capture_stops_the_sweep_and_measures_the_same_speaker_again) {
    plan({speakers::front_left(), speakers::front_right()});
    auto proc = make();
    auto* p = proc.get();
    std::string sweep_at_report;
    // Nothing is heard until the pause: the first take cannot end before it.
    std::thread pauser([&] {
        happens_in_time([&] { return !profile.sweeps().empty(); }, "the first sweep");
        std::this_thread::sleep_for(200ms);
        p->pause();
    });
    run_to_the_end(*proc, recording(p, [&](measurement_err code, full_measurement_proc::error_argument&) {
                       if (code == measurement_err::paused) {
                           sweep_at_report = query("Z1SMD");
                           the_room->play(room::sound::sweeps);
                       }
                       p->resume();
                   }));
    pauser.join();
    EXPECT_EQ(reported(), std::vector<measurement_err>{measurement_err::paused});
    EXPECT_EQ(sweep_at_report, "0") << "the sweep is stopped while paused";
    const std::vector<const vyk::speaker*> expected{speakers::front_left(), speakers::front_left(),
                                                    speakers::front_right(), speakers::front_left(),
                                                    speakers::front_right()};
    EXPECT_EQ(profile.sweeps(), expected) << "the paused take, again from its sweep, then the others";
    EXPECT_EQ(curves, (std::vector<const vyk::speaker*>{speakers::front_left(), speakers::front_right(),
                                                        speakers::front_left(), speakers::front_right()}));
}

TEST_F(captured_measurement, the_distance_check_repeats_an_attempt_until_it_finds_both_sweeps) {
    profile.parameters.measures_distances = true;
    plan({speakers::front_left(), speakers::front_right()});
    auto proc = make();
    auto* p = proc.get();
    // Takes of the distance check, one per attempt, pushed when the reference
    // speaker (Front Left) is prompted; each attempt prompts for it, then for
    // the measured speaker. Front Left: no sweep to be found (retried), then
    // two sweeps 1 ms apart beyond one period. Front Right: the capture fails,
    // then it sounds 2 ms late. The level check and the measurements hear the
    // sweeps over and over.
    std::atomic<int> prompts{0};
    std::atomic<bool> checking{false};
    int attempt = 0;
    the_room->play(room::sound::sweeps);
    const auto answer = [&](measurement_err code, full_measurement_proc::error_argument& arg) {
        if (code == measurement_err::ready_for_relative_delays) {
            the_room->play(room::sound::silence);
            checking = true;
        }
        if (code == measurement_err::audio_setup) {
            the_room->play(room::sound::silence);
        }
        if (auto* distance = std::get_if<full_measurement_proc::err_speaker_distance_argument>(&arg)) {
            *distance->proceed = code != measurement_err::distance_failed;  // retry a failed one, accept the rest
        }
        p->resume();
    };
    const auto prompted = [&](measurement_info) {
        if (checking) {
            std::lock_guard lock(mutex);
            checking = distances.size() < 2;  // the measurements' prompts follow the last distance
        }
        if (!checking) {
            the_room->play(room::sound::sweeps);
            return;
        }
        if (prompts++ % 2 != 0) return;
        switch (attempt++) {
            case 0: the_room->push(the_room->quiet_take()); break;
            case 1: the_room->push(the_room->sweep_pair(48)); break;
            case 2: the_room->play(room::sound::dropouts); break;
            default: the_room->push(the_room->sweep_pair(96)); break;
        }
    };
    run_to_the_end(*proc, recording(p, answer, prompted));
    EXPECT_EQ(attempt, 4);
    const std::vector<measurement_err> expected{measurement_err::ready_for_relative_delays,
                                                measurement_err::distance_failed, measurement_err::audio_setup};
    EXPECT_EQ(reported(), expected);
    ASSERT_EQ(distances.size(), 2u);
    EXPECT_NEAR(distances[speakers::front_left()], 1.0, 0.15);  // within a few samples
    EXPECT_NEAR(distances[speakers::front_right()], 2.0, 0.15);
    EXPECT_EQ(curves.size(), 4u);
}

TEST_F(captured_measurement, the_distance_check_waits_its_gap_between_the_two_sweeps_and_stops_them_once_both_played) {
    // The check waits on the test's clock: a wait moves it on by its length
    // at once, and each command the check sends is noted with its time.
    profile.parameters.measures_distances = true;
    plan({speakers::front_left(), speakers::front_right()});
    auto proc = make();
    auto* p = proc.get();
    using duration = std::chrono::steady_clock::duration;
    std::atomic<duration::rep> now{0};
    proc->set_sleep([&](vyk::progress_token& token, duration d) {
        now += d.count();
        // Lets the capture's thread fill the take; no time the test reads.
        vyk::sleep_unless_stopped(token, 1ms);
    });
    std::atomic<bool> checking{false};
    std::vector<std::pair<std::string, duration>> sent;
    // The commands, less the engine's queries that check them.
    link->fail_send = [&](const std::string& text) {
        if (checking && text.find('?') == std::string::npos) {
            std::lock_guard lock(mutex);
            sent.emplace_back(text, duration(now.load()));
        }
        return false;
    };
    // One attempt per entry: a take is pushed at each prompt for the
    // reference speaker, and a distance not found is accepted as 0.
    int prompts = 0;
    the_room->play(room::sound::sweeps);
    auto cb = recording(
        p,
        [&](measurement_err code, full_measurement_proc::error_argument& arg) {
            if (code == measurement_err::ready_for_relative_delays) {
                the_room->play(room::sound::silence);
                checking = true;
            }
            if (auto* distance = std::get_if<full_measurement_proc::err_speaker_distance_argument>(&arg)) {
                *distance->proceed = true;
            }
            p->resume();
        },
        [&](measurement_info) {
            if (!checking) {
                the_room->play(room::sound::sweeps);
            } else if (prompts++ % 2 == 0) {
                the_room->push(the_room->sweep_pair(48));
            }
        });
    cb.distance_result = [&](measurement_info e, double ms) {
        std::lock_guard lock(mutex);
        distances[e.spkr] = ms;
        if (distances.size() == 2) checking = false;
    };
    run_to_the_end(*proc, std::move(cb));

    std::lock_guard lock(mutex);
    std::vector<std::string> texts_sent;
    for (const auto& [text, at] : sent) texts_sent.push_back(text);
    // Per entry: the sweeps stopped, the reference speaker's sweep started,
    // the entry's speaker's, and both stopped.
    const std::vector<std::string> attempt{"Z1SMD0;", "Z1SMD1;", "Z1SMD1;", "Z1SMD0;"};
    std::vector<std::string> expected = attempt;
    expected.insert(expected.end(), attempt.begin(), attempt.end());
    ASSERT_EQ(texts_sent, expected);
    const double v = static_cast<double>(N) / 48000.0;  // one sweep, in seconds
    const auto seconds = [&](std::size_t from, std::size_t to) {
        return std::chrono::duration<double>(sent[to].second - sent[from].second).count();
    };
    for (std::size_t entry = 0; entry < 2; ++entry) {
        const std::size_t k = entry * attempt.size();
        EXPECT_NEAR(seconds(k, k + 1), 1.1 * v + 0.5, 1e-6)
            << "the take is armed in quiet before the sweeps, entry " << entry;
        EXPECT_NEAR(seconds(k + 1, k + 2), 0.3 * v, 1e-6)
            << "the second sweep starts its gap after the first, entry " << entry;
        EXPECT_GE(seconds(k + 2, k + 3), 0.9 * v - 1e-6)
            << "the sweeps stop no sooner than 0.9 of a sweep after the second start, entry " << entry;
    }
    EXPECT_EQ(distances.size(), 2u);
}

TEST_F(captured_measurement, a_pause_during_the_distance_check_waits_for_the_resume_and_the_measurement_goes_on) {
    // The screen that paused offers Resume: the check waits for it and then
    // measures the interrupted distance again.
    profile.parameters.measures_distances = true;
    plan({speakers::front_left()});
    auto proc = make();
    auto* p = proc.get();
    std::atomic<int> paused_posts{0};
    the_room->play(room::sound::sweeps);
    auto cb = recording(p, [&](measurement_err code, full_measurement_proc::error_argument& arg) {
        if (auto* distance = std::get_if<full_measurement_proc::err_speaker_distance_argument>(&arg)) {
            *distance->proceed = true;
        }
        p->resume();
        if (code == measurement_err::ready_for_relative_delays) p->pause();
    });
    cb.paused = [&] { ++paused_posts; };
    proc->start_measuring(std::move(cb));
    happens_in_time([&] { return done || canceled || paused_posts > 0; }, "the end of the measurement");
    proc.reset();
    dispatcher.drain();
    EXPECT_TRUE(done);
    EXPECT_FALSE(canceled);
    EXPECT_EQ(paused_posts, 0);
    const auto codes = reported();
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], measurement_err::ready_for_relative_delays);
    EXPECT_EQ(codes[1], measurement_err::paused);
    EXPECT_EQ(distances.size(), 1u);
    EXPECT_EQ(query("Z1VYKMEN"), "0") << "measurement mode is left";
}

// The distance check's takes: Front Left is both speakers of its one entry.
// The first attempt hears nothing; once both of its sweeps play (the second
// prompt answered), `interrupt` runs.
struct distance_check_run {
    captured_measurement& t;
    vyk::full_measurement_proc_impl* p;
    std::atomic<bool> checking{false};
    std::atomic<int> prompts{0};

    full_measurement_proc::callbacks callbacks(
        std::function<void(measurement_err, full_measurement_proc::error_argument&)> answer,
        std::function<void()> interrupt) {
        auto cb = t.recording(p, [this, answer](measurement_err code, full_measurement_proc::error_argument& arg) {
            if (code == measurement_err::ready_for_relative_delays) {
                t.the_room->play(room::sound::silence);
                checking = true;
            }
            if (auto* distance = std::get_if<full_measurement_proc::err_speaker_distance_argument>(&arg)) {
                *distance->proceed = true;
            }
            answer(code, arg);
        });
        cb.position_prompt = [this, interrupt](measurement_info, vyk::region_of_room) {
            {
                std::lock_guard lock(t.mutex);
                checking = checking && t.distances.empty();
            }
            if (!checking) {
                t.the_room->play(room::sound::sweeps);
                p->resume();
                return;
            }
            const int k = prompts++;
            switch (k) {
                case 0: p->resume(); break;
                case 1:
                    p->resume();
                    interrupt();
                    break;
                default:
                    if (k % 2 == 0) t.the_room->push(t.the_room->sweep_pair(48));
                    p->resume();
                    break;
            }
        };
        return cb;
    }
};

TEST_F(captured_measurement, a_pause_while_the_distance_check_sweeps_stops_the_sweeps_until_the_resume) {
    profile.parameters.measures_distances = true;
    plan({speakers::front_left()});
    auto proc = make();
    auto* p = proc.get();
    the_room->play(room::sound::sweeps);
    std::string sweep_at_report;
    distance_check_run run{*this, p};
    auto cb = run.callbacks(
        [&](measurement_err code, full_measurement_proc::error_argument&) {
            if (code == measurement_err::paused) sweep_at_report = query("Z1SMD");
            p->resume();
        },
        [&] { p->pause(); });
    run_to_the_end(*proc, std::move(cb));
    const std::vector<measurement_err> expected{measurement_err::ready_for_relative_delays, measurement_err::paused};
    EXPECT_EQ(reported(), expected);
    EXPECT_EQ(sweep_at_report, "0") << "no sweep plays while paused";
    EXPECT_EQ(distances.size(), 1u) << "the interrupted entry is measured again";
}

TEST_F(captured_measurement, a_cancel_while_the_distance_check_waits_for_its_take_ends_the_measurement) {
    // The room stays silent: the take of the first attempt never completes.
    profile.parameters.measures_distances = true;
    plan({speakers::front_left()});
    auto proc = make();
    auto* p = proc.get();
    the_room->play(room::sound::sweeps);
    distance_check_run run{*this, p};
    std::atomic<bool> interrupted{false};
    std::size_t stops = 0;
    auto cb = run.callbacks([&](measurement_err, full_measurement_proc::error_argument&) { p->resume(); },
                            [&] {
                                stops = link->times_sent("Z1SMD0;");
                                interrupted = true;
                            });
    proc->start_measuring(std::move(cb));
    happens_in_time([&] { return interrupted.load(); }, "both sweeps of the distance check");
    // The attempt's last command stops the sweeps; then it waits for the take.
    happens_in_time([&] { return link->times_sent("Z1SMD0;") > stops; }, "the stop of the sweeps");
    p->cancel();
    happens_in_time([&] { return canceled || done; }, "the end of the measurement");
    proc.reset();
    dispatcher.drain();
    EXPECT_TRUE(canceled);
    EXPECT_FALSE(done);
    EXPECT_EQ(query("Z1VYKMEN"), "0") << "measurement mode is left";
}

TEST_F(captured_measurement, a_pause_that_a_step_lets_through_ends_as_canceled_with_measurement_mode_left) {
    profile.parameters.measures_distances = true;
    plan({speakers::front_left()});
    auto proc = make();
    auto* p = proc.get();
    the_room->play(room::sound::sweeps);
    std::atomic<bool> paused_posted{false};
    auto cb = recording(p, [&](measurement_err, full_measurement_proc::error_argument&) { p->resume(); });
    // The level check's take is handed over before the distance check asks
    // for its stop commands.
    cb.measurement_result = [&](measurement_info, const vyk::CCurve&, double) {
        profile.pause_escapes_at_stop_commands = true;
    };
    cb.paused = [&] { paused_posted = true; };
    proc->start_measuring(std::move(cb));
    happens_in_time([&] { return done || canceled || paused_posted; }, "the end of the measurement");
    proc.reset();
    dispatcher.drain();
    EXPECT_TRUE(canceled) << "the screen would have nothing to resume";
    EXPECT_FALSE(paused_posted);
    EXPECT_EQ(query("Z1VYKMEN"), "0") << "measurement mode is left";
}

TEST_F(captured_measurement, a_resume_that_comes_before_the_pause_is_asked_about_goes_on_without_asking) {
    plan({speakers::front_left(), speakers::front_right()});
    auto proc = make();
    auto* p = proc.get();
    std::atomic<bool> pausing{false};
    std::atomic<bool> resumed{false};
    // The pause stops the sweep on its way out of the take: the user's
    // resume comes then, before the worker asks about the pause.
    link->fail_send = [&](const std::string& text) {
        if (text == "Z1SMD0;" && pausing && !resumed.exchange(true)) {
            p->resume();
            the_room->play(room::sound::sweeps);
        }
        return false;
    };
    // Nothing is heard until the pause: the first take cannot end before it.
    std::thread pauser([&] {
        happens_in_time([&] { return !profile.sweeps().empty(); }, "the first sweep");
        pausing = true;
        p->pause();
    });
    run_to_the_end(*proc, recording(p, [&](measurement_err, full_measurement_proc::error_argument&) { p->resume(); }));
    pauser.join();
    EXPECT_TRUE(resumed);
    EXPECT_EQ(reported(), std::vector<measurement_err>{}) << "nothing left to ask about";
    EXPECT_EQ(curves, (std::vector<const vyk::speaker*>{speakers::front_left(), speakers::front_right(),
                                                        speakers::front_left(), speakers::front_right()}));
}
