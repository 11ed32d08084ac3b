#pragma once

#include <cstdint>

#include "model/curve.h"

namespace vyk {

/// Every microphone correction is smoothed to 1/3 octave on a grid of 25
/// points per octave before it is applied.
inline constexpr double correction_smoothing_fraction = 3.0;
inline constexpr double correction_smoothing_density = 25.0;

/// The measurement microphone's own response, divided out of every measured
/// response. Immutable once built; `vyk::ManagerImpl` reads it from the
/// microphone's calibration file, `vyk::HardCodedManagerImpl` from the
/// built-in tables.
class ICurveCorrectionManager {
public:
    virtual ~ICurveCorrectionManager() = default;

    /// Divides the measured response by the correction in place (magnitudes
    /// divided, phases subtracted); the correction is resampled onto the
    /// measured grid when the grids differ, and outside its own range it
    /// holds the magnitude of its end points (`divide_by_correction`).
    virtual void apply(CCurve& measured) const = 0;
    /// The microphone's response as loaded, before any gain, adjustment or
    /// smoothing.
    virtual const CCurve& calibration_curve() const = 0;
    /// 4915 for every valid correction.
    virtual std::int32_t format_code() const = 0;
    /// Always 0.0.
    virtual double reserved_slot() const = 0;
    /// Lowest and highest frequency (Hz) at which the correction holds.
    virtual double low_limit() const = 0;
    virtual double high_limit() const = 0;
};

/// The format code a valid correction reports.
inline constexpr std::int32_t correction_format_code = 4915;

/// Divides the measured response by a microphone's correction curve, as
/// `ICurveCorrectionManager::apply` does: inside the correction's frequency
/// range the correction is interpolated onto the measured points; below its
/// first point and above its last it holds that point's magnitude, so that no
/// measured point is divided by more or less than the correction itself
/// holds; the phase there is left as the resampling gives it (below the
/// first point in proportion to the frequency, 0 at 0 Hz; above the last
/// carried on along the last interval).
void divide_by_correction(CCurve& measured, const CCurve& correction);

/// The correction on the target's points (polar form) as
/// `divide_by_correction` divides by it: interpolated inside the correction's
/// own frequencies, holding the magnitude of its nearest end point beyond
/// them, the phase as the resampling gives it. The correction needs a point.
CCurve held_on_grid(const CCurve& correction, const CCurve& target);

}  // namespace vyk
