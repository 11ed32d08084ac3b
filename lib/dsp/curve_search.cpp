/*
 * Searches a curve's points for the band RMS of magnitudes, the largest or smallest value in a
 * frequency range, the frequency where the level falls below a threshold, and an axis index. The
 * range searches scan linearly through first_above. The axis lookup bisects with upper_bound, so
 * it needs ascending points.
 */
#include "dsp/curve_search.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/curve.h"

namespace vyk {
namespace {

constexpr double peak_search_floor = 3000.0;

/// The first index whose point lies above f, or the last index.
std::size_t first_above(const std::vector<double>& x, double f) {
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] > f) {
            return i;
        }
    }
    return x.size() - 1;
}

}  // namespace

double band_rms(CCurve& curve, double f1, double f2) {
    curve.m_cvData.to_polar();
    const auto& x = curve.m_ivIndex.values;
    const auto& a = curve.m_cvData.RealVect;
    const std::size_t n = x.size();
    std::size_t i = 0;
    while (i < n && x[i] < f1) {
        ++i;
    }
    double sum = 0.0;
    std::size_t count = 0;
    for (; i < n && x[i] <= f2; ++i) {
        sum += a[i] * a[i];
        ++count;
    }
    // Points at 100, 150 and 200 Hz with magnitudes 1, 1 and 2, over a band from 100 to 200 Hz,
    // give sqrt(6/3) ≈ 1.414.
    return std::sqrt(sum / static_cast<double>(count));
}

std::size_t peak_index_below(const CCurve& curve, double f) {
    const auto& x = curve.m_ivIndex.values;
    const auto& a = curve.m_cvData.RealVect;
    const std::size_t n = x.size();
    if (n <= 1) {
        return 0;
    }
    const std::size_t c = first_above(x, f);
    // The scan starts at the first point above 3000 Hz. When the grid ends below 3000 Hz it starts
    // at the last index instead, which leaves the range empty.
    const std::size_t e = x[n - 1] >= peak_search_floor ? first_above(x, peak_search_floor) : n - 1;
    if (e >= c) {
        return c;
    }
    std::size_t best = c;
    // best starts at c, and only a strictly larger value replaces it, so the earliest maximum
    // wins.
    for (std::size_t k = e; k < c; ++k) {
        if (a[k] > a[best]) {
            best = k;
        }
    }
    return best;
}

std::size_t min_index_between(const CCurve& curve, double f1, double f2) {
    const auto& x = curve.m_ivIndex.values;
    const auto& a = curve.m_cvData.RealVect;
    if (x.size() <= 1) {
        return 0;
    }
    const std::size_t u = first_above(x, f2);
    const std::size_t l = first_above(x, f1);
    if (l >= u) {
        return u;
    }
    std::size_t best = u;
    for (std::size_t k = l; k < u; ++k) {
        if (a[k] < a[best]) {
            best = k;
        }
    }
    return best;
}

double frequency_below_level(CCurve& curve, double f, double level) {
    curve.m_cvData.to_polar_db();
    const auto& x = curve.m_ivIndex.values;
    const auto& a = curve.m_cvData.RealVect;
    const std::size_t n = x.size();
    if (n == 0) {
        return 0.0;
    }
    std::size_t i = 0;
    if (f > x[0]) {
        while (i < n - 1 && x[i] < f) {
            ++i;
        }
    }
    // Moves down until a level below L is found, stopping at index 0.
    while (i > 0 && a[i] >= level) {
        --i;
    }
    return x[i];
}

std::size_t axis_index_at_or_below(const CCurve& curve, double x) {
    const auto& axis = curve.m_ivIndex.values;
    const auto above = std::upper_bound(axis.begin(), axis.end(), x);
    return above == axis.begin() ? 0 : static_cast<std::size_t>(above - axis.begin()) - 1;
}

}  // namespace vyk
