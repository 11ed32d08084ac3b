/*
 * Arranges fitted second-order sections into a cascade by pairing zeros with poles, ordering the
 * sections and scaling them. The aim is that numerator coefficients stay within ±2 and the running
 * level through the cascade stays low. Magnitudes are judged on a 1024-point grid of angles whose
 * trig tables MakeTrigGrid fills for the kernels. ArrangeBiquads loads the sections from
 * m_BestSet. SearchPairings then repeatedly moves zeros between poles to lower the summed spread
 * of the sections' magnitudes, running NormaliseNumerators, OrderBiquads and ScaleCascade in that
 * order after each pass. The arrangement with the lowest spread is kept by SaveArrangement and
 * brought back by RestoreArrangement.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "calculation/cdsp_engine.h"
#include "runtime/math_constants.h"

namespace vyk {
namespace {

constexpr std::size_t grid_points = 1024;
// Point 1022 is the last one of the logarithmic part (fs / 2).
constexpr double grid_steps = 1021.0;
constexpr double grid_start_hz = 5.0;
// Number of passes in each SearchPairings call.
constexpr std::uint64_t max_passes = 100;
// A search that has not improved for this many passes goes back to the best
// arrangement and looks in the other direction.
constexpr std::uint64_t passes_before_restart = 5;
// A gain above this after the first attempt asks for a second one that starts
// from the sharpest poles.
constexpr double second_attempt_gain = 2.0;
// The device's numerators hold magnitudes up to 2.
constexpr double numerator_half_range = 0.5;

/// Radius and angle of the roots of 1 + x1 z^-1 + x2 z^-2: for real roots the
/// larger magnitude (angle 0 when that root is positive, pi when negative),
/// for a complex pair its radius and the angle of the upper root.
std::pair<double, double> radius_and_angle(double x1, double x2) {
    const double d = x1 * x1 - 4.0 * x2;
    if (d >= 0.0) {
        const double r1 = (-x1 + std::sqrt(d)) / 2.0;
        const double r2 = (-x1 - std::sqrt(d)) / 2.0;
        // Of two real roots, the larger in magnitude is kept; a tie keeps r1.
        const double r = std::abs(r2) > std::abs(r1) ? r2 : r1;
        return {std::abs(r), r >= 0.0 ? 0.0 : pi};
    }
    const double radius = std::sqrt(x2);
    // The clamp keeps rounding from pushing the cosine past ±1, where acos would give NaN.
    return {radius, std::acos(std::clamp(-x1 / (2.0 * radius), -1.0, 1.0))};
}

double largest_numerator(double b0, double b1, double b2) {
    return std::max({std::abs(b0), std::abs(b1), std::abs(b2)});
}

}  // namespace

// Reads m_dFs, so it must run after the sample rate is set and before any ArrangementGrid use. The
// points are 0, then a logarithmic run from 5 Hz, then pi.
void CDSPEngine::MakeTrigGrid() {
    m_vArrangeOmega.resize(grid_points);
    m_vArrangeCos1.resize(grid_points);
    m_vArrangeCos2.resize(grid_points);
    m_vArrangeNegSin1.resize(grid_points);
    m_vArrangeNegSin2.resize(grid_points);
    // Point 1022 is 2π·5/fs·(0.1·fs) = π, so the logarithmic run ends at fs / 2.
    const double step = std::pow(m_dFs * 0.1, 1.0 / grid_steps);
    m_vArrangeOmega[0] = 0.0;
    m_vArrangeOmega[1] = two_pi * grid_start_hz / m_dFs;
    for (std::size_t k = 1; k + 2 < grid_points; ++k) {
        m_vArrangeOmega[k + 1] = m_vArrangeOmega[k] * step;
    }
    // Point 1022 reaches pi only up to rounding, so the last point is set to pi exactly.
    m_vArrangeOmega[grid_points - 1] = pi;
    for (std::size_t k = 0; k < grid_points; ++k) {
        const double w = m_vArrangeOmega[k];
        m_vArrangeCos1[k] = std::cos(w);
        m_vArrangeCos2[k] = std::cos(2.0 * w);
        m_vArrangeNegSin1[k] = -std::sin(w);
        m_vArrangeNegSin2[k] = -std::sin(2.0 * w);
    }
}

// Points into the trig tables; the pointers are valid only until those vectors are resized.
grid_kernels::trig_grid CDSPEngine::ArrangementGrid() const {
    return {m_vArrangeCos1.data(), m_vArrangeCos2.data(), m_vArrangeNegSin1.data(), m_vArrangeNegSin2.data(),
            m_vArrangeOmega.size()};
}

// Numerator of section z with denominator of section p, so trial pairings can be judged without
// moving any coefficients.
void CDSPEngine::PairCoefficients(std::uint64_t z, std::uint64_t p, double out[6]) const {
    out[0] = m_vB0[z];
    out[1] = m_vB1[z];
    out[2] = m_vB2[z];
    out[3] = m_vA0[p];
    out[4] = m_vA1[p];
    out[5] = m_vA2[p];
}

double CDSPEngine::MagnitudeAtPoleAngle(std::uint64_t z, std::uint64_t p) const {
    return BiquadMagnitude(m_vB0[z], m_vB1[z], m_vB2[z], m_vA0[p], m_vA1[p], m_vA2[p], m_vPoleTrig[p]);
}

// Ratio of largest to smallest magnitude of zeros z over poles p, as a square root: a maximum of 4
// and a minimum of 0.25 give sqrt(16) = 4. The ratio does not change with numerator scale.
double CDSPEngine::PairSpread(std::uint64_t z, std::uint64_t p) const {
    // The extremes of the squared magnitude, then one square root each: the
    // root is monotonic, so these are the roots' extremes bit for bit.
    double q[6];
    PairCoefficients(z, p, q);
    double range[2];
    grid_kernels::active().squared_magnitude_range(ArrangementGrid(), q, range);
    // Caps the minimum at 1e300 so it stays finite.
    const double lo = std::min(1e300, std::sqrt(range[0]));
    const double hi = std::sqrt(range[1]);
    // The grid may step over a sharp resonance; its own angle may not.
    const double at_pole = MagnitudeAtPoleAngle(z, p);
    return std::sqrt(std::max(hi, at_pole) / std::min(lo, at_pole));
}

// Sum of every section's spread with its own pairing.
double CDSPEngine::TotalSpread() const {
    double total = 0.0;
    for (std::uint64_t s = 0; s < m_nBiquads; ++s) {
        total += PairSpread(s, s);
    }
    return total;
}

// Scales each numerator so its largest coefficient is ±2 and moves the factor into m_dGain. It
// stores each section's grid magnitudes in row s, resets m_vMagnitudeRow to the identity, and
// writes each peak. peaks needs m_nBiquads entries.
void CDSPEngine::NormaliseNumerators(std::span<double> peaks) {
    const grid_kernels::kernel_set& kernels = grid_kernels::active();
    m_vSectionMagnitudes.resize(m_nBiquads * grid_points);
    m_vMagnitudeRow.resize(m_nBiquads);
    for (std::uint64_t s = 0; s < m_nBiquads; ++s) {
        // A largest coefficient of 6 gives scale 3, leaving 2 in the numerator and multiplying the
        // gain by 3.
        const double scale = largest_numerator(m_vB0[s], m_vB1[s], m_vB2[s]) * numerator_half_range;
        m_dGain *= scale;
        m_vB0[s] /= scale;
        m_vB1[s] /= scale;
        m_vB2[s] /= scale;
        double peak = MagnitudeAtPoleAngle(s, s);
        double q[6];
        PairCoefficients(s, s, q);
        m_vMagnitudeRow[s] = s;
        double* magnitudes = m_vSectionMagnitudes.data() + s * grid_points;
        kernels.section_magnitudes(ArrangementGrid(), q, magnitudes);
        for (std::size_t i = 0; i < grid_points; ++i) {
            peak = std::max(peak, magnitudes[i]);
        }
        peaks[s] = peak;
    }
}

// Greedy ordering that uses the magnitudes from the latest NormaliseNumerators call; it throws if
// those do not match the section count. buffer needs 1024 entries.
void CDSPEngine::OrderBiquads(std::span<double> buffer, std::span<double> peaks) {
    const std::uint64_t n = m_nBiquads;
    if (m_vMagnitudeRow.size() != n || m_vSectionMagnitudes.size() != n * grid_points) {
        throw std::logic_error("the sections are ordered by the magnitudes their normalisation keeps");
    }
    const auto half_numerator = [&](std::uint64_t s) {
        return largest_numerator(m_vB0[s], m_vB1[s], m_vB2[s]) * numerator_half_range;
    };
    // The sections' magnitudes as `NormaliseNumerators` took them.
    const auto magnitudes = [&](std::uint64_t s) {
        return m_vSectionMagnitudes.data() + m_vMagnitudeRow[s] * grid_points;
    };
    const auto exchange = [&](std::uint64_t a, std::uint64_t b) {
        SwapSections(a, b);
        std::swap(peaks[a], peaks[b]);
        // Row indices move with their sections, so magnitudes(s) keeps returning section s's
        // curve.
        std::swap(m_vMagnitudeRow[a], m_vMagnitudeRow[b]);
    };
    std::uint64_t first = 0;
    double first_key = 0.0;
    for (std::uint64_t s = 0; s < n; ++s) {
        // The first place goes to the smallest max(peak, half the largest numerator coefficient);
        // ties keep the earlier section.
        const double key = std::max(peaks[s], half_numerator(s));
        if (s == 0 || key < first_key) {
            first = s;
            first_key = key;
        }
    }
    if (n > 0 && first != 0) {
        exchange(first, 0);
    }
    std::fill(buffer.begin(), buffer.end(), 1.0);
    // Each next place goes to the section that raises the running level least.
    for (std::uint64_t i = 1; i < n; ++i) {
        // buffer becomes the product of the magnitudes of the sections already placed in 0..i−1.
        const double* previous = magnitudes(i - 1);
        for (std::size_t k = 0; k < grid_points; ++k) {
            buffer[k] *= previous[k];
        }
        std::uint64_t best = i;
        double best_key = 0.0;
        for (std::uint64_t s = i; s < n; ++s) {
            const double* candidate = magnitudes(s);
            double level = 0.0;
            for (std::size_t k = 0; k < grid_points; ++k) {
                // Peak of the running level if candidate s came next.
                level = std::max(level, buffer[k] * candidate[k]);
            }
            const double key = std::max(half_numerator(s), level);
            if (s == i || key < best_key) {
                best = s;
                best_key = key;
            }
        }
        if (best != i) {
            exchange(best, i);
        }
    }
}

// Walks the cascade keeping the running magnitude product. Each section's numerator is divided by
// s = max(half its largest coefficient, running peak), which brings the running peak to at most 1.
// The factor is pushed into the next section's numerator. The leftover factor of the last section
// is returned as the new gain.
double CDSPEngine::ScaleCascade(std::span<double> buffer, std::span<double> peaks) {
    const std::uint64_t n = m_nBiquads;
    const grid_kernels::kernel_set& kernels = grid_kernels::active();
    double* magnitudes = m_vScratch.data();
    double c = m_dGain;
    std::fill(buffer.begin(), buffer.end(), 1.0);
    for (std::uint64_t i = 0; i < n; ++i) {
        double q[6];
        PairCoefficients(i, i, q);
        kernels.section_magnitudes(ArrangementGrid(), q, magnitudes);
        double g = 0.0;
        for (std::size_t k = 0; k < grid_points; ++k) {
            buffer[k] *= magnitudes[k];
            g = std::max(g, buffer[k]);
        }
        peaks[i] = g;
        // With a running peak of 3 and half coefficient 0.8, s = 3: the peak and peaks[i] become
        // 1.
        const double s = std::max(largest_numerator(m_vB0[i], m_vB1[i], m_vB2[i]) * numerator_half_range, g);
        c *= s;
        for (std::size_t k = 0; k < grid_points; ++k) {
            buffer[k] /= s;
        }
        m_vB0[i] /= s;
        m_vB1[i] /= s;
        m_vB2[i] /= s;
        peaks[i] /= s;
        // The factor enters section i + 1 before its magnitudes are computed, so the next step
        // sees it and can absorb it.
        if (i + 1 < n) {
            m_vB0[i + 1] *= c;
            m_vB1[i + 1] *= c;
            m_vB2[i + 1] *= c;
            c = 1.0;
        }
    }
    return c;
}

// For each pole i, tries the zeros of sections 0..i when direction is true and i..n−1 otherwise,
// swapping in the best improving one. Returns the new total spread.
double CDSPEngine::PairZerosWithPoles(bool direction) {
    const std::uint64_t n = m_nBiquads;
    for (std::uint64_t i = 0; i < n; ++i) {
        double d = PairSpread(i, i);
        std::uint64_t best = i;
        const std::uint64_t first = direction ? 0 : i;
        const std::uint64_t last = direction ? i : n - 1;
        for (std::uint64_t j = first; j <= last; ++j) {
            const double e = PairSpread(j, i);
            // The trade must help both sections together, not only this one.
            if (e < d && std::sqrt(PairSpread(j, j) * d) > std::sqrt(PairSpread(i, j) * e)) {
                best = j;
                d = e;
            }
        }
        if (best != i) {
            SwapZeros(i, best);
        }
    }
    return TotalSpread();
}

// Each row of m_BestSet holds the monic coefficients x1, x2 of the numerator and then of the
// denominator. n = 0 leaves everything untouched.
void CDSPEngine::ArrangeBiquads() {
    const std::uint64_t n = m_nBiquads;
    if (n == 0) {
        return;
    }
    m_vZeroRadius.resize(n);
    m_vZeroAngle.resize(n);
    m_vPoleRadius.resize(n);
    m_vPoleAngle.resize(n);
    m_vPoleTrig.resize(n);
    m_vPeak.resize(n);
    m_vRunning.resize(grid_points);
    m_vScratch.resize(grid_points);
    for (std::uint64_t s = 0; s < n; ++s) {
        const double* row = m_BestSet.row(s);
        m_vB0[s] = 1.0;
        m_vB1[s] = row[0];
        m_vB2[s] = row[1];
        m_vA0[s] = 1.0;
        m_vA1[s] = row[2];
        m_vA2[s] = row[3];
        // The zero radius and angle are taken after ReflectRootsInside has adjusted the numerator.
        ReflectRootsInside(m_vB0[s], m_vB1[s], m_vB2[s]);
        std::tie(m_vZeroRadius[s], m_vZeroAngle[s]) = radius_and_angle(m_vB1[s], m_vB2[s]);
        std::tie(m_vPoleRadius[s], m_vPoleAngle[s]) = radius_and_angle(m_vA1[s], m_vA2[s]);
        m_vPoleTrig[s] = AngleTrig(m_vPoleAngle[s]);
    }
    // Only the poles are sorted, by ascending radius; the zeros stay where they were, breaking the
    // loaded pairing.
    SortByPoleRadius(true, false);
    MakeTrigGrid();
    // The baseline spread can be taken before normalising because spread ignores numerator scale.
    double best_spread = TotalSpread();

    NormaliseNumerators(m_vPeak);
    OrderBiquads(m_vRunning, m_vPeak);
    m_dGain = ScaleCascade(m_vRunning, m_vPeak);
    SaveArrangement();
    SearchPairings(best_spread);

    // The second attempt sorts whole sections by descending pole radius. best_spread carries over,
    // so only a better arrangement replaces the first attempt's.
    if (m_dGain > second_attempt_gain) {
        SortByPoleRadius(false, true);
        SearchPairings(best_spread);
    }
}

// Runs the passes, then restores the best arrangement and recomputes its magnitudes, order and
// gain.
void CDSPEngine::SearchPairings(double& best_spread) {
    bool direction = false;
    std::uint64_t restored = 0;
    for (std::uint64_t t = 0; t < max_passes; ++t) {
        PairZerosWithPoles(direction);
        NormaliseNumerators(m_vPeak);
        OrderBiquads(m_vRunning, m_vPeak);
        m_dGain = ScaleCascade(m_vRunning, m_vPeak);
        const double spread = TotalSpread();
        if (spread < best_spread) {
            best_spread = spread;
            SaveArrangement();
        }
        // Restarts come at t = 6, 12, 18 and so on, each flipping the search direction.
        if (t - restored > passes_before_restart) {
            restored = t;
            direction = !direction;
            RestoreArrangement();
        }
    }
    // The magnitude rows are not part of the saved arrangement, so NormaliseNumerators has to run
    // before OrderBiquads here.
    RestoreArrangement();
    NormaliseNumerators(m_vPeak);
    OrderBiquads(m_vRunning, m_vPeak);
    m_dGain = ScaleCascade(m_vRunning, m_vPeak);
}

// Exchange sort by pole radius. When whole is true, zeros move with their poles; otherwise only
// the poles move.
void CDSPEngine::SortByPoleRadius(bool ascending, bool whole) {
    for (std::uint64_t i = 1; i < m_nBiquads; ++i) {
        for (std::uint64_t j = 0; j < i; ++j) {
            const bool move = ascending ? m_vPoleRadius[i] < m_vPoleRadius[j] : m_vPoleRadius[i] > m_vPoleRadius[j];
            if (move) {
                if (whole) {
                    SwapSections(i, j);
                } else {
                    SwapPoles(i, j);
                }
            }
        }
    }
}

// Radius and angle move with the coefficients, so the per-section tables stay in step.
void CDSPEngine::SwapZeros(std::uint64_t i, std::uint64_t j) {
    std::swap(m_vB0[i], m_vB0[j]);
    std::swap(m_vB1[i], m_vB1[j]);
    std::swap(m_vB2[i], m_vB2[j]);
    std::swap(m_vZeroRadius[i], m_vZeroRadius[j]);
    std::swap(m_vZeroAngle[i], m_vZeroAngle[j]);
}

void CDSPEngine::SwapPoles(std::uint64_t i, std::uint64_t j) {
    std::swap(m_vA0[i], m_vA0[j]);
    std::swap(m_vA1[i], m_vA1[j]);
    std::swap(m_vA2[i], m_vA2[j]);
    std::swap(m_vPoleRadius[i], m_vPoleRadius[j]);
    std::swap(m_vPoleAngle[i], m_vPoleAngle[j]);
    std::swap(m_vPoleTrig[i], m_vPoleTrig[j]);
}

void CDSPEngine::SwapSections(std::uint64_t i, std::uint64_t j) {
    SwapZeros(i, j);
    SwapPoles(i, j);
}

// Copies every per-section table and the gain; the magnitude rows from NormaliseNumerators are not
// included.
void CDSPEngine::SaveArrangement() {
    arrangement& a = m_BestArrangement;
    a.b0 = m_vB0;
    a.b1 = m_vB1;
    a.b2 = m_vB2;
    a.a0 = m_vA0;
    a.a1 = m_vA1;
    a.a2 = m_vA2;
    a.zero_radius = m_vZeroRadius;
    a.zero_angle = m_vZeroAngle;
    a.pole_radius = m_vPoleRadius;
    a.pole_angle = m_vPoleAngle;
    a.pole_trig = m_vPoleTrig;
    a.gain = m_dGain;
}

void CDSPEngine::RestoreArrangement() {
    const arrangement& a = m_BestArrangement;
    m_vB0 = a.b0;
    m_vB1 = a.b1;
    m_vB2 = a.b2;
    m_vA0 = a.a0;
    m_vA1 = a.a1;
    m_vA2 = a.a2;
    m_vZeroRadius = a.zero_radius;
    m_vZeroAngle = a.zero_angle;
    m_vPoleRadius = a.pole_radius;
    m_vPoleAngle = a.pole_angle;
    m_vPoleTrig = a.pole_trig;
    m_dGain = a.gain;
}

}  // namespace vyk
