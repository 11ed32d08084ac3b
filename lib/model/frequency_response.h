#pragma once

#include <optional>
#include <string>

#include "model/curve.h"

namespace vyk {

/// What a frequency response read from outside (a measured curve of a project
/// file) must be, so that the curve algorithms and the calculation behind the
/// reader can rely on it rather than each guarding against it:
///
/// - a frequency-domain curve of at least two points (interpolation,
///   resampling and smoothing need two);
/// - frequencies finite, from 0 to 1 MHz, strictly ascending (so 0 Hz only as
///   the first point), and none below 1 mHz but 0 Hz itself: the ratios of
///   neighbouring frequencies, which the phase alignment multiplies by,
///   stay below 1e9;
/// - values finite; magnitudes (of the complex value in format 0, as stored
///   in format 1, where they may not be negative, or 10^(level / 20) in
///   format 2) at most 1e150 (+3000 dB), so that squared and summed over
///   every position they stay a number. (A take that a bad microphone
///   correction lifted by hundreds of dB is refused where the correction is
///   read, not here: a project holding such a take still opens.)
/// - phases (formats 1 and 2) within +-1e6 radians, which holds the delay of
///   seconds at any audio frequency;
/// - a name of at most longest_name bytes.
///
/// Returns the first rule the curve breaks, as a text for the log; nothing for
/// a curve that keeps them all.
std::optional<std::string> frequency_response_fault(const CCurve& curve);

}  // namespace vyk
