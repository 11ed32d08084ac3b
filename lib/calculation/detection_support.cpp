/*
 * Helpers for comparing curves during detection: dB copies of curves, flat unit curves on an
 * existing axis, frequency rounding and snapping, and a band comparison of target against
 * measurement. walk_bands calls walk_band once per curve pair and passes the band bottom from each
 * call to the next. It sums the returned differences into one set of totals.
 */
#include "calculation/detection_support.h"

#include <algorithm>
#include <cmath>

namespace vyk::detection {

// Converts the copy after pushing it, so the caller's curves keep their form. Skipped curves make
// the output shorter, so its indices need not match the input's.
std::vector<CCurve> db_copies(const std::vector<const CCurve*>& curves) {
    std::vector<CCurve> out;
    out.reserve(curves.size());
    for (const CCurve* c : curves) {
        if (c == nullptr || c->size() == 0) {
            continue;
        }
        out.push_back(*c);
        out.back().m_cvData.to_polar_db();
    }
    return out;
}

CCurve unit_curve(const CCurve& axis, std::size_t count) {
    // Clamping keeps the constructor from reading past the axis's frequency values.
    count = std::min(count, axis.size());
    CCurve c(count, 0, cv_polar, nullptr, nullptr, axis.m_ivIndex.values.data());
    std::fill(c.m_cvData.RealVect.begin(), c.m_cvData.RealVect.end(), 1.0);
    return c;
}

// Example: 99.4 becomes 99.9 and truncates to 99; 99.5 becomes 100.
freq_t round_frequency(double x) { return static_cast<freq_t>(x + 0.5); }

freq_t nearest_candidate(const std::vector<freq_t>& candidates, double target) {
    // Ties keep the earlier candidate: with {80, 120} and target 100 the result is 80. An empty
    // list makes front() undefined.
    freq_t best = candidates.front();
    double distance = std::abs(static_cast<double>(best) - target);
    for (const freq_t c : candidates) {
        const double d = std::abs(static_cast<double>(c) - target);
        if (d < distance) {
            best = c;
            distance = d;
        }
    }
    return best;
}

std::vector<double> walk_band(const CCurve& target, const CCurve& measured, double& lo,
                              const band_walk_limits& limits) {
    const auto& x = measured.m_ivIndex.values;
    const auto& t = target.m_cvData.RealVect;
    const auto& m = measured.m_cvData.RealVect;
    const std::size_t n = std::min(x.size(), t.size());

    std::vector<double> kept;
    for (std::size_t i = 0; i < n; ++i) {
        if (x[i] < lo || x[i] > limits.hi) {
            continue;
        }
        // Example: lo 50, points 40 and 60. At 60 the previous point 40 lies below lo, so lo drops
        // to 40.
        if (i > 0 && x[i - 1] < lo) {
            lo = x[i - 1];
        }
        const bool weak = t[i] < limits.target_floor && m[i] < limits.measurement_floor;
        // Once a weak point is skipped, lo sits on it, so the test holds again at the next point.
        // A run of weak points is then skipped one by one until a strong point comes or lo reaches
        // the skip limit.
        if (weak && i > 0 && lo == x[i - 1] && lo < limits.skip_limit) {
            lo = x[i];
            continue;
        }
        kept.push_back(std::min(t[i] - m[i], limits.clamp));
    }

    // The band's bottom may have moved below the first kept point, so the
    // pairing of points and differences is by order, not by frequency.
    std::vector<double> taken;
    // When lo was lowered by one point, the band holds one point more than was kept. The lowest
    // point takes the first kept difference, and the top point gets 0.0.
    std::size_t next = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (x[i] >= lo && x[i] <= limits.hi) {
            taken.push_back(next < kept.size() ? kept[next++] : 0.0);
        }
    }
    return taken;
}

band_walk_totals walk_bands(const std::vector<CCurve>& targets, const std::vector<CCurve>& measured, double lo,
                            const band_walk_limits& limits) {
    // largest starts at 0, so curves whose differences are all negative leave it at 0.
    band_walk_totals totals;
    const std::size_t n = std::min(targets.size(), measured.size());
    for (std::size_t k = 0; k < n; ++k) {
        // lo is updated by reference, so the next curve starts from the bottom this curve ended
        // with.
        for (const double d : walk_band(targets[k], measured[k], lo, limits)) {
            totals.squares += d * d;
            totals.magnitudes += std::abs(d);
            totals.largest = std::max(totals.largest, d);
            ++totals.count;
        }
    }
    return totals;
}

}  // namespace vyk::detection
