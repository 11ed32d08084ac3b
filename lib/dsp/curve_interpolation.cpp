/*
 * Interpolates curve values at arbitrary frequencies and resamples whole curves onto another
 * curve's points. resample puts the source in polar form and unwraps its phases. It then shifts
 * them by whole turns toward a phase proportional to frequency. Finally it walks the target points
 * upward with a forward-only index, copying exact matches and passing that index to value_at as
 * the search start.
 */
#include "dsp/curve_interpolation.h"

#include <algorithm>
#include <cmath>

#include "dsp/sample_block.h"
#include "model/curve.h"
#include "runtime/math_constants.h"

namespace vyk {
namespace {

constexpr double smallest_interpolated_magnitude = 1e-40;

double nearest_turns(double y) { return std::floor(y + 0.5); }

// Rectangular values become magnitude and phase, with a zero value getting phase 0. Polar and dB
// pairs are returned as stored.
std::pair<double, double> magnitude_phase(const CComplexVect& v, std::size_t i) {
    if (v.format == cv_rectangular) {
        const double m = std::hypot(v.RealVect[i], v.ImagVect[i]);
        return {m, m != 0.0 ? std::atan2(v.ImagVect[i], v.RealVect[i]) : 0.0};
    }
    return {v.RealVect[i], v.ImagVect[i]};
}

std::pair<double, double> in_format(int format, double v, double phase) {
    if (format == cv_rectangular) {
        return {v * std::cos(phase), v * std::sin(phase)};
    }
    return {v, phase};
}

}  // namespace

std::pair<double, double> value_at(const CCurve& curve, double f, std::size_t h) {
    const auto& x = curve.m_ivIndex.values;
    const auto& data = curve.m_cvData;
    const std::size_t n = x.size();
    if (n == 0) {
        return {0.0, 0.0};
    }
    if (n == 1) {
        return {data.RealVect[0], data.ImagVect[0]};
    }
    std::size_t j = std::min(h, n - 1);
    while (f > x[j] && j < n - 1) {
        ++j;
    }
    // The interval is [i-1, i]. An f at or below the first point uses the first interval, and an f
    // beyond the last point extrapolates from the last interval.
    std::size_t i = j == 0 ? 1 : j;
    // Keep a 0 Hz point out of the interval, unless it is the only interval.
    if (x[i - 1] == 0.0 && i + 1 < n) {
        ++i;
    }
    const auto [m0, p0] = magnitude_phase(data, i - 1);
    const auto [m1, p1] = magnitude_phase(data, i);

    // For points at 100 and 200 Hz with magnitudes 1 and 2, f = 150 gives t = ln 0.75 / ln 2 ≈
    // -0.415 and v ≈ 1.585.
    const double t = f != 0.0 ? std::log(f / x[i]) / std::log(x[i] / x[i - 1]) : (f - x[i]) / (x[i] - x[i - 1]);
    double v = m1 + t * (m1 - m0);
    if (data.format != cv_polar_db && v < smallest_interpolated_magnitude) {
        v = smallest_interpolated_magnitude;
    }
    double phase = 0.0;
    if (j == 0) {
        v = v > 0.0 ? std::min(v, m0) : std::max(v, m0);
        // Below the first point, the phase is scaled toward 0 at 0 Hz.
        phase = x[i - 1] != 0.0 ? p0 * f / x[i - 1] : p0;
    } else {
        phase = p1 + (f - x[i]) * (p1 - p0) / (x[i] - x[i - 1]);
    }
    return in_format(data.format, v, phase);
}

CCurve resample(CCurve& curve, const CCurve& target) {
    curve.wrap_phase();  // polar form, phases in (-pi, pi]
    const auto& x = curve.m_ivIndex.values;
    auto& b = curve.m_cvData.ImagVect;
    const std::size_t n = x.size();
    unwrap_phase(static_cast<int>(n), b.data());

    // Move phases by whole turns so that they follow a pure delay.
    if (n >= 2) {
        std::size_t start = 1;
        if (x[0] != 0.0) {
            const double s = (b[1] - b[0]) / (x[1] - x[0]);
            // Both first phases move toward the line through the origin with the first two points'
            // slope.
            b[0] += two_pi * nearest_turns((x[0] * s - b[0]) / two_pi);
            b[1] += two_pi * nearest_turns((x[1] * s - b[1]) / two_pi);
            start = 0;
        }
        for (std::size_t i = start; i + 3 <= n; ++i) {
            // Each later phase moves by whole turns toward b[i+1] x[i+2] / x[i+1]. For example, b
            // = -3 at 1000 Hz predicts -6 at 2000 Hz, so a phase of 0.28 becomes about -6.00.
            b[i + 2] += two_pi * nearest_turns((b[i + 1] / x[i + 1] * x[i + 2] - b[i + 2]) / two_pi);
        }
    }

    const auto& points = target.m_ivIndex.values;
    CCurve out(points.size(), 0, cv_polar, nullptr, nullptr, points.data());
    if (n == 0) {
        return out;
    }
    const auto& a = curve.m_cvData.RealVect;
    std::size_t j = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double t = points[k];
        while (t > x[j] && j < n - 1) {
            ++j;
        }
        if (t == x[j]) {
            out.m_cvData.RealVect[k] = a[j];
            out.m_cvData.ImagVect[k] = b[j];
        } else {
            const auto [v, phase] = value_at(curve, t, j);
            out.m_cvData.RealVect[k] = v;
            out.m_cvData.ImagVect[k] = phase;
        }
    }
    return out;
}

bool same_grid(const CCurve& a, const CCurve& b) { return a.m_ivIndex.values == b.m_ivIndex.values; }

}  // namespace vyk
