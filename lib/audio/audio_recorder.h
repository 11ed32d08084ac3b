#pragma once

// The recorders the measurement procedures poll: each take of the swept
// measurement signal becomes a frequency response, corrected by the
// microphone's own response and lowered by the caller's level offset.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "audio/audio_streams.h"
#include "audio/capture.h"
#include "audio/curve_correction_manager.h"
#include "audio/impulse_response.h"
#include "device/profile_dsp_parameters.h"
#include "model/curve.h"

namespace vyk {

class speaker;

/// Results of `audio_recorder::poll_for_fr`.
namespace recorder_result {
/// A response was written (and its SNR when asked for).
inline constexpr std::int32_t delivered = 0;
/// Not enough samples yet; poll again.
inline constexpr std::int32_t not_yet = 1;
/// Single-shot: the take was rejected and the retry limit is not reached; the
/// next poll starts a new take.
inline constexpr std::int32_t retry = 2;
/// Single-shot: rejected once more at the retry limit; continuous: the window
/// was rejected.
inline constexpr std::int32_t rejected = 3;
/// The capture failed.
inline constexpr std::int32_t capture_failed = 4;
}  // namespace recorder_result

/// What every measurement procedure holds to measure a response. Polled by
/// one worker thread at a time.
class audio_recorder {
public:
    virtual ~audio_recorder() = default;
    /// Sets up capture (and the microphone correction); false when either
    /// could not be set up.
    virtual bool start() = 0;
    virtual void stop() = 0;
    /// The band {low, high} in Hz over which the microphone correction holds.
    virtual std::pair<double, double> mic_eq_range() = 0;
    /// `on_take_complete` runs once a take is complete, before its analysis
    /// (the full measurement stops the device's sweep there). `level_db`
    /// lowers the response by that many dB. Returns a `recorder_result`.
    virtual std::int32_t poll_for_fr(CCurve& response, const speaker* spkr, double level_db,
                                     const std::function<void()>& on_take_complete, double* snr) = 0;
    virtual bool is_fake() = 0;
};

/// What the two recorders over a real microphone share.
class audio_recorder_base : public audio_recorder {
public:
    ~audio_recorder_base() override;
    void stop() override {}
    std::pair<double, double> mic_eq_range() override;
    bool is_fake() override { return false; }

protected:
    /// `parameters` is the device profile's block (static, outlives the recorder).
    audio_recorder_base(std::shared_ptr<microphone_handle> microphone, const profile_dsp_parameters* parameters,
                        bool correct);

    /// Replaces the capture device and the correction. False when the capture
    /// device could not be made, or the correction could not be loaded (the
    /// capture then runs uncorrected).
    bool audio_capture_setup_helper(mini_pals::acap::audio_stream* stream, std::uint32_t rate);

    /// Correction and level offset of an extracted response.
    void finish_response(CCurve& response, double level_db, bool debug_copy) const;

    std::int64_t period() const { return static_cast<std::int64_t>(parameters_->sweep_length); }
    std::int64_t rate() const { return static_cast<std::int64_t>(parameters_->sweep_rate); }
    sweep_frequencies frequencies() const { return {parameters_->sweep_start_hz, parameters_->sweep_end_hz}; }

    std::shared_ptr<microphone_handle> microphone_;
    std::unique_ptr<mini_pals::acap::capture> capture_;
    std::unique_ptr<ICurveCorrectionManager> correction_;
    const profile_dsp_parameters* parameters_;
    bool correct_;
};

/// One swept take per poll cycle, retried up to a limit (the wizard's full
/// measurement, its level checks, the automatic phase adjustment).
class single_shot_audio_recorder final : public audio_recorder_base {
public:
    single_shot_audio_recorder(std::shared_ptr<microphone_handle> microphone, const profile_dsp_parameters* parameters);
    ~single_shot_audio_recorder() override;

    bool start() override;
    std::int32_t poll_for_fr(CCurve& response, const speaker* spkr, double level_db,
                             const std::function<void()>& on_take_complete, double* snr) override;

private:
    mini_pals::acap::single_shot stream_;
    std::vector<double> buffer_;
    std::int32_t retry_limit_ = 4;
    bool armed_ = false;
    std::int32_t takes_ = 0;
};

/// A window of three sweep periods sliding over a running signal (the quick
/// measurement).
class continuous_audio_recorder final : public audio_recorder_base {
public:
    continuous_audio_recorder(std::shared_ptr<microphone_handle> microphone, const profile_dsp_parameters* parameters);
    ~continuous_audio_recorder() override;

    bool start() override;
    void stop() override;
    std::int32_t poll_for_fr(CCurve& response, const speaker* spkr, double level_db,
                             const std::function<void()>& on_take_complete, double* snr) override;

private:
    void return_ring();

    mini_pals::acap::continuous stream_;
    std::vector<double> window_;
    std::deque<std::vector<double>> ring_;
};

/// The demo recorder (no delay) for the demo microphone, else a single-shot
/// recorder. The microphone must be set.
std::unique_ptr<audio_recorder> make_single_shot_audio_recorder(std::shared_ptr<microphone_handle> microphone,
                                                                const profile_dsp_parameters& parameters);
/// The demo recorder answering at most once per sweep period for the demo
/// microphone, else a continuous recorder.
std::unique_ptr<audio_recorder> make_continuous_audio_recorder(std::shared_ptr<microphone_handle> microphone,
                                                               const profile_dsp_parameters& parameters);

}  // namespace vyk
