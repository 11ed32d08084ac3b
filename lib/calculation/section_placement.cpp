#include <algorithm>
#include <cmath>
#include <utility>

#include "calculation/cdsp_engine.h"
#include "dsp/biquad.h"
#include "runtime/math_constants.h"

namespace vyk {
namespace {

constexpr double max_placement_db = 12.0;
constexpr double widening_per_db = 0.06166666666666666;
constexpr double widening_slope = 0.10499999999999998;
constexpr double min_section_q = 0.5;
// A pair made at the Q limit reads back a little above it about half the time
// (up to about 1e-8 relative for the lowest poles at the highest rates);
// without this slack it would be rewritten to itself on every pass, and no
// pass with it would ever count as clean.
constexpr double q_rounding_slack = 1e-7;

/// The pole (or zero) pair of an analogue resonance at omega (radians per
/// sample) with quality q: the pair of a section at rate 2 pi at "frequency"
/// omega.
void resonance_pair(double omega, double q, double& c1, double& c2) {
    const monic_section unit_rate{.fs = two_pi};
    double pair[2];
    resonance_pole_pair(unit_rate, omega, q, pair);
    c1 = pair[0];
    c2 = pair[1];
}

/// Low frequencies get sharper limits: the largest Q at f Hz is Qmax / Y(f).
double frequency_factor(double f) {
    if (f < 10.0) {
        return 4.0;
    }
    if (f < 40.0) {
        return 40.0 / f;
    }
    return 1.0;
}

bool complex_pair(double c1, double c2) { return c1 * c1 - 4.0 * c2 < 0.0; }

/// Natural frequency (radians per sample) and Q of the complex pair 1 + c1
/// z^-1 + c2 z^-2 read as the image of an analogue resonance.
std::pair<double, double> natural_frequency_and_q(double c1, double c2) {
    const double theta = std::acos(-c1 / (2.0 * std::sqrt(c2)));
    const double rho = std::log(std::sqrt(c2));
    const double q = 0.5 * std::sqrt((theta / rho) * (theta / rho) + 1.0);
    return {std::sqrt(rho * rho + theta * theta), q};
}

}  // namespace

void CDSPEngine::PlaceBiquad(std::uint64_t j, std::span<const double> omega, std::uint64_t start, std::uint64_t end,
                             double qmax) {
    const auto& t = m_vTarget;
    const auto& r = m_vResidual;
    if (omega[start] == 0.0) {
        ++start;
    }

    // The run of same-signed residuals with the most energy; its largest miss.
    std::uint64_t best_begin = start;
    std::uint64_t best_end = start;
    double best_energy = -1.0;
    for (std::uint64_t i = start; i < end;) {
        if (r[i] == 0.0) {
            ++i;
            continue;
        }
        const std::uint64_t begin = i;
        double energy = 0.0;
        for (; i < end && r[i] * r[begin] > 0.0; ++i) {
            energy += r[i] * r[i];
        }
        if (i == begin) {  // a residual that is not a number belongs to no run
            ++i;
            continue;
        }
        if (energy > best_energy) {
            best_energy = energy;
            best_begin = begin;
            best_end = i;
        }
    }
    std::uint64_t peak = start;
    for (std::uint64_t i = best_begin; i < best_end; ++i) {
        if (std::abs(r[i]) > std::abs(r[peak]) || i == best_begin) {
            peak = i;
        }
    }

    // Gain wanted at the peak: target over the current model, at most 12 dB.
    const double model_at_peak = t[peak] + r[peak];
    double p = std::abs(model_at_peak) > 1e-5 ? t[peak] / model_at_peak : 2.0;
    double level_db = 20.0 * std::log10(p);
    if (std::abs(level_db) > max_placement_db) {
        level_db = level_db >= 0.0 ? max_placement_db : -max_placement_db;
        p = std::pow(10.0, level_db * 0.05);
    }
    const double half_gain = std::pow(10.0, level_db * 0.025);
    const double widening = level_db * widening_per_db;
    const bool boost = half_gain >= 1.0;

    // The band where the wanted gain is beyond half of it (in dB).
    const auto beyond_half = [&](std::uint64_t i) {
        const double ratio = t[i] / (t[i] + r[i]);
        return boost ? ratio >= half_gain : ratio <= half_gain;
    };
    std::uint64_t left = peak;
    while (left > start && beyond_half(left)) {
        --left;
    }
    std::uint64_t right = peak;
    while (right < end && beyond_half(right)) {
        ++right;
    }
    double omega_right = omega[right];
    double omega_left = omega[left];
    if (left == right) {
        if (right + 1 < end) {
            omega_right = omega[right + 1];
        } else if (left > 0) {
            omega_left = omega[left - 1];
        }
    }
    const double centre = omega[peak];

    // Q from the closer edge, widened with the gain, limited at low frequencies.
    double q = omega_right / centre >= centre / omega_left
                   ? omega_left * centre / (centre * centre - omega_left * omega_left)
                   : omega_right * centre / (omega_right * omega_right - centre * centre);
    const double q_limit = qmax / frequency_factor(m_Correction.m_ivIndex.values[peak]);
    double pole_q = 0.0;
    double zero_q = 0.0;
    if (boost) {
        q *= level_db >= 6.0 ? (level_db - 6.0) * widening_slope + 1.37 : 1.0 + widening;
        pole_q = std::min(q, q_limit);
        zero_q = pole_q / p;
    } else {
        q *= level_db > -6.0 ? 1.0 - widening : 0.7400000000000002 - level_db * widening_slope;
        zero_q = std::min(q, q_limit);
        pole_q = zero_q * p;
    }
    pole_q = std::max(pole_q, min_section_q);
    zero_q = std::max(zero_q, min_section_q);
    double* row = m_WorkingSet.row(j - 1);
    resonance_pair(centre, zero_q, row[0], row[1]);
    resonance_pair(centre, pole_q, row[2], row[3]);
}

bool CDSPEngine::LimitPoleQ(std::uint64_t k, dense_matrix& set, double fs, double qmax) {
    bool changed = false;
    for (std::uint64_t s = k; s-- > 0;) {
        double* row = set.row(s);
        if (!complex_pair(row[2], row[3])) {
            continue;
        }
        const auto [w0, q] = natural_frequency_and_q(row[2], row[3]);
        const double q_limit = qmax / frequency_factor(w0 * fs / two_pi);
        if (q > q_limit * (1.0 + q_rounding_slack)) {
            resonance_pair(w0, q_limit, row[2], row[3]);
            changed = true;
        }
    }
    return changed;
}

std::uint64_t CDSPEngine::DropOutOfBandBiquads(std::uint64_t k, dense_matrix& set, double lo, double hi) {
    std::uint64_t kept = k;
    for (std::uint64_t j = k; j-- > 0;) {
        double* row = set.row(j);
        if (!complex_pair(row[2], row[3])) {
            continue;
        }
        const double w0 = natural_frequency_and_q(row[2], row[3]).first;
        if (!(w0 < lo || w0 > hi)) {
            continue;
        }
        // The dropped poles leave with the zero pair that cancels them best.
        std::uint64_t nearest = kept;
        double nearest_distance = two_pi;
        for (std::uint64_t o = 0; o < kept; ++o) {
            const double* other = set.row(o);
            if (!complex_pair(other[0], other[1])) {
                continue;
            }
            const double distance = std::abs(natural_frequency_and_q(other[0], other[1]).first - w0);
            if (distance < nearest_distance) {
                nearest_distance = distance;
                nearest = o;
            }
        }
        if (nearest != kept && nearest != j) {
            double* other = set.row(nearest);
            std::swap(row[0], other[0]);
            std::swap(row[1], other[1]);
        }
        for (std::uint64_t s = j + 1; s < kept; ++s) {
            std::copy_n(set.row(s), 4, set.row(s - 1));
        }
        --kept;
    }
    return kept;
}

}  // namespace vyk
