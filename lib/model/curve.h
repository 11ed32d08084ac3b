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

    CCurve(const CCurve&) = default;
    CCurve& operator=(const CCurve&) = default;
    /// The moved-from curve keeps its domain and format and is left empty.
    CCurve(CCurve&& other) noexcept;
    CCurve& operator=(CCurve&& other) noexcept;
    ~CCurve() = default;

    /// Resizes the points and both value vectors to n (new entries 0).
    void resize(std::size_t n);

    std::size_t size() const noexcept { return m_ivIndex.values.size(); }

    CIndexVect m_ivIndex;
    CComplexVect m_cvData;
    std::string m_Text;
};

}  // namespace vyk
