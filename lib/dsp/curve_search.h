#pragma once

#include <cstddef>

namespace vyk {

class CCurve;

/// Root mean square of the magnitudes of the points from f1 to f2 (both
/// inclusive); NaN when no point lies in the band. Converts to polar form.
double band_rms(CCurve& curve, double f1, double f2);

/// Index of the largest first value between the first point above 3000 Hz
/// and the first point above f (ties keep the latter, then the lowest
/// index); when f is not above that start, the first point above f (or the
/// last point). Compares the first values in the curve's current format.
std::size_t peak_index_below(const CCurve& curve, double f);

/// Index of the smallest first value from the first point above f1 up to the
/// first point above f2 (ties keep the latter, then the lowest index).
/// Compares the first values in the curve's current format.
std::size_t min_index_between(const CCurve& curve, double f1, double f2);

/// Starting at the first point at or above f (the last point when f lies
/// above the grid), the highest frequency at or below it whose level is
/// below L dB; the first point's frequency when there is none. Converts to
/// polar dB form.
double frequency_below_level(CCurve& curve, double f, double level);

/// Index of the last point of the curve's axis that is not above x: 0 when x
/// lies below the first point or the axis is empty, the last index when x lies
/// above the last point.
std::size_t axis_index_at_or_below(const CCurve& curve, double x);

}  // namespace vyk
