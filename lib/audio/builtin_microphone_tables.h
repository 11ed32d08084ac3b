#pragma once

#include <array>
#include <cstdint>

namespace vyk {

/// One row of a built-in correction table: frequency (Hz), level (dB) and
/// phase, taken as the phase of a polar-dB curve as stored.
struct correction_row {
    double frequency;
    double level;
    double phase;
};

/// Adjustments applied on top of version 1 and version 2 calibration files:
/// 1/25 octave from 10 Hz to 23525.34231 Hz.
extern const std::array<correction_row, 281> calibration_adjustment_v1;
extern const std::array<correction_row, 281> calibration_adjustment_v2;

/// Responses of the microphones without calibration files, phase 0.
extern const std::array<correction_row, 309> microphone_table_a;
extern const std::array<correction_row, 307> microphone_table_b;

/// A third microphone's response: 323 (frequency, level) pairs in stored form
/// (see `decode_stored_value`).
extern const std::array<std::uint64_t, 646> microphone_curve_c;

/// A stored value of curve C: the 16-bit words swapped pairwise inside each
/// 32-bit half, then read as a signed integer in units of 1e-11.
double decode_stored_value(std::uint64_t stored);

/// Level of curve C's stored second values above the level in dB.
inline constexpr double microphone_curve_c_level_offset = 112.94;

}  // namespace vyk
