/*
 * Turns microphone capture into frequency-response curves. The base opens the capture device on a
 * stream of the derived recorder and, when correction is wanted, loads a microphone correction;
 * finish_response then applies that correction and removes the level. The single-shot recorder
 * hands its buffer to a stream three sweep lengths long, waits until it is complete and extracts
 * from it, retrying poor takes up to a limit. The continuous recorder collects sweep-long blocks
 * in a ring and, once three are held, extracts from a window built from them. start must run
 * before poll_for_fr, which returns not_yet until there is enough audio; the factories return a
 * fake recorder for the demo microphone.
 */
#include "audio/audio_recorder.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "audio/calibration_file.h"
#include "audio/fake_audio_recorder.h"
#include "audio/hard_coded_correction.h"
#include "model/curve_writer.h"
#include "model/speaker.h"
#include "pals/common/logger.h"

namespace vyk {
namespace {

constinit logger_handle audio_recorder_log{"AUDIO_RECORDER"};

namespace acap = mini_pals::acap;

}  // namespace

audio_recorder_base::audio_recorder_base(std::shared_ptr<microphone_handle> microphone,
                                         const profile_dsp_parameters* parameters, bool correct)
    : microphone_(std::move(microphone)), parameters_(parameters), correct_(correct) {}

audio_recorder_base::~audio_recorder_base() {
    // The capture device feeds a stream of the derived recorder: the derived
    // destructors end it first; this is for a base left with one anyway.
    capture_.reset();
}

// Gives the band the loaded correction covers, or 30 to 1000 when none is loaded.
std::pair<double, double> audio_recorder_base::mic_eq_range() {
    if (correction_) {
        return {correction_->low_limit(), correction_->high_limit()};
    }
    return {30.0, 1000.0};
}

// Returns false if the device can't be opened, or if correction is wanted and no curve loads. In
// the second case the capture stays open but its measurements go uncorrected.
bool audio_recorder_base::audio_capture_setup_helper(acap::audio_stream* stream, std::uint32_t rate) {
    VYK_LOG_INFO(audio_recorder_log, "Initializing audio capture");
    // The old capture and correction are dropped before the new device is made, so a failed setup
    // leaves neither behind.
    capture_.reset();
    correction_.reset();
    try {
        capture_ = acap::make_windows_capture(microphone_, stream, rate, 0.0);
    } catch (const acap::audio_capture_exception& e) {
        VYK_LOG_INFO(audio_recorder_log, "Failed to initialize the audio capture device. fn={}, error={}", e.where(), e.what());
        return false;
    }
    // Without correction, a working capture is all that is needed.
    if (!correct_) {
        return true;
    }
    const std::string id = capture_->id();
    try {
        const std::string path = capture_->calibration_file_path();
        const std::string serial = capture_->calibration_serial();
        // The calibration file is used only when the device reports both a path and a serial;
        // otherwise the curve is looked up by the device id.
        if (!path.empty() && !serial.empty()) {
            correction_ = make_file_correction(path, serial);
        } else {
            correction_ = make_hard_coded_correction(id);
        }
        VYK_LOG_INFO(audio_recorder_log, "using microphone correction for {}", id);
        return true;
    } catch (const std::runtime_error& e) {
        VYK_LOG_INFO(audio_recorder_log, "Failed to load a curve correction for the {} measurements will not be calibrated ({}).",
                     id, e.what());
        correction_.reset();
        return false;
    }
}

// The correction runs first, in place. The level is then divided out: level_db 6 scales by
// exp(-6·ln10/20), about 0.501.
void audio_recorder_base::finish_response(CCurve& response, double level_db, bool debug_copy) const {
    if (correction_) {
        correction_->apply(response);
        if (debug_copy && debug_curve_writer != nullptr) {
            CCurve copy = response;
            copy.m_Text = "corrected";
            debug_curve_writer->write(copy);
        }
    }
    // At 0 dB the factor would be 1, so the scaling is skipped.
    if (level_db != 0.0) {
        response.scale(std::exp(-level_db * std::log(10.0) / 20.0));
    }
}

single_shot_audio_recorder::single_shot_audio_recorder(std::shared_ptr<microphone_handle> microphone,
                                                       const profile_dsp_parameters* parameters)
    : audio_recorder_base(std::move(microphone), parameters, true),
      stream_(3 * parameters->sweep_length) {}

single_shot_audio_recorder::~single_shot_audio_recorder() { capture_.reset(); }

bool single_shot_audio_recorder::start() {
    // Each start begins the retry count afresh.
    takes_ = 0;
    return audio_capture_setup_helper(&stream_, static_cast<std::uint32_t>(parameters_->sweep_rate));
}

std::int32_t single_shot_audio_recorder::poll_for_fr(CCurve& response, const speaker* spkr, double level_db,
                                                     const std::function<void()>& on_take_complete, double* snr) {
    // The buffer moves into the stream once per take; armed_ keeps later polls from arming again
    // while it fills.
    if (!armed_) {
        stream_.arm(std::move(buffer_));
        armed_ = true;
    }
    try {
        if (!stream_.is_complete()) {
            return recorder_result::not_yet;
        }
    } catch (const acap::audio_capture_exception& e) {
        VYK_LOG_ERROR(audio_recorder_log, "Critical audio setup error: {}", e.what());
        // Taking the samples back lets the buffer be reused, and clearing armed_ lets the next
        // poll arm the stream again.
        buffer_ = stream_.take_samples();
        armed_ = false;
        return recorder_result::capture_failed;
    }
    buffer_ = stream_.take_samples();
    armed_ = false;
    // takes_ counts completed takes since the last delivery or start; the callback runs before
    // extraction, whatever its result.
    ++takes_;
    on_take_complete();

    CCurve extracted;
    impulse_response_extractor extractor(frequencies(), std::move(buffer_), period(), 3 * period(), rate(),
                                         spkr->is_subwoofer(), true);
    try {
        VYK_LOG_INFO(audio_recorder_log, "Proc created");
        extracted = extractor.extract_frequency_response();
        if (snr != nullptr) {
            *snr = extractor.snr();
        }
        VYK_LOG_INFO(audio_recorder_log, "Got fr");
        // The samples come back from the extractor on both paths, so the next arm reuses the same
        // buffer.
        buffer_ = extractor.take_samples();
    } catch (const std::runtime_error& e) {
        VYK_LOG_ERROR(audio_recorder_log, "Poor audio quality: {}", e.what());
        buffer_ = extractor.take_samples();
        // With retry_limit_ 3, takes 1 and 2 give retry and take 3 gives rejected; only a delivery
        // or start resets the count.
        return takes_ >= retry_limit_ ? recorder_result::rejected : recorder_result::retry;
    }
    finish_response(extracted, level_db, true);
    response = std::move(extracted);
    takes_ = 0;
    return recorder_result::delivered;
}

continuous_audio_recorder::continuous_audio_recorder(std::shared_ptr<microphone_handle> microphone,
                                                     const profile_dsp_parameters* parameters)
    : audio_recorder_base(std::move(microphone), parameters, true), stream_(parameters->sweep_length) {}

continuous_audio_recorder::~continuous_audio_recorder() { capture_.reset(); }

// Every held block goes back to the stream after a flush, so a restart or stop begins with an
// empty ring.
void continuous_audio_recorder::return_ring() {
    stream_.flush();
    for (auto& block : ring_) {
        stream_.recycle_block(std::move(block));
    }
    ring_.clear();
}

bool continuous_audio_recorder::start() {
    return_ring();
    return audio_capture_setup_helper(&stream_, static_cast<std::uint32_t>(parameters_->sweep_rate));
}

void continuous_audio_recorder::stop() { return_ring(); }

std::int32_t continuous_audio_recorder::poll_for_fr(CCurve& response, const speaker* spkr, double level_db,
                                                    const std::function<void()>& on_take_complete, double* snr) {
    // Collection begins on the first poll after setup, not in start.
    if (!stream_.is_collecting()) {
        stream_.start_collecting();
    }
    try {
        if (!stream_.has_block()) {
            return recorder_result::not_yet;
        }
        ring_.push_back(stream_.pop_block());
    } catch (const acap::audio_capture_exception& e) {
        VYK_LOG_ERROR(audio_recorder_log, "Critical audio setup error: {}", e.what());
        return recorder_result::capture_failed;
    }
    // Each poll adds at most one block, so the first three polls that find a block build no
    // window.
    if (ring_.size() < 3) {
        return recorder_result::not_yet;
    }
    on_take_complete();

    // The first n samples of ring blocks 0, 1 and 2 are laid end to end; with n = 48000 the window
    // holds 144000 samples.
    const auto n = static_cast<std::size_t>(period());
    window_.resize(3 * n);
    for (std::size_t b = 0; b < 3; ++b) {
        std::copy(ring_[b].begin(), ring_[b].begin() + static_cast<std::ptrdiff_t>(n),
                  window_.begin() + static_cast<std::ptrdiff_t>(b * n));
    }
    // From the fourth block on, the window has been built before the oldest block goes back to the
    // stream, leaving three blocks in the ring.
    if (ring_.size() > 3) {
        stream_.recycle_block(std::move(ring_.front()));
        ring_.pop_front();
    }

    // window_ moves into the extractor and is taken back on both paths below.
    impulse_response_extractor extractor(frequencies(), std::move(window_), period(), 3 * period(), rate(),
                                         spkr->is_subwoofer(), false);
    try {
        CCurve extracted = extractor.extract_frequency_response();
        if (snr != nullptr) {
            *snr = extractor.snr();
        }
        window_ = extractor.take_samples();
        finish_response(extracted, level_db, false);
        response = std::move(extracted);
        return recorder_result::delivered;
    } catch (const std::runtime_error& e) {
        VYK_LOG_ERROR(audio_recorder_log, "Poor audio quality: {}", e.what());
        window_ = extractor.take_samples();
        // A poor window is rejected at once, with no retry count as in the single-shot recorder.
        return recorder_result::rejected;
    }
}

std::unique_ptr<audio_recorder> make_single_shot_audio_recorder(std::shared_ptr<microphone_handle> microphone,
                                                                const profile_dsp_parameters& parameters) {
    // The demo microphone gets a fake recorder with no delay.
    if (microphone->descriptor.kind == demo_microphone_kind) {
        return std::make_unique<fake_audio_recorder>(0);
    }
    return std::make_unique<single_shot_audio_recorder>(std::move(microphone), &parameters);
}

std::unique_ptr<audio_recorder> make_continuous_audio_recorder(std::shared_ptr<microphone_handle> microphone,
                                                               const profile_dsp_parameters& parameters) {
    if (microphone->descriptor.kind == demo_microphone_kind) {
        // The delay is one sweep in milliseconds: 65536 samples at 48000 per second gives 1365.
        const auto delay = static_cast<std::int64_t>(parameters.sweep_length * 1000 / parameters.sweep_rate);
        return std::make_unique<fake_audio_recorder>(delay);
    }
    return std::make_unique<continuous_audio_recorder>(std::move(microphone), &parameters);
}

}  // namespace vyk
