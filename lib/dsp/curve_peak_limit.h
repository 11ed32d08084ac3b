#pragma once

namespace vyk {

class CCurve;

/// Limits the linear magnitudes of the curve to `limit` (above 1): each peak
/// above the level is compressed toward it, together with its flanks down to
/// where they meet the unboosted response, in passes at levels falling from
/// 1.3 x limit to the limit. Magnitudes at or below 1 are never changed;
/// phases are untouched. Leaves the curve in polar form.
void limit_peaks(CCurve& curve, double limit);

}  // namespace vyk
