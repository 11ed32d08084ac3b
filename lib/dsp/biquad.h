#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/biquad.h"

namespace vyk {

class CCurve;

/// Direct form II state of one section (intermediate values one and two
/// samples back); zero for a fresh filter, kept by the caller between blocks.
struct biquad_df2_state {
    double w1 = 0.0;
    double w2 = 0.0;
};

/// Runs one section over `count` samples in place, continuing from `state`.
void biquad_filter_block(const biquad_t& coefficients, double* samples, std::size_t count,
                         biquad_df2_state& state);

/// cos w, sin w, cos 2w and sin 2w with w = 2 pi f / fs at every point f of a
/// curve: what every evaluation of a section at rate fs on those points
/// starts with. Taken once, it serves every section evaluated there.
struct section_grid {
    section_grid(const CCurve& axis, double fs);

    double fs;
    std::vector<double> f;  ///< the points, Hz
    std::vector<double> c1, s1, c2, s2;
};

/// A section with monic numerator and denominator at sampling rate fs (Hz):
/// H(z) = (1 + z1 z^-1 + z2 z^-2) / (1 + p1 z^-1 + p2 z^-2), z = e^(j 2 pi f / fs).
struct monic_section {
    double z1 = 0.0;
    double z2 = 0.0;
    double p1 = 0.0;
    double p2 = 0.0;
    double fs = 48000.0;

    /// |H| at f Hz.
    double magnitude(double f) const;
    /// Switches the curve to rectangular form and replaces every value by H at
    /// its frequency. Returns the point count.
    std::size_t response_into(CCurve& curve) const;
    /// Switches the curve to polar form, multiplies every magnitude by |H| at
    /// its frequency and sets every phase to 0. Returns the point count.
    std::size_t apply_magnitude(CCurve& curve) const;
    /// The same two with the cos and sin `grid` took of the curve's points,
    /// when it was made for these points at this section's rate (otherwise
    /// they are taken again).
    std::size_t response_into(CCurve& curve, const section_grid& grid) const;
    std::size_t apply_magnitude(CCurve& curve, const section_grid& grid) const;
};

/// Pole (or zero) pair of the analogue resonance at f0 Hz with quality Q moved
/// to the section's rate by impulse invariance: out = (-2 r cos theta, r^2).
/// Returns r^2. Needs Q >= 0.5.
double resonance_pole_pair(const monic_section& section, double f0, double q, double out[2]);

/// Ideal Butterworth high-pass magnitude of order n with corner fc (Hz).
struct highpass_rolloff {
    std::uint32_t fc = 0;
    std::uint32_t n = 0;

    /// Switches the curve to polar form, divides every magnitude by
    /// sqrt(1 + (fc/f)^(2n)), sets every phase to 0 and switches to dB form.
    void apply_db(CCurve& curve) const;
};

}  // namespace vyk
