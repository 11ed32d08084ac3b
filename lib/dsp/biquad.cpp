#include "dsp/biquad.h"

#include <cmath>

#include "model/curve.h"

namespace vyk {
namespace {

constexpr double pi = 3.141592653589793;
constexpr double two_pi = 6.283185307179586;

struct complex_value {
    double re;
    double im;
};

// H(e^(j omega)) of a monic section.
complex_value monic_response(const monic_section& s, double f) {
    const double w = two_pi * f / s.fs;
    const double c1 = std::cos(w);
    const double s1 = std::sin(w);
    const double c2 = std::cos(2.0 * w);
    const double s2 = std::sin(2.0 * w);
    const double nr = 1.0 + s.z1 * c1 + s.z2 * c2;
    const double ni = -(s.z1 * s1 + s.z2 * s2);
    const double dr = 1.0 + s.p1 * c1 + s.p2 * c2;
    const double di = -(s.p1 * s1 + s.p2 * s2);
    const double den = dr * dr + di * di;
    return {(nr * dr + ni * di) / den, (ni * dr - nr * di) / den};
}

}  // namespace

void biquad_filter_block(const biquad_t& k, double* x, std::size_t count, biquad_df2_state& state) {
    const double b0 = k.b0, b1 = k.b1, b2 = k.b2, a1 = k.a1, a2 = k.a2;
    double w1 = state.w1;
    double w2 = state.w2;
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const double w_0 = x[i] - a1 * w1 - a2 * w2;
        x[i] = b0 * w_0 + b1 * w1 + b2 * w2;
        const double w_1 = x[i + 1] - a1 * w_0 - a2 * w1;
        x[i + 1] = b0 * w_1 + b1 * w_0 + b2 * w1;
        const double w_2 = x[i + 2] - a1 * w_1 - a2 * w_0;
        x[i + 2] = b0 * w_2 + b1 * w_1 + b2 * w_0;
        const double w_3 = x[i + 3] - a1 * w_2 - a2 * w_1;
        x[i + 3] = b0 * w_3 + b1 * w_2 + b2 * w_1;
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
    const double r = std::exp(-(0.5 / q) * two_pi * f0 / section.fs);
    const double theta = (pi * f0 / section.fs) * std::sqrt(4.0 - 1.0 / (q * q));
    const double r2 = r * r;
    out[0] = -2.0 * r * std::cos(theta);
    out[1] = r2;
    return r2;
}

double monic_section::magnitude(double f) const {
    const double w = two_pi * f / fs;
    const double c1 = std::cos(w);
    const double s1 = std::sin(w);
    const double c2 = std::cos(2.0 * w);
    const double s2 = std::sin(2.0 * w);
    const double numerator = std::hypot(1.0 + z1 * c1 + z2 * c2, z1 * s1 + z2 * s2);
    const double denominator = std::hypot(1.0 + p1 * c1 + p2 * c2, p1 * s1 + p2 * s2);
    return numerator / denominator;
}

std::size_t monic_section::response_into(CCurve& curve) const {
    curve.m_cvData.to_rectangular();
    const std::size_t n = curve.m_ivIndex.values.size();
    for (std::size_t i = 0; i < n; ++i) {
        const complex_value h = monic_response(*this, curve.m_ivIndex.values[i]);
        curve.m_cvData.RealVect[i] = h.re;
        curve.m_cvData.ImagVect[i] = h.im;
    }
    return n;
}

std::size_t monic_section::apply_magnitude(CCurve& curve) const {
    curve.m_cvData.to_polar();
    const std::size_t n = curve.m_ivIndex.values.size();
    for (std::size_t i = 0; i < n; ++i) {
        curve.m_cvData.RealVect[i] *= magnitude(curve.m_ivIndex.values[i]);
        curve.m_cvData.ImagVect[i] = 0.0;
    }
    return n;
}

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
