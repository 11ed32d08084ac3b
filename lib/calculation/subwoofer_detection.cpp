#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "calculation/auto_detector.h"
#include "calculation/detection_support.h"
#include "dsp/curve_interpolation.h"
#include "dsp/curve_search.h"
#include "pals/common/logger.h"

namespace vyk {
namespace {

using detection::infinity;
constinit logger_handle subwoofer_detection_log{"OPTIMIZER"};

constexpr freq_t default_crossover = 120;
constexpr double lowest_scan = 15.0;
constexpr double scan_floor = 25.0;
constexpr int highest_infrasonic_order = 15;
constexpr double subwoofer_crossover_clamp_db = 10.0;
constexpr double subwoofer_difference_clamp_db = 12.0;

subwoofer_info_t::order_t subwoofer_order(std::int32_t i) { return static_cast<subwoofer_info_t::order_t>(i); }

/// The fourth-order Linkwitz-Riley low-pass at fc on the curve's points,
/// 0 dB at 0 Hz, scaled to `level`; polar form.
CCurve lowpass_target(const AutoDetector& detector, const CCurve& curve, const section_grid& grid, double fc,
                      double level) {
    const monic_section lowpass = detector.lowpass_section(fc);
    const double d0 = lowpass.magnitude(0.0);
    CCurve target = detection::unit_curve(curve);
    lowpass.response_into(target, grid);
    target.square_magnitudes();
    target.scale(std::pow(10.0, level / 20.0) / (d0 * d0));
    return target;
}

struct peak_points {
    double fz;  ///< frequency of the loudest point above 20 Hz
    double n0;  ///< bottom of the crossover bands
};

// The subwoofer's loudest point above 20 Hz and where its curves fall 18 dB
// below it on either side; the crossover bands reach down to the geometric
// middle of the two, but no higher than a quarter octave below the peak.
peak_points find_peak_points(const std::vector<CCurve>& curves, double nyquist) {
    double z = -infinity;
    double fz = 0.0;
    bool found = false;
    for (const CCurve& curve : curves) {
        const auto& x = curve.m_ivIndex.values;
        const auto& a = curve.m_cvData.RealVect;
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (x[i] > 20.0 && a[i] > z) {
                z = a[i];
                fz = x[i];
                found = true;
            }
        }
    }
    if (!found) {
        fz = std::sqrt(20.0 * nyquist);
    }
    const double floor = z - 18.0;
    double g = 20.0;
    double u = nyquist;
    for (const CCurve& curve : curves) {
        CCurve copy = curve;
        g = std::max(g, frequency_below_level(copy, fz, floor));
        const auto& x = curve.m_ivIndex.values;
        const auto& a = curve.m_cvData.RealVect;
        std::size_t i = 0;
        for (std::size_t k = 0; k < x.size() && x[k] <= fz; ++k) {
            i = k;
        }
        while (i < x.size() && !(a[i] < floor)) {
            ++i;
        }
        u = std::min(u, i < x.size() ? x[i] : x.back());
    }
    return {fz, std::min(std::sqrt(u * g), fz * detection::quarter_octave_down)};
}

// The crossover candidate whose Linkwitz-Riley low-pass fits the curves best
// around it; 120 Hz when no candidate can be compared.
freq_t subwoofer_crossover(const AutoDetector& detector, const std::vector<CCurve>& curves,
                           const std::vector<section_grid>& grids, const std::vector<freq_t>& candidates,
                           double level, double n0) {
    freq_t chosen = default_crossover;
    freq_t fallback = default_crossover;
    bool any = false;
    double best = infinity;
    double smallest = infinity;
    for (const freq_t candidate : candidates) {
        const double s = static_cast<double>(candidate);
        const double band_lo = std::min(s / 2.0, n0);
        const double band_hi = std::max(2.0 * s, n0);
        double h = 0.0;
        double i_max = 0.0;
        double sum = 0.0;
        double total = 0.0;
        for (std::size_t c = 0; c < curves.size(); ++c) {
            const CCurve& curve = curves[c];
            CCurve target = lowpass_target(detector, curve, grids[c], s, level);
            target.m_cvData.to_polar_db();
            const auto& x = curve.m_ivIndex.values;
            const auto& t = target.m_cvData.RealVect;
            const auto& meas = curve.m_cvData.RealVect;
            for (std::size_t k = 0; k < x.size(); ++k) {
                if (x[k] < band_lo || x[k] > band_hi) {
                    continue;
                }
                const double p = std::min(t[k] - meas[k], subwoofer_crossover_clamp_db);
                const double q = std::pow(10.0, t[k] / 40.0);
                h = std::max(h, p);
                i_max = std::max(i_max, p * q);
                sum += p * q * p;
                total += q;
            }
        }
        if (!(total > 0.0)) {
            continue;  // no point in the band: the candidate cannot rank
        }
        const double mean = sum / total;
        if (mean < best && !(h > subwoofer_crossover_clamp_db && i_max > 5.0)) {
            best = mean;
            chosen = candidate;
            any = true;
        }
        if (mean < smallest) {
            smallest = mean;
            fallback = candidate;
        }
    }
    return any ? chosen : fallback;
}

}  // namespace

subwoofer_info_t& AutoDetector::OptSub(subwoofer_info_t& result, const std::vector<freq_t>& candidates,
                                       const std::vector<const CCurve*>& curves, double level) const {
    const double nyquist = m_dFs / 2.0;
    const std::vector<CCurve> measured = detection::db_copies(curves);
    if (measured.empty()) {
        // Nothing to judge by: the default crossover, played flat to the bottom.
        result.fx = default_crossover;
        result.high_pass_order_ordinal = subwoofer_order(0);
        result.high_pass_freq = 15;
        result.min_eq_freq = 15;
        return result;
    }

    // Every candidate's sections are evaluated on the curves' points.
    std::vector<section_grid> grids;
    for (const CCurve& curve : measured) {
        grids.emplace_back(curve, m_dFs);
    }
    const peak_points peak = find_peak_points(measured, nyquist);
    const freq_t d = subwoofer_crossover(*this, measured, grids, candidates, level, peak.n0);
    const double fd = static_cast<double>(d);

    // Where each curve comes within 3 dB of the level and reaches it, scanning
    // up from 15 Hz in 1 Hz steps to half the crossover.
    const double h = fd / 2.0;
    double e = 0.0;
    double g = 0.0;
    for (const CCurve& curve : measured) {
        double j = std::max(h, scan_floor);
        double i = j;
        if (h > lowest_scan) {
            for (double k = lowest_scan; k < h; k += 1.0) {
                const double m = value_at(curve, k, 0).first;
                if (m + 3.0 > level && k < j) {
                    j = k;
                    VYK_LOG_INFO(subwoofer_detection_log, "Found {:.1f} dB point for sub @ {:.1f} Hz", 3.0, k);
                }
                if (m > level && k < i) {
                    i = k;
                    VYK_LOG_INFO(subwoofer_detection_log, "Found {:.1f} dB point for sub @ {:.1f} Hz", 0.0, k);
                }
            }
        }
        e = std::max(e, j);
        g = std::max(g, i);
    }

    result.fx = d;
    if (e == lowest_scan && g < e * detection::quarter_octave_up) {
        // Reaches the level at 15 Hz: no infrasonic roll-off to follow.
        result.high_pass_order_ordinal = subwoofer_order(0);
        result.high_pass_freq = 15;
        result.min_eq_freq = detection::round_frequency(g);
        return result;
    }

    const freq_t r = detection::round_frequency(e);
    const double fr = static_cast<double>(r);
    const detection::band_walk_limits limits{fd, level - 6.0, level - 4.0, fr / sqrt2, subwoofer_difference_clamp_db};
    std::int32_t taken = 0;
    std::int32_t fallback = 0;
    double best = infinity;
    double smallest = infinity;
    // The low-pass part of every order's target is the same.
    std::vector<CCurve> lowpassed;
    for (std::size_t c = 0; c < measured.size(); ++c) {
        lowpassed.push_back(lowpass_target(*this, measured[c], grids[c], fd, level));
    }
    for (std::int32_t order = 1; order <= highest_infrasonic_order; ++order) {
        std::vector<CCurve> targets;
        for (const CCurve& lowpass : lowpassed) {
            CCurve target = lowpass;
            highpass_rolloff{r, static_cast<std::uint32_t>(order)}.apply_db(target);
            targets.push_back(std::move(target));
        }
        const detection::band_walk_totals totals =
            detection::walk_bands(targets, measured, std::max(fr / sqrt2, 15.0), limits);
        if (totals.count == 0) {
            continue;  // nothing to compare: the order cannot rank
        }
        const double mean = totals.magnitudes / static_cast<double>(totals.count);
        if (mean < best && totals.largest <= subwoofer_difference_clamp_db) {
            best = mean;
            taken = order;
        }
        if (mean < smallest) {
            smallest = mean;
            fallback = order;
        }
    }

    result.high_pass_order_ordinal = subwoofer_order(taken != 0 ? taken : fallback);
    result.high_pass_freq = r;
    result.min_eq_freq = detection::round_frequency(std::max(fr * detection::quarter_octave_down, 15.0));
    return result;
}

}  // namespace vyk
