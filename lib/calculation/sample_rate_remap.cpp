#include <algorithm>
#include <cmath>

#include "calculation/cdsp_engine.h"
#include "dsp/biquad.h"
#include "runtime/math_constants.h"

namespace vyk {
namespace {

constexpr double root_at_one_tolerance = 1e-12;

/// A real root moved so that its prewarped frequency fs tan(pi f / fs) is the
/// same at both rates; it keeps its sign. A root at 0 has no frequency and
/// stays where it is.
double remap_real_root(double r, double fs_old, double fs_new) {
    if (r == 0.0) {
        return r;
    }
    const double f = -std::log(std::abs(r)) * fs_old / two_pi;
    const double omega = std::atan(std::tan(pi * f / fs_old) * fs_old / fs_new);
    const double magnitude = std::exp(-2.0 * std::abs(omega));
    return r > 0.0 ? magnitude : -magnitude;
}

/// Whether a polynomial's value at z = 1 is 0 up to the rounding of summing
/// its coefficients: a root at z = 1 rarely sums to exactly 0.
bool at_a_root_of_one(double value_at_one, double c0, double c1, double c2) {
    return std::abs(value_at_one) <= root_at_one_tolerance * (std::abs(c0) + std::abs(c1) + std::abs(c2));
}

}  // namespace

double RemapQuadratic(double& c0, double& c1, double& c2, double fs_old, double fs_new) {
    const double scale = c0;
    if (scale == 0.0) {
        // Not a second-order polynomial in z^-1 with a leading term: no
        // roots to move.
        return 1.0;
    }
    const double before = c0 + c1 + c2;
    const bool root_at_one_before = at_a_root_of_one(before, c0, c1, c2);
    if (scale != 1.0) {
        c1 /= scale;
        c2 /= scale;
        c0 = 1.0;
    }
    const double d = c1 * c1 - 4.0 * c2;
    if (d >= 0.0) {
        const double r1 = remap_real_root((-c1 + std::sqrt(d)) / 2.0, fs_old, fs_new);
        const double r2 = remap_real_root((-c1 - std::sqrt(d)) / 2.0, fs_old, fs_new);
        c1 = -(r1 + r2);
        c2 = r1 * r2;
    } else {
        // Read as the image of an analogue resonance and made again at the
        // same frequency in Hz and the same Q (negative for a pair outside
        // the circle, which stays outside). A resonance above the new
        // Nyquist frequency folds back below it.
        const double radius = std::sqrt(c2);
        const double theta = std::acos(std::clamp(-c1 / (2.0 * radius), -1.0, 1.0));
        const double rho = std::log(radius);
        const double w0 = std::sqrt(rho * rho + theta * theta);
        const double q = -w0 / (2.0 * rho);
        double pair[2];
        resonance_pole_pair(monic_section{.fs = fs_new}, w0 * fs_old / two_pi, q, pair);
        c1 = pair[0];
        c2 = pair[1];
    }
    if (scale != 1.0) {
        c0 = scale;
        c1 *= scale;
        c2 *= scale;
    }
    const double after = c0 + c1 + c2;
    // A root at z = 1 before or after: there is no 0 Hz gain to keep, and the
    // ratio of two rounding residues would scale the section arbitrarily,
    // even flip its sign.
    if (root_at_one_before || at_a_root_of_one(after, c0, c1, c2)) {
        return 1.0;
    }
    return before / after;
}

void CDSPEngine::ChangeSampleRate(double fs_new) {
    if (fs_new == m_dFs) {
        return;
    }
    double carry = 1.0;
    for (std::uint64_t s = 0; s < m_nBiquads; ++s) {
        const double rd = RemapQuadratic(m_vA0[s], m_vA1[s], m_vA2[s], m_dFs, fs_new);
        const double rn = RemapQuadratic(m_vB0[s], m_vB1[s], m_vB2[s], m_dFs, fs_new);
        const double k = rn / rd * carry;
        m_vB0[s] *= k;
        m_vB1[s] *= k;
        m_vB2[s] *= k;
        carry = std::max({std::abs(m_vB0[s]), std::abs(m_vB1[s]), std::abs(m_vB2[s])}) * 0.5;
        if (carry == 0.0) {
            // A section that passes nothing: the filter is silent whatever
            // the scale, and dividing by 0 would only make it undefined.
            carry = 1.0;
            continue;
        }
        m_vB0[s] /= carry;
        m_vB1[s] /= carry;
        m_vB2[s] /= carry;
    }
    if (carry != 1.0) {
        m_dGain *= carry;
    }
    m_dFs = fs_new;
}

}  // namespace vyk
