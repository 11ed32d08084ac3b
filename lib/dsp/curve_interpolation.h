#pragma once

#include <cstddef>
#include <utility>

namespace vyk {

class CCurve;

/// The curve's value at frequency f, interpolated linearly in ln f on the
/// magnitude (or level in format 2) and linearly in f on the phase, from the
/// interval around f; the search for the interval starts at index h and only
/// moves upward. A 0 Hz point is never an interval end while a later interval
/// exists. Below the first point a magnitude rising toward 0 Hz is held at
/// the first point's value. Except in format 2 the magnitude is at least
/// 1e-40. Returns (real, imaginary) for format 0, (magnitude or level, phase)
/// otherwise. Needs two points (one point gives that point's value).
std::pair<double, double> value_at(const CCurve& curve, double f, std::size_t h);

/// A new curve (domain 0, format 1, no name) on the target's points, holding
/// this curve's values there. Converts `curve` to polar form and makes its
/// phases continuous and consistent with a pure delay (whole turns only).
CCurve resample(CCurve& curve, const CCurve& target);

/// Whether both curves have the same point count and equal points.
bool same_grid(const CCurve& a, const CCurve& b);

}  // namespace vyk
