#include "procedures/quick_measurement_proc_impl.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>
#include <utility>

#include "dsp/curve_search.h"
#include "dsp/curve_smoothing.h"
#include "model/curve.h"
#include "model/speaker.h"
#include "procedures/stop_commands.h"
#include "runtime/type_erased_guard.h"

// The tool reports every failure to the user through the error callback and
// writes no log lines of its own.

namespace vyk {
namespace {

constexpr auto poll_period = std::chrono::milliseconds(100);

// A band RMS of zero (and the NaN of a band without points) is shown at the
// floor of the dB form.
constexpr double silent_rms = 1e-40;

double level_db(double rms) {
    return 20.0 / std::numbers::ln10 * std::log(rms > 0.0 ? rms : silent_rms);
}

std::chrono::steady_clock::time_point one_period_from_now() {
    using clock = std::chrono::steady_clock;
    const auto now = clock::now();
    return now > clock::time_point::max() - poll_period ? clock::time_point::max() : now + poll_period;
}

// Runs the stop commands the engine holds and drops them; the task is ending
// anyway, so a failure is of no further use.
void leave_session(connection_helper& engine) noexcept {
    try {
        engine.run_stop_commands();
    } catch (...) {
    }
}

}  // namespace

quick_measurement_proc_impl::quick_measurement_proc_impl(std::shared_ptr<connection_holder> holder,
                                                         std::shared_ptr<microphone_handle> microphone,
                                                         std::function<void(err_t)> error,
                                                         std::function<void()> canceled,
                                                         std::function<void(const CCurve&, double)> curve)
    : quick_measurement_proc_impl(holder,
                                  make_continuous_audio_recorder(std::move(microphone), holder->profile->dsp_parameters()),
                                  std::move(error), std::move(canceled), std::move(curve)) {}

quick_measurement_proc_impl::quick_measurement_proc_impl(std::shared_ptr<connection_holder> holder,
                                                         std::unique_ptr<audio_recorder> recorder,
                                                         std::function<void(err_t)> error,
                                                         std::function<void()> canceled,
                                                         std::function<void(const CCurve&, double)> curve)
    : async_pauseable_base(std::move(holder)),
      curve_(std::move(curve)),
      recorder_(std::move(recorder)) {
    error_ = std::move(error);
    canceled_callback_ = std::move(canceled);
}

quick_measurement_proc_impl::~quick_measurement_proc_impl() {
    // A measurement never ends by itself; whatever runs is ended here. The
    // context, the recorder and the curve callback go after the worker.
    cancel();
    pool_.wait_idle();
}

void quick_measurement_proc_impl::prepare(std::function<void()> done) {
    start_async_task([this, done = std::move(done)] { prepare_task(done); });
}

void quick_measurement_proc_impl::cleanup(std::function<void()> done) {
    start_async_task([this, done = std::move(done)] { cleanup_task(done); });
}

void quick_measurement_proc_impl::start(bool with_correction, const speaker_profile* profile, const speaker* spkr) {
    // Without a prepared context there is nothing to measure with: the sweep,
    // the correction switches and the level offset all come from it.
    if (!prepared_.load(std::memory_order_acquire)) {
        return;
    }
    start_async_task([this, with_correction, profile, spkr] { measuring_task(with_correction, profile, spkr); });
}

std::vector<const speaker_profile*> quick_measurement_proc_impl::speaker_profiles() const {
    if (!prepared_.load(std::memory_order_acquire)) {
        return {};
    }
    return context_->speaker_profiles();
}

std::vector<const speaker*> quick_measurement_proc_impl::speakers(const speaker_profile* profile) const {
    if (!prepared_.load(std::memory_order_acquire)) {
        return {};
    }
    return context_->speakers(profile);
}

bool quick_measurement_proc_impl::has_level_offset(const speaker_profile* profile) const {
    return prepared_.load(std::memory_order_acquire) && context_->has_level_offset(profile);
}

void quick_measurement_proc_impl::start_recorder() {
    while (!recorder_->start()) {
        report_error(err_t::critical_audio);
    }
}

void quick_measurement_proc_impl::run_until_done(const std::unique_ptr<command_generator>& commands) {
    while (!holder_->engine.execute_with_retry(commands)) {
        report_error(err_t::connection_lost);
    }
}

void quick_measurement_proc_impl::prepare_task(const std::function<void()>& done) {
    auto& engine = holder_->engine;
    const target_profile& profile = *holder_->profile;
    try {
        // Whatever happens from here on, the end of the session takes the
        // device out of measurement mode again.
        engine.set_session_commands(nullptr, profile.measurement_mode_commands(false, false, nullptr));
        auto preparation = profile.pre_quick_measurement_commands();
        while (!preparation.second) {
            report_error(err_t::not_supported);
            preparation = profile.pre_quick_measurement_commands();
        }
        run_until_done(preparation.first);
        start_recorder();
        context_ = std::move(preparation.second);
        prepared_.store(true, std::memory_order_release);
    } catch (...) {
        leave_session(engine);
        throw;
    }
    finish_and_post(done);
}

void quick_measurement_proc_impl::measuring_task(bool with_correction, const speaker_profile* profile,
                                                 const speaker* spkr) {
    auto& engine = holder_->engine;
    const quick_measurement_context& context = *context_;
    // The task only ever ends by a cancel or a pause.
    const type_erased_guard leave([this, &engine] {
        recorder_->stop();
        leave_session(engine);
    });
    start_recorder();
    // The start commands stay installed, so every reconnect of the engine
    // switches the correction as chosen again.
    for (;;) {
        // One after the other: the order of a call's arguments is unspecified.
        auto start = context.prepare_commands(with_correction, profile);
        auto stop = context.cleanup_commands(with_correction, profile);
        if (engine.set_session_commands(std::move(start), std::move(stop))) {
            break;
        }
        report_error(err_t::connection_lost);
    }
    // The silent speaker stops the sweep.
    const auto sweep = context.sweep_commands(with_correction, profile, spkr);
    const auto stop_sweep = context.sweep_commands(with_correction, profile, speakers::none());
    run_until_done(sweep);
    for (;;) {
        token_.check();
        if (!check_for_audio_buffers(with_correction, profile, spkr)) {
            // A capture that went wrong is not the user's business: the sweep
            // starts afresh with the recorder. The demo recorder captures
            // nothing, so the device's sweep is left alone.
            const bool demo = recorder_->is_fake();
            if (!demo) {
                send_stop_commands(engine, stop_sweep);
            }
            start_recorder();
            if (!demo) {
                run_until_done(sweep);
            }
        }
        token_.check();
        std::this_thread::sleep_until(one_period_from_now());
    }
}

bool quick_measurement_proc_impl::check_for_audio_buffers(bool with_correction, const speaker_profile* profile,
                                                          const speaker* spkr) {
    const double offset = context_->level_offset(with_correction, profile, spkr);
    CCurve curve;
    const std::int32_t result = recorder_->poll_for_fr(curve, spkr, offset, [] {}, nullptr);
    token_.check();
    if (result == recorder_result::not_yet) {
        return true;
    }
    if (result != recorder_result::delivered) {
        return false;
    }
    // Fixed bands, not the speaker's own level band: the tool compares takes
    // of one speaker, and these are where subwoofers and the rest play well.
    const bool subwoofer = spkr->is_subwoofer();
    const double level = level_db(band_rms(curve, subwoofer ? 30.0 : 300.0, subwoofer ? 200.0 : 3000.0));
    smooth(curve, 12.0, 100.0);
    curve.m_cvData.to_polar_db();
    if (curve_) {
        dispatch_sync(curve_, curve, level);
    }
    return true;
}

void quick_measurement_proc_impl::cleanup_task(const std::function<void()>& done) {
    // Leaving measurement mode is a courtesy to the device: the tool is closing
    // either way, so a failure is not reported.
    const auto leave = holder_->profile->measurement_mode_commands(false, false, nullptr);
    holder_->engine.execute_with_retry(leave);
    finish_and_post(done);
}

std::unique_ptr<quick_measurement_proc> make_quick_measurement_proc(
    std::shared_ptr<connection_holder> holder, std::shared_ptr<microphone_handle> microphone,
    std::function<void(quick_measurement_proc::err_t)> error, std::function<void()> canceled,
    std::function<void(const CCurve&, double)> curve) {
    return std::make_unique<quick_measurement_proc_impl>(std::move(holder), std::move(microphone), std::move(error),
                                                         std::move(canceled), std::move(curve));
}

}  // namespace vyk
