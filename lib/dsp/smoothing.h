#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vyk {

/// Tabulated smoothing window: ratios R[k] = R[0] c^k to the window centre
/// (R[999] is the upper design end, R[1000] one step beyond) and the window's
/// weight at each ratio.
struct smoothing_window {
    static constexpr std::size_t size = 1001;
    std::array<double, size> ratios{};
    std::array<double, size> weights{};
};

/// Rounded-exponential window of w octaves (needs 0 < w < 0.802).
void make_roex_window(double w, double* ratios, double* weights);
/// Third-order Butterworth band-pass window of w octaves.
void make_bandpass_window(double w, double* ratios, double* weights);

/// Smooths a complex response (re, im over ascending freq, n >= 2 points) and
/// resamples it; the three vectors are replaced by the output grid and values.
///
/// width > 0: window of `width` octaves (band-pass window when
/// `bandpass_window` is non-zero, else rounded-exponential); width < 0:
/// auditory (ERB) smoothing with the roex table of -width.
/// density > 0: logarithmic grid of `density` points per octave from
/// max(freq[1], 5 Hz), stopping at the last input frequency (at most one point
/// above 24 kHz); density < 0: the 31 ISO third-octave centres; density 0: the
/// input grid.
/// Power is averaged with the window weights (divided by the sum of weights
/// when `normalise`), phase with power weights after unwrapping against the
/// running mean; where the input grid is too coarse for the window, natural
/// splines of log power and phase stand in. `rectangular`: output re/im of the
/// magnitude (square root of the power); otherwise power in re and phase
/// (radians, not wrapped) in im. Returns the number of output points. Fewer
/// than two input points are left unchanged (n is returned).
std::uint64_t smooth_complex_response(std::size_t n, std::vector<double>& re, std::vector<double>& im,
                                      std::vector<double>& freq, double width, double density,
                                      std::int32_t bandpass_window, bool normalise, bool rectangular);

}  // namespace vyk
