#include "procedures/auto_phase_calibrator.h"

#include <cmath>
#include <utility>

#include "dsp/curve_search.h"
#include "dsp/curve_smoothing.h"
#include "model/curve_writer.h"
#include "model/speaker.h"
#include "pals/common/logger.h"
#include "procedures/stop_commands.h"
#include "runtime/type_erased_guard.h"

namespace vyk {
namespace {

constinit logger_handle auto_phase_calibrator_log{"AUTO_PHASE"};

// Two speakers sweeping together play about 6 dB louder than one.
constexpr double two_speaker_level_drop_db = 6.0;
constexpr double db_per_neper = 8.685889638065035;  // 20 / ln 10

std::unique_ptr<measurement_context> context_of(const file* project) {
    if (project == nullptr || project->measurement_metadata.context == nullptr) {
        return nullptr;
    }
    return project->measurement_metadata.context->clone();
}

}  // namespace

auto_phase_calibrator_proc_impl::auto_phase_calibrator_proc_impl(std::shared_ptr<connection_holder> holder,
                                                                 std::shared_ptr<microphone_handle> microphone,
                                                                 const file* project)
    : auto_phase_calibrator_proc_impl(
          holder, make_single_shot_audio_recorder(std::move(microphone), holder->profile->dsp_parameters()), project) {}

auto_phase_calibrator_proc_impl::auto_phase_calibrator_proc_impl(std::shared_ptr<connection_holder> holder,
                                                                 std::unique_ptr<audio_recorder> recorder,
                                                                 const file* project)
    : sweep_taking_base(std::move(holder)),
      context_(context_of(project)),
      project_(project),
      recorder_(std::move(recorder)) {
    VYK_LOG_INFO(auto_phase_calibrator_log, "auto_phase_calibrator_proc_impl()");
}

auto_phase_calibrator_proc_impl::~auto_phase_calibrator_proc_impl() {
    end_task(auto_phase_calibrator_log, "auto_phase_calibrator_proc_impl");
}

void auto_phase_calibrator_proc_impl::start_measuring(std::function<void()> prompt, curve_callback first_result,
                                                      curve_callback next_result, std::function<void(err_t)> error,
                                                      std::function<void()> paused, std::function<void()> canceled,
                                                      std::function<void(result_table)> result) {
    // The task releases the recorder and drops these callbacks on its worker
    // as it ends, so a procedure object serves one run only.
    if (started_ || token_.get_state() != progress_token::state::idle) {
        return;
    }
    started_ = true;
    prompt_ = std::move(prompt);
    first_result_ = std::move(first_result);
    next_result_ = std::move(next_result);
    result_ = std::move(result);
    error_ = std::move(error);
    paused_callback_ = std::move(paused);
    canceled_callback_ = std::move(canceled);
    start_async_task([this] { ending_a_stray_pause_as_cancel(auto_phase_calibrator_log, [this] { phase_task(); }); });
}

void auto_phase_calibrator_proc_impl::phase_task() {
    auto& engine = holder_->engine;
    const auto* device = holder_->profile;
    bool left_measurement_mode = false;
    const type_erased_guard on_exit([this, &engine, &left_measurement_mode] {
        if (!left_measurement_mode) {
            try {
                const auto restore = engine.override_settings(connection_helper::settings{nullptr, false, true});
                engine.run_stop_commands();
            } catch (...) {
                // Nothing cuts the stop commands short, not even a cancel. A
                // fault that still leaves them keeps them with the engine,
                // which runs them again when it is destroyed, unless a new
                // session replaces them first.
                VYK_LOG_ERROR(auto_phase_calibrator_log, "could not leave measurement mode");
            }
        }
        prompt_ = nullptr;
        result_ = nullptr;
        first_result_ = nullptr;
        next_result_ = nullptr;
        task_error_ = nullptr;
        recorder_.reset();
    });

    // Without a context there is no plan and nothing to measure against, and
    // without a phase manager the device cannot be told a phase: the user is
    // told as for a device without a correction, before anything is sent.
    phase_manager_ = device->get_auto_phase_manager();
    if (context_ == nullptr || phase_manager_ == nullptr) {
        VYK_LOG_ERROR(auto_phase_calibrator_log, "{}", context_ == nullptr ? "no measurement context to adjust the phase with"
                                                      : "the device has no automatic phase adjustment");
        again_after_pause([this] { report_error(err_t::no_correction_uploaded); });
        return;
    }

    // A pause at any step waits for the user's resume and runs the step again:
    // a task that ended on it would leave the screen with nothing to resume.
    again_after_pause([this] {
        while (!recorder_->start()) {
            report_error(err_t::audio_setup);
        }
    });
    again_after_pause([&] {
        while (!engine.set_session_commands(device->measurement_mode_commands(true, true, context_.get()),
                                            device->measurement_mode_commands(false, true, context_.get()))) {
            VYK_LOG_ERROR(auto_phase_calibrator_log, "Critical network error - couldn't enter measurement mode");
            report_error(err_t::network);
        }
    });

    const std::unique_ptr<auto_level_manager> level_manager = device->make_auto_level_manager(context_.get());
    const std::vector<auto_phase::alignment_step> plan =
        phase_manager_->measurements(*context_, project_->target_customizations_map);

    bool uploaded = false;
    const auto check = phase_manager_->check_uploaded_commands(*context_, uploaded);
    again_after_pause([&] {
        while (!engine.execute_with_retry(check)) {
            VYK_LOG_ERROR(auto_phase_calibrator_log, "Critical network error - couldn't check for an uploaded correction");
            report_error(err_t::network);
        }
    });
    if (!uploaded) {
        // The adjustment needs a correction on the device whatever happens to
        // the leave: a failed one is logged, and the user learns the reason.
        if (!engine.run_stop_commands()) {
            VYK_LOG_ERROR(auto_phase_calibrator_log, "Critical network error - couldn't leave measurement mode");
        }
        again_after_pause([this] { report_error(err_t::no_correction_uploaded); });
        return;
    }

    again_after_pause([this] { wait_for_user(token_, [this] { dispatch_async_impl(*dispatcher_, prompt_); }); });
    if (debug_curve_writer != nullptr) {
        debug_curve_writer->set_prefix("auto phase");
    }

    const double level0 = context_->chirp_level_offset();
    for (const auto& step : plan) {
        adjust(step, level0, level_manager.get());
    }

    token_.finish();
    VYK_LOG_INFO(auto_phase_calibrator_log, "Auto phase was successful");
    left_measurement_mode = engine.run_stop_commands();
    recorder_.reset();
    dispatch_async_impl(*dispatcher_, result_, results_);
}

void auto_phase_calibrator_proc_impl::adjust(const auto_phase::alignment_step& step, double level0,
                                             const auto_level_manager* level_manager) {
    search_.reset();
    auto_phase::measurement request{step.profile,  step.reference_speakers,
                                    step.subwoofer, 0.0,
                                    context_.get(), &project_->target_customizations_map};
    const double level = set_level(step, level0, level_manager);
    // The first sweep after a change of speakers and level is not scored.
    capture_measurement(request, level);

    auto_phase::search_phases(
        search_, step.finest_phase_step,
        [&](double phase) {
            request.phase = phase;
            handle_measurement(request, level, step.crossover);
        },
        [this](double) { skip_phase(); });

    results_.find_or_insert(step.profile)
        .insert_or_assign(step.subwoofer->combination(),
                          basic_phase_filter{auto_phase::filter_frequency(step.crossover), search_.best_phase});
    // Ends the speaker's curves on the one the filter keeps.
    request.phase = search_.best_phase;
    handle_measurement(request, level, step.crossover);
}

double auto_phase_calibrator_proc_impl::set_level(const auto_phase::alignment_step& step, double level0,
                                                  const auto_level_manager* level_manager) {
    if (level_manager == nullptr) {
        return level0;
    }
    double level = step.reference_speakers.size() > 1 ? level0 - two_speaker_level_drop_db : level0;
    VYK_LOG_INFO(auto_phase_calibrator_log, "setting level offset to {}", level);
    // The manager may clamp the level; the clamped value is what was set.
    const auto set = level_manager->set_chirp_level_commands(level);
    again_after_pause([&] {
        while (!holder_->engine.execute_with_retry(set)) {
            VYK_LOG_ERROR(auto_phase_calibrator_log, "Critical network error - couldn't set the sweep level");
            report_error(err_t::network);
        }
    });
    if (context_->chirp_level_offset() != level) {
        VYK_LOG_INFO(auto_phase_calibrator_log, "warning: level offset was set to {} instead of the cached value {}", level,
                     context_->chirp_level_offset());
    }
    context_->set_chirp_level_offset(level);
    return level;
}

void auto_phase_calibrator_proc_impl::skip_phase() {
    // Nothing to repeat at a phase that is not captured: the search goes on
    // with the next one after the user resumes.
    again_after_pause([this] { token_.check(); });
}

void auto_phase_calibrator_proc_impl::handle_measurement(const auto_phase::measurement& request, double level,
                                                         double crossover) {
    CCurve curve = capture_measurement(request, level);
    smooth(curve, 12.0, 100.0);
    const double low = crossover / 2.0;
    const double high = crossover * 2.0;
    double rms = band_rms(curve, low, high);
    if (!(rms > 0.0)) {
        rms = 1e-40;
    }
    const double sensitivity = db_per_neper * std::log(rms);
    curve.m_cvData.to_polar_db();
    const double dip =
        curve.m_cvData.size() > 0 ? curve.m_cvData.RealVect[min_index_between(curve, low, high)] : zero_magnitude_db;
    const double weighted = (sensitivity + dip) / 2.0;
    VYK_LOG_INFO(auto_phase_calibrator_log, "phase {}, sensitivity = {}, dip = {}, weighted = {}", request.phase, sensitivity, dip,
                 weighted);
    const bool first = search_.take(request.phase, weighted, dip);
    deliver(first ? first_result_ : next_result_, request.subwoofer, curve, weighted, request.phase);
}

void auto_phase_calibrator_proc_impl::deliver(const curve_callback& callback, const speaker* adjusted,
                                              const CCurve& curve, double weighted, double phase) {
    if (!callback) {
        return;
    }
    // A pause noticed while the curve is handed over waits for the user's
    // resume; the curve is shown once either way.
    hand_over_through_pauses(callback, adjusted, curve, weighted, phase);
}

CCurve auto_phase_calibrator_proc_impl::capture_measurement(const auto_phase::measurement& request, double level) {
    const speaker* swept = request.speakers.empty() ? speakers::none() : request.speakers.front();
    return take_sweep(auto_phase_calibrator_log, *recorder_, swept, level, [&] {
        auto_phase::measurement stop_request = request;
        stop_request.speakers = {speakers::none()};
        stop_request.subwoofer = speakers::none();
        return sweep_commands_pair{phase_manager_->measurement_commands(request),
                                   phase_manager_->measurement_commands(stop_request)};
    });
}

}  // namespace vyk
