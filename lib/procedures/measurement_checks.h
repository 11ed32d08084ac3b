#pragma once

// The arithmetic of the full measurement's two checks: the sweep level and
// the subwoofer comparison, and the speaker distances from one recording of
// a reference sweep followed by the speaker's sweep.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/profile_dsp_parameters.h"
#include "model/biquad.h"
#include "model/curve.h"

namespace vyk {

class speaker;

/// The chirp level range of the devices, dB.
inline constexpr double lowest_chirp_level = -15.0;
inline constexpr double highest_chirp_level = 0.0;
/// The level check starts at most this loud, dB.
inline constexpr double highest_starting_chirp_level = -6.0;
/// How far a measured level may lie from the target before the chirp level moves, dB.
inline constexpr double level_tolerance = 2.0;

/// How much louder n subwoofers sound together than one, dB: 0, 0, 6, 9.5
/// and 12 for 0 to 4; more than four count as four.
double subwoofer_summation_offset(std::size_t n);

/// The chirp level that brings `measured` to `target` (whole dB steps from
/// `current`, kept inside the device's range), or nothing when `measured`
/// lies within the tolerance of the target.
std::optional<double> adjusted_chirp_level(double current, double measured, double target);

/// The verdict on one subwoofer's relative level against the main speakers'
/// relative levels `lo` .. `hi`, with `n` subwoofers in the list.
struct subwoofer_verdict {
    /// 0 fine, -1 too low, +1 too high.
    int direction = 0;
    /// |round(rel - expected)|.
    double difference_db = 0.0;
};
subwoofer_verdict judge_subwoofer(double rel, double lo, double hi, std::size_t n);

/// Matched-z second-order Butterworth sections at `fs` with corner `fc`:
/// unity gain at 0 Hz (low-pass) or at half the rate (high-pass).
biquad_t distance_low_pass(double fs, double fc);
biquad_t distance_high_pass(double fs, double fc);
/// Runs the section once over the block from a zero state.
void filter_block(std::vector<double>& samples, const biquad_t& section);

/// The onset of an impulse response: the middle-three mean of five window
/// scans with windows growing by 0.25 %. Rotates `h` to start there.
std::uint64_t find_onset(CCurve& h, std::uint64_t window);

/// Delay in ms of speaker B's sweep after speaker A's in the recording `y`
/// (time domain), given the sweep detector's positions p0 and p1 and the
/// spectrum `reference` of one sweep.
double extract_relative_delay(const CCurve& reference, const CCurve& y, std::uint64_t p0, std::uint64_t p1,
                              const speaker* a, const speaker* b, const profile_dsp_parameters& parameters);

/// The message listing the speakers whose delays (ms) exceed what the device
/// stores, each shown in the unit of `unit_key` rounded to the unit's step.
std::string out_of_range_message(const std::vector<std::pair<const speaker*, double>>& delays,
                                 const unit_format_table& units, int unit_key);

}  // namespace vyk
