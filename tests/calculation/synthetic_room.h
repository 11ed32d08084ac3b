#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "calculation/calculation_tables.h"
#include "model/curve.h"
#include "model/measurement_position.h"
#include "model/speaker.h"
#include "runtime/math_constants.h"

// Room-like measurements for whole-calculation tests and benchmarks: each
// speaker with its own sensitivity, roll-off and distance, in a room whose
// modes and reflections change from one microphone position to the next.
namespace synthetic_room {

using vyk::two_pi;

/// The frequency bins a measurement covers: bins first .. last of spacing Hz.
struct bins {
    double spacing;
    std::size_t first;
    std::size_t last;
};

/// A 65536-point transform of a 48 kHz sweep, from 12.5 Hz to 23.1 kHz.
inline constexpr bins sweep_bins{48000.0 / 65536.0, 17, 31569};

/// Level in dB of speaker number k (a subwoofer when `subwoofer`) at position
/// p (from 1) and frequency f.
inline double level_db(std::size_t k, bool subwoofer, std::size_t p, double f) {
    const double kd = static_cast<double>(k);
    const double pd = static_cast<double>(p);
    double db = 75.0 + 2.5 * std::sin(1.7 * kd) + 0.4 * std::sin(2.3 * pd + kd);
    if (subwoofer) {
        db += 6.0;
        db -= 20.0 * std::log10(1.0 + std::pow(f / 130.0, 4.0));         // its own low-pass
        db -= 10.0 * std::log10(1.0 + std::pow(24.0 / f, 4.0));          // infrasonic roll-off
    } else {
        const double rolloff = 50.0 + 12.0 * static_cast<double>(k % 3);
        db -= 10.0 * std::log10(1.0 + std::pow(rolloff / f, 4.0));       // the cabinet's roll-off
        db -= 10.0 * std::log10(1.0 + std::pow(f / 17000.0, 2.0));       // the tweeter's top
        db += 1.5 * std::exp(-std::pow(std::log2(f / 2800.0) / 0.3, 2.0));  // a crossover bump
    }
    // Room modes, their strength depending on where speaker and microphone are.
    static constexpr double modes[][2] = {{38.0, 0.09}, {57.0, 0.08}, {85.0, 0.1}, {124.0, 0.12}, {190.0, 0.15},
                                          {260.0, 0.2}, {410.0, 0.25}};
    int m = 0;
    for (const auto& mode : modes) {
        const double octaves = std::log2(f / mode[0]) / mode[1];
        db += 7.0 * std::sin(1.3 * ++m + 0.7 * pd + 0.4 * kd) * std::exp(-octaves * octaves);
    }
    // Early reflections: a comb that fades toward the top.
    const double delay = (1.1 + 0.3 * pd + 0.2 * kd) * 1e-3;
    db += 2.0 * std::sin(two_pi * f * delay) / (1.0 + f / 3000.0);
    return db;
}

/// The measured response of speaker number k at position p on `b`, in
/// rectangular form, delayed by its distance.
inline vyk::CCurve response(std::size_t k, bool subwoofer, std::size_t p, const bins& b) {
    const std::size_t n = b.last - b.first + 1;
    std::vector<double> x(n), re(n), im(n);
    const double delay = (3.0 + 0.4 * static_cast<double>(k) + 0.05 * static_cast<double>(p)) * 1e-3;
    for (std::size_t i = 0; i < n; ++i) {
        const double f = static_cast<double>(b.first + i) * b.spacing;
        const double magnitude = std::pow(10.0, level_db(k, subwoofer, p, f) / 20.0);
        const double phase = -two_pi * f * delay;
        x[i] = f;
        re[i] = magnitude * std::cos(phase);
        im[i] = magnitude * std::sin(phase);
    }
    return vyk::CCurve(n, 0, vyk::cv_rectangular, re.data(), im.data(), x.data());
}

/// Every speaker at positions 1 .. positions.
inline vyk::calculations::speaker_measurements measurements(const std::vector<const vyk::speaker*>& speakers,
                                                            std::size_t positions, const bins& b) {
    vyk::calculations::speaker_measurements out;
    std::size_t k = 0;
    for (const auto* spkr : speakers) {
        auto& at = out.find_or_insert(spkr);
        for (std::size_t p = 1; p <= positions; ++p) {
            at.insert_or_assign(vyk::measurement_positions::position(p), response(k, spkr->is_subwoofer(), p, b));
        }
        ++k;
    }
    return out;
}

}  // namespace synthetic_room
