#pragma once

// The constants the signal code shares, each the double nearest to it. One
// definition for the program and its tests, so that files compiled together in
// one batch do not each bring their own.

#include <numbers>

namespace vyk {

using std::numbers::pi;
using std::numbers::sqrt2;
inline constexpr double two_pi = 2 * std::numbers::pi;

}  // namespace vyk
