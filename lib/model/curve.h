#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/complex_vect.h"

namespace vyk {

/// The sample points of a curve: frequencies in Hz (domain 0) or times in
/// seconds (domain 1), ascending.
struct CIndexVect {
    int domain = 0;
    std::vector<double> values;
};

/// A frequency- or time-domain curve: its points, one complex value per point
/// and a name. A plain value; copies are deep.
class CCurve {
public:
    CCurve() = default;

    /// `count` points. Each data pointer may be null: no point data gives count
    /// zero points; the value block follows `CComplexVect`'s constructor.
    CCurve(std::size_t count, int domain, int format, const double* real, const double* imag,
           const double* points);

    /// A time-domain recording: point i at i x (1 / rate) seconds, the samples
    /// as real parts, zero imaginary parts.
    CCurve(std::size_t count, std::uint64_t rate, const double* samples);

    /// A flat frequency-domain curve of `count` points on a logarithmic grid
    /// from 15 Hz: point k is 15 r^k with r = (top / 15)^(1 / count), the last
    /// point is `top` exactly (so the last step is the widest); every point has
    /// `level` dB and phase 0 (format 2).
    static CCurve flat_log_grid(std::size_t count, double top, double level);

    CCurve(const CCurve&) = default;
    CCurve& operator=(const CCurve&) = default;
    /// The moved-from curve keeps its domain and format and is left empty.
    CCurve(CCurve&& other) noexcept;
    CCurve& operator=(CCurve&& other) noexcept;
    ~CCurve() = default;

    /// Resizes the points and both value vectors to n (new entries 0).
    void resize(std::size_t n);

    std::size_t size() const noexcept { return m_ivIndex.values.size(); }

    /// Multiplies every value by the real number k (magnitudes by |k|, phases
    /// plus pi for k < 0). Leaves the curve in polar form.
    void scale(double k);
    /// Replaces every magnitude by its square (power values). Polar form after.
    void square_magnitudes();
    /// Replaces every magnitude by its square root. Polar form after.
    void sqrt_magnitudes();
    /// Maps every phase into (-pi, pi]. Polar form after.
    void wrap_phase();
    /// Maps every phase into [0, 2 pi). Polar form after.
    void wrap_phase_positive();
    /// One phase mapped into [0, 2 pi) as `wrap_phase_positive` maps it.
    static double positive_phase(double phase);

    /// A new curve of the points start .. start + count - 1, with this curve's
    /// domain and format and no name; count < 1 takes the rest of the curve.
    /// Throws std::runtime_error when the range does not lie inside the curve.
    CCurve splice(std::int64_t start, std::int64_t count) const;

    CIndexVect m_ivIndex;
    CComplexVect m_cvData;
    std::string m_Text;
};

}  // namespace vyk
