#include "model/curve.h"

#include <utility>

namespace vyk {

CCurve::CCurve(std::size_t count, int domain, int format, const double* real, const double* imag,
               const double* points)
    : m_ivIndex{domain, points != nullptr ? std::vector<double>(points, points + count)
                                          : std::vector<double>(count, 0.0)},
      m_cvData(count, format, real, imag) {}

CCurve::CCurve(std::size_t count, std::uint64_t rate, const double* samples)
    : m_ivIndex{1, std::vector<double>(count, 0.0)}, m_cvData(count, cv_rectangular, samples, nullptr) {
    const double step = 1.0 / static_cast<double>(rate);
    for (std::size_t i = 0; i < count; ++i) {
        m_ivIndex.values[i] = static_cast<double>(i) * step;
    }
}

CCurve::CCurve(CCurve&& other) noexcept
    : m_ivIndex{other.m_ivIndex.domain, std::exchange(other.m_ivIndex.values, {})},
      m_cvData(),
      m_Text(std::exchange(other.m_Text, {})) {
    m_cvData.format = other.m_cvData.format;
    m_cvData.RealVect = std::exchange(other.m_cvData.RealVect, {});
    m_cvData.ImagVect = std::exchange(other.m_cvData.ImagVect, {});
}

CCurve& CCurve::operator=(CCurve&& other) noexcept {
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

void CCurve::resize(std::size_t n) {
    m_ivIndex.values.resize(n, 0.0);
    m_cvData.RealVect.resize(n, 0.0);
    m_cvData.ImagVect.resize(n, 0.0);
}

}  // namespace vyk
