#pragma once

namespace vyk {

class CCurve;

/// Smooths the curve with a 1/fraction-octave window (power averaged,
/// power-weighted phase) and, when points_per_octave is not 0, moves it onto a
/// logarithmic grid of that many points per octave from max(second point,
/// 5 Hz). Leaves the curve in polar form with phases in (-pi, pi].
void smooth(CCurve& curve, double fraction, double points_per_octave);

}  // namespace vyk
