#pragma once

namespace vyk {

class CCurve;

// Point-by-point combinations of two responses. When the grids differ the
// other curve is first resampled onto this curve's points (which converts it
// to polar form and rewrites its phases); both end in polar form.

/// Adds the other curve's power to this curve, which holds power values
/// (square its magnitudes first); the phase becomes the power-weighted mean
/// of the two phases taken within half a turn of each other.
void add_power(CCurve& curve, CCurve& other);
/// As above, leaving the other curve untouched.
void add_power(CCurve& curve, const CCurve& other);

/// This curve times the other: magnitudes multiplied, phases added.
void multiply(CCurve& curve, CCurve& other);

/// This curve divided by the other: magnitudes divided, phases subtracted.
/// A divisor below 1e-40 gives 1e40, or 0 with phase 0 when the dividend is
/// below 1e-40 too. A 0 Hz point more than 60 dB below the next is set to 0.
void divide(CCurve& curve, CCurve& other);

}  // namespace vyk
