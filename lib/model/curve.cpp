/*
 * Builds curves from arrays, from samples at a rate, or as a flat logarithmic grid, and changes
 * their values. Each value operation first converts the block with `to_polar`, so callers get
 * polar data back whatever form they passed. Moves hand over all three vectors and the name,
 * leaving the source empty with its domain and format kept. `splice` copies a checked range into a
 * new, unnamed curve.
 */
#include "model/curve.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "runtime/math_constants.h"

namespace vyk {
namespace {

// Lowest frequency of `flat_log_grid`, in Hz.
constexpr double flat_grid_bottom = 15.0;

}  // namespace

CCurve::CCurve(std::size_t count, int domain, int format, const double* real, const double* imag,
               const double* points)
    : m_ivIndex{domain, points != nullptr ? std::vector<double>(points, points + count)
                                          : std::vector<double>(count, 0.0)},
      m_cvData(count, format, real, imag) {}

CCurve::CCurve(std::size_t count, std::uint64_t rate, const double* samples)
    : m_ivIndex{1, std::vector<double>(count, 0.0)}, m_cvData(count, cv_rectangular, samples, nullptr) {
    // At rate 48000 the step is about 20.8 microseconds, so point 3 lies at 62.5 microseconds.
    const double step = 1.0 / static_cast<double>(rate);
    for (std::size_t i = 0; i < count; ++i) {
        m_ivIndex.values[i] = static_cast<double>(i) * step;
    }
}

CCurve CCurve::flat_log_grid(std::size_t count, double top, double level) {
    CCurve c(count, 0, cv_polar_db, nullptr, nullptr, nullptr);
    if (count == 0) {
        return c;
    }
    // r is the count-th root of top / 15. For count 4 and top 240, r = 16^(1/4) = 2, so the loop
    // gives 15, 30, 60 and 120.
    const double r = std::exp(std::log(top / flat_grid_bottom) / static_cast<double>(count));
    for (std::size_t k = 0; k < count; ++k) {
        c.m_ivIndex.values[k] = flat_grid_bottom * std::pow(r, static_cast<double>(k));
        c.m_cvData.RealVect[k] = level;
    }
    // The loop stops one step short of top, so the last point is overwritten: 120 becomes 240 in
    // the example. With count 1 the single point is top itself.
    c.m_ivIndex.values[count - 1] = top;
    return c;
}

// The value block starts empty and is filled field by field so that its format travels with the
// vectors.
CCurve::CCurve(CCurve&& other) noexcept
    : m_ivIndex{other.m_ivIndex.domain, std::exchange(other.m_ivIndex.values, {})},
      m_cvData(),
      m_Text(std::exchange(other.m_Text, {})) {
    m_cvData.format = other.m_cvData.format;
    m_cvData.RealVect = std::exchange(other.m_cvData.RealVect, {});
    m_cvData.ImagVect = std::exchange(other.m_cvData.ImagVect, {});
}

CCurve& CCurve::operator=(CCurve&& other) noexcept {
    // A self-move leaves the curve as it is.
    if (this != &other) {
        m_ivIndex.domain = other.m_ivIndex.domain;
        m_ivIndex.values = std::exchange(other.m_ivIndex.values, {});
        m_cvData.format = other.m_cvData.format;
        m_cvData.RealVect = std::exchange(other.m_cvData.RealVect, {});
        m_cvData.ImagVect = std::exchange(other.m_cvData.ImagVect, {});
        m_Text = std::exchange(other.m_Text, {});
    }
    return *this;
}

// Growing appends points at 0 with zero values; shrinking drops points from the end.
void CCurve::resize(std::size_t n) {
    m_ivIndex.values.resize(n, 0.0);
    m_cvData.RealVect.resize(n, 0.0);
    m_cvData.ImagVect.resize(n, 0.0);
}

void CCurve::scale(double k) {
    // Converting first means the loop always works on magnitude and phase. For k = -2, magnitude 3
    // at phase 0.5 becomes 6 at 0.5 + pi.
    m_cvData.to_polar();
    const double factor = std::fabs(k);
    const double turn = k < 0.0 ? pi : 0.0;
    const std::size_t n = size();
    for (std::size_t i = 0; i < n; ++i) {
        m_cvData.RealVect[i] *= factor;
        m_cvData.ImagVect[i] += turn;
    }
}

// Phases are untouched, so magnitude 0.5 becomes 0.25 at the same phase.
void CCurve::square_magnitudes() {
    m_cvData.to_polar();
    const std::size_t n = size();
    for (std::size_t i = 0; i < n; ++i) {
        m_cvData.RealVect[i] *= m_cvData.RealVect[i];
    }
}

// Phases are untouched, so this undoes `square_magnitudes` on non-negative magnitudes.
void CCurve::sqrt_magnitudes() {
    m_cvData.to_polar();
    const std::size_t n = size();
    for (std::size_t i = 0; i < n; ++i) {
        m_cvData.RealVect[i] = std::sqrt(m_cvData.RealVect[i]);
    }
}

void CCurve::wrap_phase() {
    m_cvData.to_polar();
    const std::size_t n = size();
    for (std::size_t i = 0; i < n; ++i) {
        // fmod keeps the sign of its input, so p lies in (-2 pi, 2 pi) before the shift. For
        // example, 4 rad gives about -2.28, and -pi gives +pi.
        double p = std::fmod(m_cvData.ImagVect[i], two_pi);
        if (p > pi) {
            p -= two_pi;
        } else if (p <= -pi) {
            p += two_pi;
        }
        m_cvData.ImagVect[i] = p;
    }
}

double CCurve::positive_phase(double phase) {
    double p = std::fmod(phase, two_pi);
    // A negative remainder is moved up one turn: -1 rad becomes about 5.28.
    if (p < 0.0) {
        p += two_pi;
    }
    return p;
}

void CCurve::wrap_phase_positive() {
    m_cvData.to_polar();
    const std::size_t n = size();
    for (std::size_t i = 0; i < n; ++i) {
        m_cvData.ImagVect[i] = positive_phase(m_cvData.ImagVect[i]);
    }
}

CCurve CCurve::splice(std::int64_t start, std::int64_t count) const {
    const auto n = static_cast<std::int64_t>(size());
    // Checked before anything is computed from the arguments: start + count,
    // and "the rest" from a start far outside the curve, would overflow.
    if (start < 0 || start > n || (count >= 1 && count > n - start)) {
        throw std::runtime_error(
            "Splice error: index_start + index_count is more than the number of points in the source curve");
    }
    // Taking the rest: start 3 on 10 points gives points 3 to 9, and start n with count 0 gives an
    // empty curve.
    if (count < 1) {
        count = n - start;
    }
    // The result starts default-constructed, which leaves its name empty.
    CCurve out;
    out.m_ivIndex.domain = m_ivIndex.domain;
    out.m_cvData.format = m_cvData.format;
    const auto first = static_cast<std::size_t>(start);
    const auto last = static_cast<std::size_t>(start + count);
    out.m_ivIndex.values.assign(m_ivIndex.values.begin() + first, m_ivIndex.values.begin() + last);
    out.m_cvData.RealVect.assign(m_cvData.RealVect.begin() + first, m_cvData.RealVect.begin() + last);
    out.m_cvData.ImagVect.assign(m_cvData.ImagVect.begin() + first, m_cvData.ImagVect.begin() + last);
    return out;
}

}  // namespace vyk
