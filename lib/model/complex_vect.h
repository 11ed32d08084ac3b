#pragma once

#include <cstddef>
#include <vector>

namespace vyk {

/// Representation of the values of a curve.
enum cv_format : int {
    cv_rectangular = 0,  ///< real and imaginary parts
    cv_polar = 1,        ///< linear magnitude and phase in radians
    cv_polar_db = 2,     ///< 20 log10 of the magnitude and phase in radians
};

/// The value block of a curve: one complex value per point in one of three
/// representations. Both vectors have the curve's point count.
class CComplexVect {
public:
    CComplexVect() = default;

    /// `count` values in `format`. With `real` the real vector copies `count`
    /// values and the imaginary vector copies `imag` (zeros when it is null);
    /// without `real` both vectors hold `count` zeros.
    CComplexVect(std::size_t count, int format, const double* real, const double* imag);

    /// Converts in place to format 1 (magnitude, phase). Returns the point count.
    std::size_t to_polar();
    /// Point i in format 1, as `to_polar` makes it, leaving the values alone.
    void polar_at(std::size_t i, double& magnitude, double& phase) const;
    /// Converts in place to format 0 (real, imaginary). Returns the point count.
    std::size_t to_rectangular();
    /// Converts in place to format 2 (dB, phase); a zero magnitude becomes -800 dB.
    /// Returns the point count.
    std::size_t to_polar_db();

    std::size_t size() const noexcept { return RealVect.size(); }

    int format = cv_rectangular;
    std::vector<double> RealVect;
    std::vector<double> ImagVect;
};

/// Level that stands for a zero magnitude in dB form.
inline constexpr double zero_magnitude_db = -800.0;

}  // namespace vyk
