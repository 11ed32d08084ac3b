#pragma once

// What the tests of the crossover detection share.

#include <cmath>
#include <cstdint>

namespace detection_fixture {

/// dB of an ideal Butterworth high-pass of order n at fc.
inline double butterworth_db(double f, double fc, int n) { return -10.0 * std::log10(1.0 + std::pow(fc / f, 2.0 * n)); }

/// The high-pass order a detection found, as a number.
template <class Info>
std::int32_t ordinal(const Info& s) {
    return static_cast<std::int32_t>(s.high_pass_order_ordinal);
}

}  // namespace detection_fixture
