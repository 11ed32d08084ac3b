#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "audio/audio_recorder.h"
#include "model/curve.h"

namespace vyk {

/// The recorder of the demo microphone: captures nothing and answers each
/// poll with one of a few canned room responses of the speaker asked for, so
/// that the procedures run end to end without hardware.
class fake_audio_recorder final : public audio_recorder {
public:
    using curve_table = std::vector<std::pair<const speaker*, std::vector<CCurve>>>;

    /// `delay_ms`: the least time between two answers.
    explicit fake_audio_recorder(std::int64_t delay_ms);

    bool start() override;
    void stop() override {}
    std::pair<double, double> mic_eq_range() override { return {15.0, 20000.0}; }
    /// 1 until the delay has passed since the start or the last answer, then 0
    /// with the speaker's next canned curve. The level offset is not applied.
    std::int32_t poll_for_fr(CCurve& response, const speaker* spkr, double level_db,
                             const std::function<void()>& on_take_complete, double* snr) override;
    bool is_fake() override { return true; }

    const curve_table& speaker_curves() const { return speaker_curves_; }
    const curve_table& subwoofer_curves() const { return subwoofer_curves_; }

private:
    curve_table speaker_curves_;
    curve_table subwoofer_curves_;
    std::int64_t delay_ms_;
    std::int64_t last_answer_ns_ = 0;
};

/// The canned responses: twelve groups of five curves of 146 levels in dB on
/// the 1/12-octave grid `demo_response_frequency`; groups 0 to 10 are
/// full-range speakers, group 11 the subwoofers.
inline constexpr std::size_t demo_response_groups = 12;
inline constexpr std::size_t demo_responses_per_group = 5;
inline constexpr std::size_t demo_response_points = 146;
using demo_response = std::array<double, demo_response_points>;
extern const std::array<std::array<demo_response, demo_responses_per_group>, demo_response_groups> demo_response_db;

/// Point i of the canned responses' grid: x0 2^(i/12) Hz.
double demo_response_frequency(std::size_t i);

}  // namespace vyk
