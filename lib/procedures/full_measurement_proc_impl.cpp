#include "procedures/full_measurement_proc_impl.h"

#include <algorithm>
#include <cmath>

#include "dsp/curve_search.h"
#include "dsp/curve_smoothing.h"
#include "model/curve_writer.h"
#include "model/measurement_position.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "pals/common/logger.h"
#include "procedures/measurement_checks.h"
#include "procedures/stop_commands.h"
#include "runtime/type_erased_guard.h"

namespace vyk {
namespace {

constinit logger_handle full_measurement_proc_impl_log{"MEASUREMENT"};

}  // namespace

full_measurement_proc_impl::full_measurement_proc_impl(std::shared_ptr<connection_holder> holder,
                                                       std::shared_ptr<microphone_handle> microphone,
                                                       const measurement_context& context,
                                                       const measurement_metadata& metadata,
                                                       const speaker_profile* profile,
                                                       const dictionary<const speaker*, position_curves>& stored,
                                                       const speaker_delays& speaker_list, bool distances_required)
    : sweep_taking_base(std::move(holder)),
      context_(context.clone()),
      profile_(profile),
      auto_level_(holder_->profile->make_auto_level_manager(context_.get())),
      microphone_(std::move(microphone)),
      parameters_(holder_->profile->dsp_parameters()),
      chirp_level_(context.chirp_level_offset()) {
    pending_ = metadata.pending_measurements(profile, stored, true, speaker_list, distances_required);
    distance_plan_ = metadata.pending_measurements(profile, {}, false, speaker_list, distances_required);
    for (const auto& entry : pending_) {
        if (std::find(level_speakers_.begin(), level_speakers_.end(), entry.spkr) == level_speakers_.end()) {
            level_speakers_.push_back(entry.spkr);
        }
    }
    VYK_LOG_INFO(full_measurement_proc_impl_log, "full_measurement_proc_impl()");
}

full_measurement_proc_impl::~full_measurement_proc_impl() { end_task(full_measurement_proc_impl_log, "full_measurement_proc_impl"); }

void full_measurement_proc_impl::start_measuring(callbacks&& cb) {
    // A start while a task exists queues nothing; the running task keeps the
    // callbacks it reads on its worker.
    if (token_.get_state() != progress_token::state::idle) {
        return;
    }
    position_prompt_ = std::move(cb.position_prompt);
    done_ = std::move(cb.done);
    frequency_range_ = std::move(cb.frequency_range);
    distance_result_ = std::move(cb.distance_result);
    measurement_result_ = std::move(cb.measurement_result);
    error_ = std::move(cb.error);
    paused_callback_ = std::move(cb.paused);
    canceled_callback_ = std::move(cb.canceled);
    start_async_task(
        [this] { ending_a_stray_pause_as_cancel(full_measurement_proc_impl_log, [this] { measurement_task(); }); });
}

void full_measurement_proc_impl::report(err_t code, error_argument payload) { report_error(code, std::move(payload)); }

void full_measurement_proc_impl::post_error(err_t code, error_argument payload) {
    dispatch_async_impl(*dispatcher_, task_error_, code, std::move(payload));
}

void full_measurement_proc_impl::measurement_task() {
    std::function<void()> done;
    {
        auto& engine = holder_->engine;
        const type_erased_guard leave([this, &engine] {
            position_prompt_ = nullptr;
            task_error_ = nullptr;
            done_ = nullptr;
            frequency_range_ = nullptr;
            distance_result_ = nullptr;
            measurement_result_ = nullptr;
            try {
                engine.run_stop_commands();
            } catch (...) {
                // Nothing cuts the stop commands short, not even a cancel. A
                // fault that still leaves them keeps them with the engine,
                // which runs them again when it is destroyed, unless a new
                // session replaces them first.
                VYK_LOG_ERROR(full_measurement_proc_impl_log, "could not leave measurement mode");
            }
        });
        // A pause at any step waits for the user's resume and runs the step
        // again: a task that ended on it would leave the screen with nothing
        // to resume.
        again_after_pause([&] {
            bool prepared =
                engine.set_session_commands(holder_->profile->measurement_mode_commands(true, true, context_.get()),
                                            holder_->profile->measurement_mode_commands(false, true, context_.get()));
            while (!prepared) {
                token_.check();
                VYK_LOG_ERROR(full_measurement_proc_impl_log, "Critical network error - couldn't prepare for measurement");
                report(err_t::network);
                prepared = engine.reconnect();
            }
        });
        do_level_checks();
        do_distance_checks();
        measurement_loop();
        token_.finish();
        VYK_LOG_INFO(full_measurement_proc_impl_log, "Measurement was successful");
        done = done_;
    }
    // Only once the device is out of measurement mode: the screen that hears
    // of the end may use the device at once, and the stop commands must not
    // run alongside its commands or after them.
    dispatch_async_impl(*dispatcher_, done);
}

std::unique_ptr<audio_recorder> full_measurement_proc_impl::started_recorder() {
    auto recorder = make_single_shot_audio_recorder(microphone_, parameters_);
    again_after_pause([&] {
        while (!recorder->start()) {
            report(err_t::audio_setup);
        }
    });
    const auto [low, high] = recorder->mic_eq_range();
    if (frequency_range_) {
        frequency_range_(frequency_range_t{low, high});
    }
    return recorder;
}

void full_measurement_proc_impl::measurement_loop() {
    auto recorder = started_recorder();
    for (const auto& entry : pending_) {
        const region_of_room region = context_->region_of(entry.profile, entry.spkr);
        // A pause before the entry is measured asks for the microphone at its
        // place again after the resume; the capture and the hand-over wait
        // for the resume themselves; a pause after them waits before the next
        // entry.
        again_after_pause([&] {
            token_.check();
            prompt_position(entry, region);
        });
        handle_measurement(*recorder, entry, context_->chirp_level_offset());
        again_after_pause([this] { token_.check(); });
    }
}

void full_measurement_proc_impl::prompt_position(const measurement_info& entry, region_of_room region) {
    wait_for_user(token_, [&] { dispatch_async_impl(*dispatcher_, position_prompt_, entry, region); });
    if (debug_curve_writer != nullptr) {
        debug_curve_writer->set_prefix(
            fmt::format("{} {} {}", entry.profile->name(), entry.spkr->name(), entry.position->name()));
    }
}

double full_measurement_proc_impl::handle_measurement(audio_recorder& recorder, const measurement_info& entry,
                                                      double level) {
    CCurve curve = capture_measurement(recorder, entry.spkr, level);
    smooth(curve, 12.0, 100.0);
    const bool subwoofer = entry.spkr->is_subwoofer();
    double rms = band_rms(curve, subwoofer ? 30.0 : 300.0, subwoofer ? 200.0 : 3000.0);
    if (!(rms > 0.0)) {
        rms = 1e-40;
    }
    const double sensitivity = std::log(rms) * 8.685889638065035;
    VYK_LOG_INFO(full_measurement_proc_impl_log, "sensitivity = {}", sensitivity);
    curve.m_cvData.to_polar_db();
    hand_over_through_pauses(measurement_result_, entry, curve, sensitivity);
    return sensitivity;
}

CCurve full_measurement_proc_impl::capture_measurement(audio_recorder& recorder, const speaker* spkr, double level) {
    const auto* device = holder_->profile;
    return take_sweep(full_measurement_proc_impl_log, recorder, spkr, level, [&] {
        return sweep_commands_pair{device->sweep_commands(*context_, spkr, false),
                                   device->sweep_commands(*context_, speakers::none(), false)};
    });
}

}  // namespace vyk
