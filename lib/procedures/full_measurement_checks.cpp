// The sweep-level check and the distance check of the full measurement.

#include <algorithm>
#include <chrono>
#include <cmath>

#include "audio/sweep.h"
#include "calculation/cdsp_engine.h"
#include "dsp/curve_transform.h"
#include "dsp/sample_block.h"
#include "model/speaker.h"
#include "pals/common/logger.h"
#include "procedure_base/wait_for_user.h"
#include "procedures/full_measurement_proc_impl.h"
#include "procedures/measurement_checks.h"
#include "procedures/stop_commands.h"

namespace vyk {
namespace {

constinit logger_handle full_measurement_checks_log{"MEASUREMENT"};

// A cancel or a pause ends the wait at once (by its exception).
void sleep_seconds(const full_measurement_proc_impl::sleep_function& sleep, progress_token& token, double s) {
    // Turns fractional seconds, such as 0.4125 times the sweep duration, into the steady clock's
    // duration; `duration_cast` truncates any remainder.
    sleep(token, std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(s)));
}

// Keeps one entry per speaker: measuring a speaker again overwrites its level and keeps its place
// in the list.
void set_level(std::vector<std::pair<const speaker*, double>>& list, const speaker* s, double value) {
    for (auto& [owner, level] : list) {
        if (owner == s) {
            level = value;
            return;
        }
    }
    list.emplace_back(s, value);
}

}  // namespace

void full_measurement_proc_impl::change_chirp_level(double level) {
    // Without an auto-level manager the chirp level is never changed, and `chirp_level_` keeps its
    // value.
    if (!auto_level_) {
        return;
    }
    again_after_pause([&] {
        for (;;) {
            auto commands = auto_level_->set_chirp_level_commands(level);
            // A null command stream means the manager sets nothing for this level, so
            // `chirp_level_` and the context's offset stay as they were.
            if (!commands) {
                return;
            }
            // On success, `chirp_level_` and the context's offset are updated together, so later
            // measurements are read against the level actually set.
            if (holder_->engine.execute_with_retry(commands)) {
                chirp_level_ = level;
                context_->set_chirp_level_offset(level);
                return;
            }
            // Asks the user and reconnects until a reconnect succeeds; the loop then sends the
            // same level's commands again.
            recover_connection(full_measurement_checks_log, "set desired chirp level commands to target", err_t::network,
                               std::string{});
        }
    });
}

void full_measurement_proc_impl::do_level_checks() {
    // With no speakers to check, the chirp level is left as it is.
    if (level_speakers_.empty()) {
        return;
    }
    auto recorder = started_recorder();
    change_chirp_level(std::min(chirp_level_, highest_starting_chirp_level));

    // Example: a nominal reference level of 75 gives a target of 70.
    const double target = parameters_.nominal_reference_level - 5.0;
    const auto subwoofers = static_cast<std::size_t>(
        std::count_if(level_speakers_.begin(), level_speakers_.end(), [](const speaker* s) { return s->is_subwoofer(); }));
    const measurement_position* position = pending_.front().position;
    bool adjusting = true;
    // Stays true only while every speaker so far is a subwoofer, so a leading run of subwoofers
    // keeps being measured in the adjusting branch.
    bool leading = true;
    for (const speaker* s : level_speakers_) {
        const region_of_room region = context_->region_of(profile_, s);
        const measurement_info entry{profile_, s, position};
        leading = leading && s->is_subwoofer();
        bool done = false;
        double measured = 0.0;
        while (!done) {
            try {
                token_.check();
                prompt_position(entry, region);
                // `handle_measurement` gives the level relative to the chirp level; adding the
                // chirp level makes it absolute.
                measured = handle_measurement(*recorder, entry, chirp_level_) + chirp_level_;
                VYK_LOG_INFO(full_measurement_checks_log, "measured level at {:.1f}", measured);
                if (leading || adjusting) {
                    // Only the first speaker gets a proposed level, and only when a manager
                    // exists. Leading subwoofers after it get none and are done after one
                    // measurement.
                    const auto next = adjusting && has_auto_level_manager()
                                          ? adjusted_chirp_level(chirp_level_, measured, target)
                                          : std::nullopt;
                    if (!next || *next == chirp_level_) {
                        done = true;
                    } else {
                        const double before = chirp_level_;
                        change_chirp_level(*next);
                        // A manager that sets nothing leaves the level where
                        // it was: measuring again would change nothing.
                        done = chirp_level_ == before;
                    }
                } else if (!s->is_subwoofer()) {
                    // Main speakers after the first are measured once without any judgement.
                    done = true;
                } else {
                    double lo = 0.0;
                    double hi = 0.0;
                    // Example: main levels of -3 and 2 give `lo` -3 and `hi` 2. With no main
                    // levels yet, both stay 0.
                    for (std::size_t i = 0; i < main_levels_.size(); ++i) {
                        lo = i == 0 ? main_levels_[i].second : std::min(lo, main_levels_[i].second);
                        hi = i == 0 ? main_levels_[i].second : std::max(hi, main_levels_[i].second);
                    }
                    const auto verdict = judge_subwoofer(measured - chirp_level_, lo, hi, subwoofers);
                    if (verdict.direction == 0) {
                        done = true;
                    } else {
                        // `done` is handed over by address, so the user's answer can accept the
                        // level instead of measuring again.
                        report(verdict.direction < 0 ? err_t::subwoofer_too_low : err_t::subwoofer_too_high,
                               err_level_argument{verdict.difference_db, &done});
                    }
                }
                token_.check();
            } catch (const progress_token::paused&) {
                // After the resume the loop runs again, and the speaker is prompted for and
                // measured again.
                wait_out_pause();
            }
        }
        // Stored relative to the chirp level in force now.
        set_level(all_levels_, s, measured - chirp_level_);
        if (!s->is_subwoofer()) {
            set_level(main_levels_, s, measured - chirp_level_);
        }
        // Only the first speaker may move the chirp level during the loop.
        adjusting = false;
    }

    const bool only_subwoofers = subwoofers == level_speakers_.size();
    double final_level = chirp_level_;
    for (const auto& [s, rel] : all_levels_) {
        if (only_subwoofers || !s->is_subwoofer()) {
            // Raises the level so that each counted speaker would reach the target. Example:
            // target 70 and a relative level of -8 give 78, which is kept when it is above the
            // current level.
            final_level = std::max(final_level, static_cast<double>(std::lround(target - rel)));
        }
    }
    change_chirp_level(std::clamp(final_level, lowest_chirp_level, highest_chirp_level));
}

void full_measurement_proc_impl::do_distance_checks() {
    // Nothing is measured or posted when distances are off or the plan is empty.
    if (!parameters_.measures_distances || distance_plan_.empty()) {
        return;
    }
    // The demo microphone gets a distance of 0 for each entry, without any sweep being played.
    if (microphone_->descriptor.kind == demo_microphone_kind) {
        for (const auto& entry : distance_plan_) {
            dispatch_async_impl(*dispatcher_, distance_result_, entry, 0.0);
        }
        return;
    }
    auto& engine = holder_->engine;
    const auto* device = holder_->profile;
    const std::uint64_t n = parameters_.sweep_length;
    const std::uint64_t rate = parameters_.sweep_rate;
    // The sweep's duration in seconds: for example, 48000 samples at 48000 Hz give 1 s. The waits
    // below are multiples of it.
    const double v = static_cast<double>(n) / static_cast<double>(rate);
    const unit_format_table& units = parameters_.distance_units;

    // The stream is complete once it holds three sweep lengths of samples.
    auto stream = std::make_unique<mini_pals::acap::single_shot>(3 * n);
    std::unique_ptr<mini_pals::acap::capture> capture;
    const auto make_capture = [&] {
        for (;;) {
            try {
                capture = mini_pals::acap::make_windows_capture(microphone_, stream.get(),
                                                                static_cast<std::uint32_t>(rate), 12.0);
                return;
            } catch (const std::exception& e) {
                // Each failed open asks the user before the next attempt.
                report(err_t::audio_setup, std::string(e.what()));
            }
        }
    };
    // The capture device goes before the stream it feeds, however the check ends.
    const type_erased_guard close_capture([&] { capture.reset(); });
    again_after_pause(make_capture);
    again_after_pause([&] { sleep_seconds(sleep_, token_, 0.4125 * v); });

    // The first entry's speaker `w` is played before each entry's speaker `b`, and the delay of
    // `b` is measured relative to it.
    const speaker* w = distance_plan_.front().spkr;
    const auto w_sweep = device->sweep_commands(*context_, w, true);
    // Sweep commands for no speaker stop whatever sweep is playing.
    const auto stop_sweep = device->sweep_commands(*context_, speakers::none(), true);
    const auto restore = engine.override_settings(connection_helper::settings{nullptr, false, true});
    // Built from the same length, rate and band as the played sweep, as the reference that
    // `extract_relative_delay` compares against.
    const CCurve reference =
        to_frequency_domain(generate_exponential_sweep(static_cast<std::int64_t>(n), static_cast<std::int64_t>(rate),
                                                       parameters_.sweep_start_hz, parameters_.sweep_end_hz));

    again_after_pause([this] { report(err_t::ready_for_relative_delays); });

    std::vector<std::pair<const speaker*, double>> out_of_range;
    int last_unit_key = -1;
    bool repeat = false;
    while (!repeat) {
        // Each pass starts as the last one. Only out-of-range results reset the flag, and then the
        // user's answer decides whether the whole plan is measured again.
        repeat = true;
        for (const auto& entry : distance_plan_) {
            const speaker* b = entry.spkr;
            const auto b_sweep = device->sweep_commands(*context_, b, true);
            const auto [distance, unit, reference_speaker] = context_->reference_distance(entry.profile);
            (void)reference_speaker;
            const int unit_key = static_cast<int>(unit);
            last_unit_key = unit_key;
            // The entry's reference distance as a delay; it is added to the measured relative
            // delay.
            const double ref = units.to_delay(distance, unit_key);
            // After a failed command this tries to stop the sweep, then asks the user and
            // reconnects until a reconnect succeeds. The `continue` after each call measures the
            // entry again from its first step.
            const auto fail = [&](const std::string& text) {
                VYK_LOG_ERROR(full_measurement_checks_log, "got error: {}", text);
                engine.execute_with_retry(stop_sweep);
                do {
                    report(err_t::network, text);
                } while (!engine.reconnect());
            };
            bool entry_done = false;
            while (!entry_done) {
                // A pause anywhere in the entry waits for the user's resume;
                // the entry is then measured again from the start.
                try {
                    if (!engine.execute_with_retry(stop_sweep)) {
                        fail("failed to stop");
                        continue;
                    }
                    // A silent gap of 1.1 sweep lengths before the capture is armed.
                    sleep_seconds(sleep_, token_, 1.1 * v);
                    stream->arm({});
                    // The capture is armed before the prompts and the sweeps start.
                    sleep_(token_, std::chrono::milliseconds(500));
                    prompt_position({entry.profile, w, entry.position}, context_->region_of(profile_, w));
                    if (!engine.execute_with_retry(w_sweep)) {
                        fail("failed to start speaker A");
                        continue;
                    }
                    sleep_seconds(sleep_, token_, 0.3 * v);
                    if (!engine.execute_with_retry(b_sweep)) {
                        fail("failed to start speaker A");
                        continue;
                    }
                    sleep_seconds(sleep_, token_, 0.6 * v);
                    prompt_position({entry.profile, b, entry.position}, context_->region_of(profile_, b));
                    sleep_seconds(sleep_, token_, 0.3 * v);
                    if (!engine.execute_with_retry(stop_sweep)) {
                        fail("failed to stop");
                        continue;
                    }
                    bool captured = false;
                    try {
                        // `sleep_` raises on a cancel or a pause, so this wait cannot outlast
                        // either.
                        while (!stream->is_complete()) {
                            sleep_(token_, std::chrono::milliseconds(100));
                        }
                        captured = true;
                    } catch (const std::exception& e) {
                        const std::string text = e.what();
                        VYK_LOG_ERROR(full_measurement_checks_log, "Failed to get audio capture: {}", text);
                        VYK_LOG_ERROR(full_measurement_checks_log, "got error: {}", text);
                        engine.execute_with_retry(stop_sweep);
                        // The capture is reopened until it succeeds, asking the user before each
                        // attempt; the entry is then measured again.
                        do {
                            capture.reset();
                            report(err_t::audio_setup, text);
                            try {
                                capture = mini_pals::acap::make_windows_capture(
                                    microphone_, stream.get(), static_cast<std::uint32_t>(rate), 12.0);
                            } catch (const std::exception&) {
                                capture.reset();
                            }
                        } while (!capture);
                    }
                    if (!captured) {
                        continue;
                    }
                    std::vector<double> samples = stream->take_samples();
                    CCurve curve(samples.size(), rate, samples.data());
                    // Removes the mean of the samples before filtering.
                    remove_mean(static_cast<int>(curve.size()), curve.m_cvData.RealVect.data());
                    // When a subwoofer takes part, the band is 5 to 1000 Hz; otherwise it is 300
                    // to 3000 Hz.
                    const bool low_band = w->is_subwoofer() || b->is_subwoofer();
                    const double high_pass_hz = low_band ? 5.0 : 300.0;
                    const double low_pass_hz = low_band ? 1000.0 : 3000.0;
                    const double fs = static_cast<double>(rate);
                    // Running each filter twice doubles its attenuation in dB.
                    for (int pass = 0; pass < 2; ++pass) filter_block(curve.m_cvData.RealVect, distance_high_pass(fs, high_pass_hz));
                    for (int pass = 0; pass < 2; ++pass) filter_block(curve.m_cvData.RealVect, distance_low_pass(fs, low_pass_hz));
                    const auto found = CDSPEngine::FindConsecutiveWindowedLogChirps(
                        curve.m_cvData.RealVect.data(), curve.size(), n, parameters_.sweep_start_hz,
                        parameters_.sweep_end_hz, high_pass_hz, low_pass_hz);
                    // No pair of chirps found leads to the distance_failed question below.
                    if (found) {
                        const double delay =
                            extract_relative_delay(reference, curve, found->first, found->second, w, b, parameters_);
                        // The distance as a delay: the measured offset from `w` plus the reference
                        // delay.
                        const double total = delay + ref;
                        const int row = units.row_of(unit_key);
                        // The unit row's limits, divided by the row's factor, give delays
                        // comparable with `total`.
                        const double max_delay = row >= 0 ? units.max[static_cast<std::size_t>(row)] /
                                                                units.factor[static_cast<std::size_t>(row)]
                                                          : 0.0;
                        const double min_delay = row >= 0 ? units.min[static_cast<std::size_t>(row)] /
                                                                units.factor[static_cast<std::size_t>(row)]
                                                          : 0.0;
                        // The negated comparison also counts a NaN total as out of range.
                        if (total > max_delay || !(total >= min_delay)) {
                            set_level(out_of_range, b, total);
                        }
                        // An out-of-range result is still posted; it is also listed for the
                        // question after the pass.
                        dispatch_async_impl(*dispatcher_, distance_result_, entry, total);
                        entry_done = true;
                    } else {
                        bool proceed = false;
                        // `proceed` starts false; the user's answer may set it to accept a
                        // distance of 0, and otherwise the entry is measured again.
                        report(err_t::distance_failed,
                               err_speaker_distance_argument{&proceed, "Couldn't calculate the speaker distance"});
                        if (proceed) {
                            dispatch_async_impl(*dispatcher_, distance_result_, entry, 0.0);
                            entry_done = true;
                        }
                    }
                } catch (const progress_token::paused&) {
                    // The sweeps of the entry may be playing: they stop while
                    // the check waits.
                    send_stop_commands_unwinding(engine, stop_sweep);
                    wait_out_pause();
                }
            }
        }
        if (!out_of_range.empty()) {
            // Cleared so that the whole plan is measured again unless the user's answer sets
            // `repeat` back to true.
            repeat = false;
            again_after_pause([&] {
                report(err_t::distances_out_of_range,
                       err_speaker_distance_argument{&repeat, out_of_range_message(out_of_range, units, last_unit_key)});
            });
        }
    }
}

}  // namespace vyk
