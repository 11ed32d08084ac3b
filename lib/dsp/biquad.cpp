/*
 * Evaluates and applies second-order sections. A monic section's response at each curve point is
 * built from cos and sin of w and 2w. These come fresh from trig_at, or from a section_grid that
 * serves() has matched to the curve's exact points and the section's rate. response_with writes
 * complex H in rectangular form, while magnitude_with multiplies polar magnitudes.
 * biquad_filter_block runs direct form II with caller-held state, and highpass_rolloff scales
 * magnitudes by a Butterworth curve.
 */
#include "dsp/biquad.h"

#include <cmath>
#include <cstring>

#include "model/curve.h"
#include "runtime/math_constants.h"

namespace vyk {
namespace {


struct complex_value {
    double re;
    double im;
};

// H(e^(j omega)) of a monic section, from the cos and sin of omega and 2 omega.
complex_value monic_response(const monic_section& s, double c1, double s1, double c2, double s2) {
    // With z^-1 = cos w - j sin w, the numerator's real part is 1 + z1 cos w + z2 cos 2w and its
    // imaginary part is the negated sine sum. The quotient multiplies by the denominator's
    // conjugate, and den is the denominator's squared magnitude.
    const double nr = 1.0 + s.z1 * c1 + s.z2 * c2;
    const double ni = -(s.z1 * s1 + s.z2 * s2);
    const double dr = 1.0 + s.p1 * c1 + s.p2 * c2;
    const double di = -(s.p1 * s1 + s.p2 * s2);
    const double den = dr * dr + di * di;
    return {(nr * dr + ni * di) / den, (ni * dr - nr * di) / den};
}

}  // namespace

// Each sample takes w[n] = x[n] - a1 w[n-1] - a2 w[n-2] and y = b0 w[n] + b1 w[n-1] + b2 w[n-2].
// The first loop handles four samples per pass and the second handles the rest, so count 10 gives
// two passes and two tail samples. Writing w1 and w2 back lets the next block continue from here.
void biquad_filter_block(const biquad_t& k, double* x, std::size_t count, biquad_df2_state& state) {
    const double b0 = k.b0, b1 = k.b1, b2 = k.b2, a1 = k.a1, a2 = k.a2;
    double w1 = state.w1;
    double w2 = state.w2;
    std::size_t i = 0;
    // Written as i + 4 <= count so that counts below four cannot underflow an unsigned
    // subtraction.
    for (; i + 4 <= count; i += 4) {
        const double w_0 = x[i] - a1 * w1 - a2 * w2;
        x[i] = b0 * w_0 + b1 * w1 + b2 * w2;
        const double w_1 = x[i + 1] - a1 * w_0 - a2 * w1;
        x[i + 1] = b0 * w_1 + b1 * w_0 + b2 * w1;
        const double w_2 = x[i + 2] - a1 * w_1 - a2 * w_0;
        x[i + 2] = b0 * w_2 + b1 * w_1 + b2 * w_0;
        const double w_3 = x[i + 3] - a1 * w_2 - a2 * w_1;
        x[i + 3] = b0 * w_3 + b1 * w_2 + b2 * w_1;
        // After a pass, the two newest intermediates w_3 and w_2 become the history.
        w2 = w_2;
        w1 = w_3;
    }
    for (; i < count; ++i) {
        const double w = x[i] - a1 * w1 - a2 * w2;
        x[i] = b0 * w + b1 * w1 + b2 * w2;
        w2 = w1;
        w1 = w;
    }
    state.w1 = w1;
    state.w2 = w2;
}

double resonance_pole_pair(const monic_section& section, double f0, double q, double out[2]) {
    // r = exp(-pi f0 / (Q fs)), and theta is 2 pi f0/fs sqrt(1 - 1/(4Q^2)). For f0 = 1000, fs =
    // 48000 and Q = 1, this gives r ≈ 0.9366, theta ≈ 0.1134 and out ≈ (-1.861, 0.877).
    const double r = std::exp(-(0.5 / q) * two_pi * f0 / section.fs);
    const double theta = (pi * f0 / section.fs) * std::sqrt(4.0 - 1.0 / (q * q));
    const double r2 = r * r;
    out[0] = -2.0 * r * std::cos(theta);
    out[1] = r2;
    return r2;
}

namespace {

// |H(e^(j omega))| likewise.
double monic_magnitude(const monic_section& s, double c1, double s1, double c2, double s2) {
    const double numerator = std::hypot(1.0 + s.z1 * c1 + s.z2 * c2, s.z1 * s1 + s.z2 * s2);
    const double denominator = std::hypot(1.0 + s.p1 * c1 + s.p2 * c2, s.p1 * s1 + s.p2 * s2);
    return numerator / denominator;
}

struct trig_values {
    double c1, s1, c2, s2;
};

trig_values trig_at(double f, double fs) {
    const double w = two_pi * f / fs;
    return {std::cos(w), std::sin(w), std::cos(2.0 * w), std::sin(2.0 * w)};
}

// The rates must be exactly equal and the points bitwise equal. An empty axis matches without
// memcmp being called on its data.
bool serves(const section_grid& grid, const CCurve& curve, double fs) {
    const auto& f = curve.m_ivIndex.values;
    return grid.fs == fs && grid.f.size() == f.size() &&
           (f.empty() || std::memcmp(grid.f.data(), f.data(), f.size() * sizeof(double)) == 0);
}

}  // namespace

section_grid::section_grid(const CCurve& axis, double rate) : fs(rate), f(axis.m_ivIndex.values) {
    const std::size_t n = f.size();
    c1.resize(n);
    s1.resize(n);
    c2.resize(n);
    s2.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const trig_values t = trig_at(f[i], fs);
        c1[i] = t.c1;
        s1[i] = t.s1;
        c2[i] = t.c2;
        s2[i] = t.s2;
    }
}

namespace {

void response_with(const monic_section& s, CCurve& curve, const section_grid* grid) {
    curve.m_cvData.to_rectangular();
    const std::size_t n = curve.m_ivIndex.values.size();
    for (std::size_t i = 0; i < n; ++i) {
        const trig_values t = grid != nullptr ? trig_values{grid->c1[i], grid->s1[i], grid->c2[i], grid->s2[i]}
                                              : trig_at(curve.m_ivIndex.values[i], s.fs);
        const complex_value h = monic_response(s, t.c1, t.s1, t.c2, t.s2);
        curve.m_cvData.RealVect[i] = h.re;
        curve.m_cvData.ImagVect[i] = h.im;
    }
}

// Multiplying rather than replacing lets several sections cascade on one curve.
void magnitude_with(const monic_section& s, CCurve& curve, const section_grid* grid) {
    curve.m_cvData.to_polar();
    const std::size_t n = curve.m_ivIndex.values.size();
    for (std::size_t i = 0; i < n; ++i) {
        const trig_values t = grid != nullptr ? trig_values{grid->c1[i], grid->s1[i], grid->c2[i], grid->s2[i]}
                                              : trig_at(curve.m_ivIndex.values[i], s.fs);
        curve.m_cvData.RealVect[i] *= monic_magnitude(s, t.c1, t.s1, t.c2, t.s2);
        curve.m_cvData.ImagVect[i] = 0.0;
    }
}

}  // namespace

double monic_section::magnitude(double f) const {
    const trig_values t = trig_at(f, fs);
    return monic_magnitude(*this, t.c1, t.s1, t.c2, t.s2);
}

std::size_t monic_section::response_into(CCurve& curve) const {
    response_with(*this, curve, nullptr);
    return curve.m_ivIndex.values.size();
}

std::size_t monic_section::apply_magnitude(CCurve& curve) const {
    magnitude_with(*this, curve, nullptr);
    return curve.m_ivIndex.values.size();
}

std::size_t monic_section::response_into(CCurve& curve, const section_grid& grid) const {
    response_with(*this, curve, serves(grid, curve, fs) ? &grid : nullptr);
    return curve.m_ivIndex.values.size();
}

std::size_t monic_section::apply_magnitude(CCurve& curve, const section_grid& grid) const {
    magnitude_with(*this, curve, serves(grid, curve, fs) ? &grid : nullptr);
    return curve.m_ivIndex.values.size();
}

// For fc = 100, n = 2 and f = 50, the ratio is 2 and the magnitude is divided by sqrt(17) ≈ 4.12.
// At f = 0 with fc above 0, the ratio is infinite and the magnitude becomes 0.
void highpass_rolloff::apply_db(CCurve& curve) const {
    curve.m_cvData.to_polar();
    const double corner = static_cast<double>(fc);
    const double two_n = 2.0 * static_cast<double>(n);
    const std::size_t count = curve.m_ivIndex.values.size();
    for (std::size_t i = 0; i < count; ++i) {
        const double ratio = corner / curve.m_ivIndex.values[i];
        curve.m_cvData.RealVect[i] /= std::sqrt(std::pow(ratio, two_n) + 1.0);
        curve.m_cvData.ImagVect[i] = 0.0;
    }
    curve.m_cvData.to_polar_db();
}

}  // namespace vyk
