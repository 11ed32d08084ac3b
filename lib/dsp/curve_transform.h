#pragma once

namespace vyk {

class CCurve;

/// The spectrum of a time-domain curve (at least two points, uniform times):
/// zero-padded to the next power of two N, bins 0 .. N/2 at multiples of
/// 1 / (N dt) Hz, scaled by 2/N, format 0. A frequency-domain curve gives a
/// copy of itself.
CCurve to_frequency_domain(const CCurve& curve);

/// The curve on a uniform FFT grid from 0 Hz (N/2 + 1 points, format 1): a
/// copy when it already lies on one; a uniform grid from 0 Hz of the wrong
/// length is extended to the next power of two; any other grid is resampled
/// onto 32769 points from 0 to 24 kHz. Resampling converts this curve to
/// polar form and rewrites its phases.
CCurve to_fft_grid(CCurve& curve);

/// The impulse response of a frequency-domain curve: its FFT grid mirrored
/// into a conjugate-symmetric spectrum of M = 2 m - 2 bins and transformed
/// back, scaled by M/2 (undoing the 2/N of `to_frequency_domain`); format 0,
/// points at multiples of 1 / (M df) s. A time-domain curve gives a copy.
CCurve to_time_domain(CCurve& curve);

}  // namespace vyk
