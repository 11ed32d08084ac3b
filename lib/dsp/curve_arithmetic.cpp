#include "dsp/curve_arithmetic.h"

#include <cstddef>
#include <optional>

#include "dsp/curve_interpolation.h"
#include "model/curve.h"
#include "runtime/math_constants.h"

namespace vyk {
namespace {

constexpr double smallest_divisor = 1e-40;
constexpr double magnitude_ceiling = 1e40;

/// The other curve on this curve's grid: the other itself, or its resampling
/// kept in `storage`.
CCurve& on_grid_of(const CCurve& curve, CCurve& other, std::optional<CCurve>& storage) {
    if (same_grid(curve, other)) {
        return other;
    }
    storage.emplace(resample(other, curve));
    return *storage;
}

/// Adds to one point holding power `a` and phase `b` the power of a value of
/// magnitude `magnitude` and phase `phase` (both phases in [0, 2 pi)).
void add_power_at(double& a, double& b, double magnitude, double phase) {
    const double p_power = a;
    const double q_power = magnitude * magnitude;
    const double p = b;
    double q = phase;
    while (p - q > pi) {
        q += two_pi;
    }
    while (p - q < -pi) {
        q -= two_pi;
    }
    a = p_power + q_power;
    b = (p * p_power + q * q_power) / (p_power + q_power);
}

}  // namespace

void add_power(CCurve& curve, CCurve& other) {
    std::optional<CCurve> storage;
    CCurve& o = on_grid_of(curve, other, storage);
    curve.wrap_phase_positive();
    o.wrap_phase_positive();
    auto& a = curve.m_cvData.RealVect;
    auto& b = curve.m_cvData.ImagVect;
    const auto& oa = o.m_cvData.RealVect;
    const auto& ob = o.m_cvData.ImagVect;
    const std::size_t n = curve.size();
    for (std::size_t i = 0; i < n; ++i) {
        add_power_at(a[i], b[i], oa[i], ob[i]);
    }
}

void add_power(CCurve& curve, const CCurve& other) {
    if (!same_grid(curve, other)) {
        CCurve copy = other;  // resampling rewrites it
        add_power(curve, copy);
        return;
    }
    // On the same grid the other curve is read in place, each point taken
    // to polar form and its phase into [0, 2 pi) as the curve-wide
    // conversions would.
    curve.wrap_phase_positive();
    auto& a = curve.m_cvData.RealVect;
    auto& b = curve.m_cvData.ImagVect;
    const std::size_t n = curve.size();
    for (std::size_t i = 0; i < n; ++i) {
        double magnitude = 0.0;
        double phase = 0.0;
        other.m_cvData.polar_at(i, magnitude, phase);
        add_power_at(a[i], b[i], magnitude, CCurve::positive_phase(phase));
    }
}

void multiply(CCurve& curve, CCurve& other) {
    std::optional<CCurve> storage;
    CCurve& o = on_grid_of(curve, other, storage);
    curve.m_cvData.to_polar();
    o.m_cvData.to_polar();
    auto& a = curve.m_cvData.RealVect;
    auto& b = curve.m_cvData.ImagVect;
    const std::size_t n = curve.size();
    for (std::size_t i = 0; i < n; ++i) {
        a[i] *= o.m_cvData.RealVect[i];
        b[i] += o.m_cvData.ImagVect[i];
    }
}

void divide(CCurve& curve, CCurve& other) {
    std::optional<CCurve> storage;
    CCurve& o = on_grid_of(curve, other, storage);
    curve.m_cvData.to_polar();
    o.m_cvData.to_polar();
    const auto& x = curve.m_ivIndex.values;
    auto& a = curve.m_cvData.RealVect;
    auto& b = curve.m_cvData.ImagVect;
    const std::size_t n = curve.size();
    if (n >= 2 && x[0] == 0.0 && a[0] <= 0.001 * a[1]) {
        a[0] = 0.0;
        b[0] = 0.0;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double d = o.m_cvData.RealVect[i];
        if (d >= smallest_divisor) {
            a[i] /= d;
            b[i] -= o.m_cvData.ImagVect[i];
        } else if (a[i] >= smallest_divisor) {
            a[i] = magnitude_ceiling;
            b[i] -= o.m_cvData.ImagVect[i];
        } else {
            a[i] = 0.0;
            b[i] = 0.0;
        }
    }
}

}  // namespace vyk
