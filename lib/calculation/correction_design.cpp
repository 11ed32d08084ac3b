/*
 * Designs a speaker's correction filter in two stages on one engine. ShapeCorrectionTarget divides
 * the target by the measurement and fades the quotient to flat levels outside the band around fl
 * and fu. It then runs the quotient through limit_peaks and hands angles in radians per sample,
 * with their levels, to SetFittingGrid. FitSections adds sections one at a time and refines the
 * whole set in repeated passes, keeping the best set that needed no repair. DesignCorrection runs
 * both stages in order; the section count must already be set, because the fitting buffers are
 * sized from it.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculation/cdsp_engine.h"
#include "dsp/curve_arithmetic.h"
#include "dsp/curve_peak_limit.h"
#include "dsp/curve_search.h"
#include "pals/common/logger.h"
#include "runtime/math_constants.h"

namespace vyk {
namespace {

constinit logger_handle correction_design_log{"OPTIMIZER"};


constexpr double max_q = 16.0;
constexpr double reduced_max_q = 12.8;
constexpr double boost_ceiling = 1.9;                      // +5.58 dB
constexpr double reduced_boost_ceiling = 1.34350288425444;  // +2.56 dB
// Above 5 kHz the upper taper starts closer to fu: half an octave below it at
// 5 kHz, a quarter-octave below it at 20 kHz.
constexpr double taper_start_knee = 5000.0;
constexpr double taper_start_slope = 3.3333333333333335e-05;  // 1 / 30000
constexpr double taper_end_ceiling = 20000.0;
constexpr double inv_ln4 = 0.7213475204444817;

// Iterations the refinement passes may spend together; checked after a pass.
constexpr std::uint64_t pass_iteration_budget = 2500;
constexpr double placement_tolerance = 1e-6;
constexpr double pass_tolerance = 1e-10;
constexpr std::uint64_t pass_quasi_newton_iterations = 5;
constexpr std::uint64_t replacement_quasi_newton_iterations = 50;
constexpr double pass_end_improvement = 1e-8;

// The grid the design indexes into: at least two finite, strictly ascending
// frequencies.
void require_grid(const CCurve& curve, const char* what) {
    const auto& x = curve.m_ivIndex.values;
    if (x.size() < 2) {
        throw std::invalid_argument(std::string("correction design: ") + what + " has fewer than two points");
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Written as a negated comparison so that equal neighbours also fail: 100 Hz followed by
        // 100 Hz is rejected.
        if (!std::isfinite(x[i]) || (i > 0 && !(x[i] > x[i - 1]))) {
            throw std::invalid_argument(std::string("correction design: ") + what +
                                        " frequencies are not finite and ascending");
        }
    }
}

}  // namespace

std::pair<std::uint64_t, std::uint64_t> CDSPEngine::ShapeCorrectionTarget(const CCurve& measured, double fl,
                                                                          double fu, design_options options) {
    require_grid(m_Target, "the target");
    require_grid(measured, "the measurement");
    const double nyq = m_dFs * 0.5;
    if (!(m_Target.m_ivIndex.values[1] <= nyq)) {
        throw std::invalid_argument("correction design: the target has fewer than two points below half the rate");
    }
    m_Correction = m_Target;
    const std::uint64_t idx_hi = axis_index_at_or_below(m_Correction, std::min(nyq, fu));
    const double lo0 = fl * inv_sqrt2;
    // For fl = 40 Hz, lo0 is about 28.3 Hz and the low fade ends at 40 Hz or at about 56.6 Hz,
    // depending on the option.
    const double low_taper_end = options.low_taper_ends_at_fl ? fl : fl * sqrt2;
    const std::uint64_t idx_lo = axis_index_at_or_below(m_Correction, lo0);

    fu = std::min(fu, nyq);
    // Worked values: fu = 5000 gives d of about 3536 Hz; fu = 20000 gives 20000 / sqrt(1.5), about
    // 16330 Hz.
    const double d = fu > taper_start_knee ? fu / std::sqrt(2.0 - (fu - taper_start_knee) * taper_start_slope)
                                           : fu * inv_sqrt2;
    const double e = std::min({fu * sqrt2, nyq, taper_end_ceiling});

    CCurve divisor = measured;
    divide(m_Correction, divisor);
    m_Correction.m_cvData.to_polar();
    const auto& x = m_Correction.m_ivIndex.values;
    auto& mag = m_Correction.m_cvData.RealVect;
    auto& ph = m_Correction.m_cvData.ImagVect;
    const std::size_t n = x.size();

    double low_level = 1.0;
    // The level below the band is unity unless the option is set and the correction at the grid
    // point at or below lo0 is a cut, so a boost is never carried below the band.
    if (options.level_below_from_curve && n > 0) {
        const double v = mag[axis_index_at_or_below(m_Correction, lo0)];
        if (v < 1.0) {
            low_level = v;
        }
    }
    std::size_t g = 0;
    for (; g < n && x[g] < lo0; ++g) {
        mag[g] = low_level;
        ph[g] = 0.0;
    }
    for (; g < n && x[g] < low_taper_end; ++g) {
        // w falls from 1 at lo0 to 0 at low_taper_end, so the magnitude moves from the low level
        // into the correction; halfway, each contributes half.
        const double w = (std::cos((x[g] - lo0) / (low_taper_end - lo0) * pi) + 1.0) / 2.0;
        mag[g] = w * low_level + (1.0 - w) * mag[g];
        ph[g] = 0.0;
    }
    while (g < n && x[g] < d) {
        ++g;
    }

    std::uint64_t extra_high = 0;
    double high_level = 1.0;
    const double v = n > 0 ? mag[axis_index_at_or_below(m_Correction, fu)] : 1.0;
    // Without the option, or when the correction at fu is a boost, the level above is unity below
    // 5 kHz. From 5 kHz up it is interpolated, and two extra fitting points go beyond the last
    // grid point.
    if (options.level_above_from_curve && v < 1.0) {
        high_level = v;
    } else if (fu >= taper_start_knee) {
        // In log frequency from 1 at 5 kHz to the correction's level at 20 kHz.
        high_level = 1.0 + (v - 1.0) * std::log(fu * 0.0002) * inv_ln4;
        extra_high = 2;
    }
    for (; g < n && x[g] < e; ++g) {
        // w falls from 1 at d to 0 at e, fading the correction into the high level, which every
        // point from e up then holds with phase 0.
        const double w = (std::cos((x[g] - d) / (e - d) * pi) + 1.0) / 2.0;
        mag[g] = (1.0 - w) * high_level + w * mag[g];
        ph[g] = 0.0;
    }
    for (; g < n; ++g) {
        mag[g] = high_level;
        ph[g] = 0.0;
    }

    // The grid's shape is read before the boost limit, its levels after it.
    std::size_t last = n > 0 ? n - 1 : 0;
    while (last > 0 && x[last] > nyq) {
        --last;
    }
    // The extra low point averages the first two grid points, so it needs two.
    const std::uint64_t extra_low = last >= 1 && mag[1] < mag[0] ? 1 : 0;
    if (last > 0 && mag[last - 1] < mag[last]) {
        ++extra_high;
    }
    m_dGain = 1.0;
    // For example, last = 99 with a fall at the bottom and a rise at the top above 5 kHz gives m =
    // 99 + 3 + 1 + 1 = 104 fitting points.
    const std::size_t m = last + extra_high + extra_low + 1;
    limit_peaks(m_Correction, options.reduced_boost_ceiling ? reduced_boost_ceiling : boost_ceiling);

    std::vector<double> omega(m, 0.0);
    std::vector<double> target(m, 0.0);
    for (std::size_t j = 0; j <= last && j < n; ++j) {
        omega[j + extra_low] = two_pi * x[j] / m_dFs;
        target[j + extra_low] = mag[j];
    }
    // With the first two levels 0.8 and 0.6, the point at index 1 becomes 0.7 and the new front
    // point 0.35.
    if (extra_low == 1) {
        // Half the lowest frequency at half the level.
        target[1] = (target[2] + target[1]) / 2.0;
        target[0] = target[1] / 2.0;
        omega[0] = omega[1] / 2.0;
    }
    for (std::size_t i = m - extra_high; i < m; ++i) {
        // Halfway in log frequency between the previous point and fs / 2.
        target[i] = target[i - 1];
        // pi is half the rate in radians per sample, so this is the geometric mean: from pi / 4 it
        // gives pi / 2, and each further extra point halves the remaining log distance again.
        omega[i] = std::sqrt(pi * omega[i - 1]);
    }
    SetFittingGrid(omega, target);
    return {idx_lo, idx_hi};
}

void CDSPEngine::DesignCorrection(std::array<double, 2>& errors, const CCurve& measured, double fl, double fu,
                                  design_options options) {
    const auto [idx_lo, idx_hi] = ShapeCorrectionTarget(measured, fl, fu, options);
    // errors[0] is the fit with no sections, the gain alone; errors[1] holds the same value until
    // the fit finishes.
    errors[0] = errors[1] = FitError(m_WorkingSet, 0);
    FitSections(idx_lo, idx_hi, options.reduced_max_q ? reduced_max_q : max_q);
    errors[1] = FitError(m_BestSet, m_nBiquads);
    m_Correction.m_cvData.to_polar_db();
}

void CDSPEngine::FitSections(std::uint64_t idx_lo, std::uint64_t idx_hi, double qmax) {
    const std::uint64_t n = m_nBiquads;
    dense_matrix& set = m_WorkingSet;
    double cost = FitError(set, 0);
    // Sections are added one at a time; after each placement the set of j sections is refined and
    // its roots reflected before the next one is placed.
    for (std::uint64_t j = 1; j <= n; ++j) {
        FitError(set, j - 1);
        PlaceBiquad(j, m_vOmega, idx_lo, idx_hi, qmax);
        cost = FitError(set, j);
        RefineLevenbergMarquardt(j, set, cost, placement_tolerance);
        ReflectRows(set, j);
        cost = FitError(set, j);
    }
    m_BestSet = set;
    double best_cost = cost;
    std::uint64_t total = 0;

    // Sections whose poles leave this band are placed again.
    const double lo = m_vOmega[idx_lo] * inv_sqrt2;
    // Angle range from half an octave below the fitting angle at idx_lo to half an octave above
    // the one at idx_hi, capped at 20 kHz.
    const double hi = std::min(two_pi * taper_end_ceiling / m_dFs, m_vOmega[idx_hi] * sqrt2);
    for (std::uint64_t pass = 1;; ++pass) {
        total += RefineQuasiNewton(n, set, pass_tolerance, cost, pass_quasi_newton_iterations);
        const double before = cost;
        total += RefineLevenbergMarquardt(n, set, cost, pass_tolerance);

        // Only a set that needed no repair may become the best one or end the passes.
        bool clean = !ReflectRows(set, n);
        if (LimitPoleQ(n, set, m_dFs, qmax)) {
            clean = false;
        }
        cost = FitError(set, n);
        // Each round first refines the k sections kept so far, then places section k + 1; for n =
        // 10 and a returned count of 8, sections 9 and 10 are placed again.
        for (std::uint64_t k = DropOutOfBandBiquads(n, set, lo, hi); k < n; ++k) {
            clean = false;
            cost = FitError(set, k);
            total += RefineQuasiNewton(k, set, placement_tolerance, cost, replacement_quasi_newton_iterations);
            total += RefineLevenbergMarquardt(k, set, cost, placement_tolerance);
            ReflectRows(set, k);
            LimitPoleQ(k, set, m_dFs, qmax);
            FitError(set, k);
            PlaceBiquad(k + 1, m_vOmega, idx_lo, idx_hi, qmax);
            cost = FitError(set, k + 1);
        }
        if (clean && cost < best_cost) {
            m_BestSet = set;
            best_cost = cost;
        }
        VYK_LOG_DEBUG(correction_design_log, "pass {}: error {:.17g}, best {:.17g}, clean {}, iterations {}", pass, cost, best_cost,
                      clean, total);
        // Written as a product so that a perfect fit (cost 0) ends the passes too.
        if ((clean && before - cost <= pass_end_improvement * cost) || total >= pass_iteration_budget) {
            break;
        }
    }
}

}  // namespace vyk
