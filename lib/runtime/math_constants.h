#pragma once

// The constants the signal code shares, each the double nearest to it. One
// definition for the program and its tests, so that files compiled together in
// one batch do not each bring their own.

#include <numbers>

namespace vyk {

using std::numbers::pi;
using std::numbers::sqrt2;
inline constexpr double two_pi = 2 * std::numbers::pi;
/// 1 / sqrt2 as the division rounds it (one unit in the last place below the
/// double nearest to 1/sqrt(2), which is the value the design has always used).
inline constexpr double inv_sqrt2 = 0.7071067811865475;
static_assert(inv_sqrt2 == 1 / sqrt2);
/// ln 10 / 20: a level in dB times this is the natural logarithm of its amplitude.
inline constexpr double neper_per_db = 0.1151292546497023;

}  // namespace vyk
