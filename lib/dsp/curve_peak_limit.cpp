#include "dsp/curve_peak_limit.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "model/curve.h"

namespace vyk {
namespace {

constexpr double first_pass_factor = 1.3;
constexpr double pass_step = 0.9523809523809523;  // 1 / 1.05

/// Whether the walk away from a peak stops at magnitude v with running mean g.
bool walk_ends(double v, double g, double flank_level, double floor_level) {
    return v <= 1.0 || (g < v && g < flank_level) || (v < floor_level && g < floor_level);
}

/// Compresses every peak above `a` until no magnitude exceeds it.
void limiting_pass(std::vector<double>& m, double a) {
    const double flank_level = 0.8 * a + 0.2;
    const double floor_level = (a + 1.0) / 2.0;
    const auto n = static_cast<std::ptrdiff_t>(m.size());
    while (n > 0) {
        const auto peak = std::max_element(m.begin(), m.end());
        // Magnitudes at or below 1 are never moved, so a peak there (a limit
        // below 1) cannot be lowered: stop rather than retry it for ever.
        if (!(*peak > a) || *peak <= 1.0) {
            return;
        }
        const std::ptrdiff_t j = peak - m.begin();
        const double d = 1.001 * *peak;

        std::ptrdiff_t k = j;
        for (double g = d; k >= 0; --k) {
            const double v = m[static_cast<std::size_t>(k)];
            if (walk_ends(v, g, flank_level, floor_level)) {
                break;
            }
            g = (g + v) / 2.0;
        }
        // Map d to a while keeping the flank's end point h in place.
        const double h = std::min(m[static_cast<std::size_t>(k + 1)], a);
        double o = (a - d) / (h - d);
        for (std::ptrdiff_t idx = j; idx >= k + 1; --idx) {
            auto& v = m[static_cast<std::size_t>(idx)];
            v = (1.0 - o) * v + o * h;
        }

        std::ptrdiff_t l = j + 1;
        for (double g = d; l < n; ++l) {
            const double v = m[static_cast<std::size_t>(l)];
            if (walk_ends(v, g, flank_level, floor_level)) {
                break;
            }
            g = (g + v) / 2.0;
        }
        const double t = std::min(m[static_cast<std::size_t>(l - 1)], a);
        o = (a - d) / (t - d);
        for (std::ptrdiff_t idx = j + 1; idx <= l - 1; ++idx) {
            auto& v = m[static_cast<std::size_t>(idx)];
            v = (1.0 - o) * v + o * t;
        }
    }
}

}  // namespace

void limit_peaks(CCurve& curve, double limit) {
    curve.m_cvData.to_polar();
    auto& m = curve.m_cvData.RealVect;
    double a = first_pass_factor * limit;
    limiting_pass(m, a);
    for (a *= pass_step; a > limit; a *= pass_step) {
        limiting_pass(m, a);
    }
    limiting_pass(m, limit);
}

}  // namespace vyk
