/*
 * Converts a curve's value block in place between rectangular, linear polar and dB polar forms,
 * point by point. `polar_at` is the shared step from rectangular or dB form to polar form, and
 * `to_polar` reuses it by writing straight back into the same two vectors. Each conversion sets
 * `format` last. On a block already in the target form, the loops are skipped and only the point
 * count is returned.
 */
#include "model/complex_vect.h"

#include <cmath>

namespace vyk {

CComplexVect::CComplexVect(std::size_t count, int fmt, const double* real, const double* imag)
    : format(fmt), RealVect(count, 0.0), ImagVect(count, 0.0) {
    // Without `real`, the `imag` data is ignored too, so both vectors keep the zeros the member
    // initialisers gave them.
    if (count > 0 && real != nullptr) {
        RealVect.assign(real, real + count);
        if (imag != nullptr) {
            ImagVect.assign(imag, imag + count);
        }
    }
}

void CComplexVect::polar_at(std::size_t i, double& magnitude, double& phase) const {
    if (format == cv_rectangular) {
        const double a = RealVect[i];
        const double b = ImagVect[i];
        magnitude = std::hypot(a, b);
        // A zero magnitude is pinned to phase 0, because atan2 of signed zeros such as (0, -0.0)
        // would otherwise give pi.
        phase = magnitude != 0.0 ? std::atan2(b, a) : 0.0;
    } else if (format == cv_polar_db) {
        // 0.05 is 1/20, so -6 dB gives 10^-0.3, about 0.501.
        magnitude = std::pow(10.0, RealVect[i] * 0.05);
        phase = ImagVect[i];
    } else {
        magnitude = RealVect[i];
        phase = ImagVect[i];
    }
}

std::size_t CComplexVect::to_polar() {
    const std::size_t n = RealVect.size();
    if (format != cv_polar) {
        for (std::size_t i = 0; i < n; ++i) {
            // Writing into the same elements works because `polar_at` reads both inputs before it
            // assigns either output.
            polar_at(i, RealVect[i], ImagVect[i]);
        }
    }
    format = cv_polar;
    return n;
}

std::size_t CComplexVect::to_rectangular() {
    const std::size_t n = RealVect.size();
    if (format == cv_polar || format == cv_polar_db) {
        const bool from_db = format == cv_polar_db;
        for (std::size_t i = 0; i < n; ++i) {
            const double m = from_db ? std::pow(10.0, RealVect[i] * 0.05) : RealVect[i];
            const double phase = ImagVect[i];
            RealVect[i] = m * std::cos(phase);
            ImagVect[i] = m * std::sin(phase);
        }
    }
    format = cv_rectangular;
    return n;
}

std::size_t CComplexVect::to_polar_db() {
    const std::size_t n = RealVect.size();
    if (format == cv_polar) {
        for (std::size_t i = 0; i < n; ++i) {
            const double a = RealVect[i];
            // A non-positive magnitude such as 0 maps to -800 dB, and the phase is kept as it is.
            RealVect[i] = a > 0.0 ? 20.0 * std::log10(a) : zero_magnitude_db;
        }
    } else if (format == cv_rectangular) {
        for (std::size_t i = 0; i < n; ++i) {
            const double a = RealVect[i];
            const double b = ImagVect[i];
            const double m = std::hypot(a, b);
            // A zero point gets phase 0 and -800 dB, the same result the two-step route through
            // `to_polar` gives.
            if (m != 0.0) {
                ImagVect[i] = std::atan2(b, a);
                RealVect[i] = m > 0.0 ? 20.0 * std::log10(m) : zero_magnitude_db;
            } else {
                ImagVect[i] = 0.0;
                RealVect[i] = zero_magnitude_db;
            }
        }
    }
    format = cv_polar_db;
    return n;
}

}  // namespace vyk
