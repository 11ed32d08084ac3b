#pragma once

// What the tests of the correction design share: the design rate, the
// coefficients of a second-order resonance and back, and a room to correct.

#include <cmath>
#include <utility>

#include "runtime/math_constants.h"

namespace design_fixture {

/// The rate the tests design their sections at.
inline constexpr double fs = 48000.0;

/// The pair (c1, c2) of 1 + c1 z^-1 + c2 z^-2 whose roots are the image of
/// the analogue resonance at w (radians per sample) with quality q.
inline std::pair<double, double> pair_of(double w, double q) {
    const double r = std::exp(-w / (2.0 * q));
    return {-2.0 * r * std::cos(w * std::sqrt(1.0 - 1.0 / (4.0 * q * q))), r * r};
}

/// As pair_of, for the resonance at f0 Hz at the rate `rate`.
inline std::pair<double, double> pair_at(double f0, double q, double rate) {
    return pair_of(2.0 * vyk::pi * f0 / rate, q);
}

/// The analogue resonance (w in radians per sample, Q) of the complex roots of
/// 1 + c1 z^-1 + c2 z^-2; pair_of undone.
inline std::pair<double, double> resonance_of(double c1, double c2) {
    const double radius = std::sqrt(c2);
    const double sigma = std::log(radius);                 // -w / (2Q)
    const double theta = std::acos(-c1 / (2.0 * radius));  // w sqrt(1 - 1/(4Q^2))
    const double w = std::hypot(sigma, theta);
    return {w, -w / (2.0 * sigma)};
}

/// The magnitude of a room at f Hz: a speaker rolling off below 40 Hz, modes
/// and dips, a falling top.
inline double room(double f) {
    const std::pair<double, double> modes[] = {{45.0, 8.0}, {72.0, -6.0}, {130.0, 5.0}, {400.0, -3.0}, {2000.0, 2.0}};
    double db = -10.0 * std::log10(1.0 + std::pow(40.0 / f, 4.0)) - 3.0 / (1.0 + std::pow(10000.0 / f, 2.0));
    for (const auto& [f0, level] : modes) {
        const double octaves = std::log2(f / f0) / 0.15;
        db += level * std::exp(-octaves * octaves);
    }
    return std::pow(10.0, db / 20.0);
}

}  // namespace design_fixture
