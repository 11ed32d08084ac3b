#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "model/curve.h"
#include "model/freq.h"
#include "runtime/math_constants.h"

// Pieces shared by the roll-off, crossover and room-gain detectors.
namespace vyk::detection {

inline constexpr double infinity = std::numeric_limits<double>::infinity();

/// 2^(1/4) and 2^(-1/4): a quarter octave up and down.
inline constexpr double quarter_octave_up = 1.189207115002721;
inline constexpr double quarter_octave_down = 0.8408964152537146;

/// dB copies of the curves worth comparing (null and empty ones left out).
std::vector<CCurve> db_copies(const std::vector<const CCurve*>& curves);

/// A frequency-domain curve on the first `count` points of `axis`, in polar
/// form with magnitude 1 and phase 0 everywhere.
CCurve unit_curve(const CCurve& axis, std::size_t count);
inline CCurve unit_curve(const CCurve& axis) { return unit_curve(axis, axis.size()); }

/// A frequency in Hz stored as the detectors store them: x + 0.5, truncated.
freq_t round_frequency(double x);

/// The candidate nearest `target`; a later candidate replaces the choice
/// only when strictly nearer. Needs a candidate.
freq_t nearest_candidate(const std::vector<freq_t>& candidates, double target);

/// The comparison band of a roll-off order search and when a weak point at
/// its bottom is skipped.
struct band_walk_limits {
    double hi;                 ///< top of the band, Hz
    double target_floor;       ///< a skipped point's target lies below this (dB)
    double measurement_floor;  ///< and its measurement below this (dB)
    double skip_limit;         ///< skipping stops once the band's bottom reaches this (Hz)
    double clamp;              ///< kept differences are held at or below this (dB)
};

/// Compares one curve's target with its measurement (both dB form, on the
/// same points) over [lo, hi] and returns the differences the order's totals
/// take, one per point of the band as it ended. `lo` is the order's band
/// bottom, carried from curve to curve.
///
/// The first walk: a point inside [lo, hi] first lowers lo to the previous
/// point when that lies below lo; it is then skipped, and lo moves up to it,
/// while both target and measurement are below their floors, lo still sits
/// on the previous point and lo is below the skip limit (a curve's first
/// point is always kept); otherwise its difference target - measurement is
/// kept, at most `clamp`. The second walk pairs the points inside
/// [lo as it ended, hi] with the kept differences in order, and with 0 once
/// those run out.
std::vector<double> walk_band(const CCurve& target, const CCurve& measured, double& lo,
                              const band_walk_limits& limits);

/// What one roll-off order's comparison adds up over all curves.
struct band_walk_totals {
    double squares = 0.0;     ///< sum of the squared differences
    double magnitudes = 0.0;  ///< sum of their magnitudes
    double largest = 0.0;     ///< the largest difference (at least 0)
    std::size_t count = 0;
};

/// Walks the curves in order with their targets (pairwise), the band's
/// bottom starting at `lo` for the first curve and carried from each curve to
/// the next.
band_walk_totals walk_bands(const std::vector<CCurve>& targets, const std::vector<CCurve>& measured, double lo,
                            const band_walk_limits& limits);

}  // namespace vyk::detection
