/*
 * Evaluates biquad cascades for CDSPEngine. Coefficients live in one vector per coefficient;
 * SetBiquadCount and LoadFilter fill them, GetFilter reads them back, and GetResponseCurve samples
 * the cascade's magnitude on a fixed log axis. For fitting, SetFittingGrid stores the angles and
 * targets, precomputes their trigonometry and sizes every buffer from the section count. FitError
 * then scores a set of rows, four values per section, and keeps the last result for an identical
 * set.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "calculation/cdsp_engine.h"
#include "runtime/math_constants.h"

namespace vyk {
namespace {

constexpr std::size_t response_points = 2048;

}  // namespace

angle_trig AngleTrig(double omega) {
    return {std::cos(omega), std::sin(omega), std::cos(2.0 * omega), std::sin(2.0 * omega)};
}

// The magnitude is |N| / |D| on the unit circle, with both real and imaginary parts built from the
// precomputed cosines and sines; b = a = (1, 0, 0) gives 1.
double BiquadMagnitude(double b0, double b1, double b2, double a0, double a1, double a2, const angle_trig& at) {
    const double nr = b0 + b1 * at.c1 + b2 * at.c2;
    const double ni = b1 * at.s1 + b2 * at.s2;
    const double dr = a0 + a1 * at.c1 + a2 * at.c2;
    const double di = a1 * at.s1 + a2 * at.s2;
    return std::sqrt((nr * nr + ni * ni) / (dr * dr + di * di));
}

double BiquadMagnitude(double b0, double b1, double b2, double a0, double a1, double a2, double omega) {
    return BiquadMagnitude(b0, b1, b2, a0, a1, a2, AngleTrig(omega));
}

bool ReflectRootsInside(double& c, double& y, double& z) {
    // Inside the stability triangle both roots already lie inside the circle.
    if (z / c < 1.0 && (z + y) / c > -1.0 && (z - y) / c > -1.0) {
        return false;
    }
    const double discriminant = y * y - 4.0 * c * z;
    if (discriminant >= 0.0) {
        // s carries the sign opposite to y's, positive when y is 0. Worked case c = 1, y = -3, z =
        // 2 (roots 1 and 2): r1 = 1 stays, r2 = 2 becomes 0.5, giving y = -1.5 and z = 0.5.
        const double s = y > 0.0 ? -std::sqrt(discriminant) : std::sqrt(discriminant);
        double r1 = (-y - s) / (2.0 * c);  // the smaller magnitude
        double r2 = (s - y) / (2.0 * c);
        r2 = 1.0 / r2;
        if (std::abs(r1) > 1.0) {
            r1 = 1.0 / r1;
        }
        y = -c * (r1 + r2);
        z = c * r1 * r2;
    } else {
        // A complex pair of radius sqrt(z / c) >= 1 goes to 1 / conj(r).
        y = y * c / z;
        z = c * c / z;
    }
    return true;
}

CDSPEngine::CDSPEngine(double fs) : m_dFs(fs) {}

void CDSPEngine::SetBiquadCount(std::uint64_t n) {
    m_nBiquads = n;
    m_vB0.assign(n, 1.0);
    m_vB1.assign(n, 0.0);
    m_vB2.assign(n, 0.0);
    m_vA0.assign(n, 1.0);
    m_vA1.assign(n, 0.0);
    m_vA2.assign(n, 0.0);
    m_BestSet.resize(n, 4);
}

// The denominator is stored normalised with a0 = 1; GetFilter writes no a0 back.
void CDSPEngine::LoadFilter(filter_set_t filter) {
    SetBiquadCount(filter.sections.size());
    for (std::size_t s = 0; s < filter.sections.size(); ++s) {
        const biquad_t& q = filter.sections[s];
        m_vB0[s] = q.b0;
        m_vB1[s] = q.b1;
        m_vB2[s] = q.b2;
        m_vA0[s] = 1.0;
        m_vA1[s] = q.a1;
        m_vA2[s] = q.a2;
    }
    m_dGain = filter.gain;
}

void CDSPEngine::GetFilter(filter_set_t& out) const {
    out.sections.resize(m_nBiquads);
    for (std::size_t s = 0; s < m_nBiquads; ++s) {
        out.sections[s] = {.b0 = m_vB0[s], .b1 = m_vB1[s], .b2 = m_vB2[s], .a1 = m_vA1[s], .a2 = m_vA2[s]};
    }
    out.gain = m_dGain;
}

CCurve CDSPEngine::GetResponseCurve() const {
    CCurve curve(response_points, 0, cv_polar, nullptr, nullptr, nullptr);
    curve.resize(response_points);
    auto& x = curve.m_ivIndex.values;
    auto& magnitude = curve.m_cvData.RealVect;
    // Index 0 is 0 Hz and index 1 is 5 Hz; the rest rise geometrically, ending at 5 * (fs /
    // 10)^(2046/2047), which at 48 kHz is about 23900 Hz, just under half the rate.
    const double step = std::pow(m_dFs * 0.1, 1.0 / 2047.0);
    x[0] = 0.0;
    x[1] = 5.0;
    for (std::size_t k = 2; k < response_points; ++k) {
        x[k] = x[k - 1] * step;
    }
    for (std::size_t k = 0; k < response_points; ++k) {
        const angle_trig at = AngleTrig(two_pi * x[k] / m_dFs);
        // Only magnitudes are written: the gain times each section's magnitude.
        double h = m_dGain;
        for (std::size_t s = 0; s < m_nBiquads; ++s) {
            h *= BiquadMagnitude(m_vB0[s], m_vB1[s], m_vB2[s], m_vA0[s], m_vA1[s], m_vA2[s], at);
        }
        magnitude[k] = h;
    }
    return curve;
}

void CDSPEngine::SetFittingGrid(std::span<const double> omega, std::span<const double> target) {
    const std::size_t m = omega.size();
    const std::uint64_t n = m_nBiquads;
    const std::uint64_t p = 4 * n;
    m_vOmega.assign(omega.begin(), omega.end());
    m_vTarget.assign(target.begin(), target.end());
    m_vCos1.resize(m);
    m_vCos2.resize(m);
    m_vNegSin1.resize(m);
    m_vNegSin2.resize(m);
    for (std::size_t i = 0; i < m; ++i) {
        m_vCos1[i] = std::cos(omega[i]);
        m_vCos2[i] = std::cos(2.0 * omega[i]);
        m_vNegSin1[i] = -std::sin(omega[i]);
        m_vNegSin2[i] = -std::sin(2.0 * omega[i]);
    }
    m_vModel.assign(m, 1.0);
    m_vResidual.assign(m, 0.0);
    m_vFitRows.assign(p, 0.0);
    m_bFitValid = false;

    m_WorkingSet.resize(n, 4);
    m_BestSet.resize(n, 4);
    m_Candidate.resize(n, 4);
    m_LineSet.resize(n, 4);
    m_Jacobian.resize(p, m);
    m_Normal.resize(p, p);
    m_Damped.resize(p, p);
    m_InverseHessian.resize(p, p);
    for (auto* v : {&m_vRhs, &m_vStep, &m_vQrC, &m_vQrD, &m_vGradient, &m_vGradientNext, &m_vGradientChange, &m_vHy,
                    &m_vUpdate, &m_vDirection, &m_vLineGradient, &m_vLineBestGradient}) {
        v->assign(p, 0.0);
    }
    m_vNegResidual.assign(m, 0.0);
}

grid_kernels::trig_grid CDSPEngine::FittingGrid() const {
    return {m_vCos1.data(), m_vCos2.data(), m_vNegSin1.data(), m_vNegSin2.data(), m_vOmega.size()};
}

double CDSPEngine::FitError(const dense_matrix& set, std::uint64_t k) {
    const std::size_t values = 4 * k;
    // The line search asks for the slope where it has just taken the value,
    // and the solvers start where the caller has just fitted: the same rows
    // give the same bits, so what the last call left is the answer.
    if (m_bFitValid && k == m_nFitRows && values <= m_vFitRows.size() &&
        std::memcmp(set.values.data(), m_vFitRows.data(), values * sizeof(double)) == 0) {
        m_dGain = m_dFitGain;
        return m_dFitError;
    }
    ++m_nFitEvaluations;
    const grid_kernels::kernel_set& kernels = grid_kernels::active();
    double sums[2];
    kernels.model(FittingGrid(), set.values.data(), k, m_vTarget.data(), m_vModel.data(), sums);
    // The gain is the ratio of the two sums the model kernel returns.
    const double g = sums[0] / sums[1];
    m_dGain = g;
    const double error =
        kernels.residuals(m_vOmega.size(), g, m_vModel.data(), m_vTarget.data(), m_vResidual.data());
    // Only a set no larger than the buffer sized in SetFittingGrid is cached; a larger one clears
    // the cache.
    m_bFitValid = values <= m_vFitRows.size();
    if (m_bFitValid) {
        std::copy_n(set.values.data(), values, m_vFitRows.data());
        m_nFitRows = k;
        m_dFitError = error;
        m_dFitGain = g;
    }
    return error;
}

// Each section's two coefficient pairs are treated as monic quadratics (c = 1), and the result
// reports whether any pair was moved.
bool CDSPEngine::ReflectRows(dense_matrix& set, std::uint64_t k) {
    bool changed = false;
    for (std::uint64_t s = 0; s < k; ++s) {
        double* row = set.row(s);
        double one = 1.0;
        changed |= ReflectRootsInside(one, row[0], row[1]);
        one = 1.0;
        changed |= ReflectRootsInside(one, row[2], row[3]);
    }
    return changed;
}

}  // namespace vyk
