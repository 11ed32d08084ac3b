#pragma once

#include <cmath>
#include <cstddef>

#include "model/curve.h"

namespace audio_test {

/// The level in dB of point `i` of `c`, whatever the representation of its values.
inline double level_db(const vyk::CCurve& c, std::size_t i) {
    const double a = c.m_cvData.RealVect[i];
    const double b = c.m_cvData.ImagVect[i];
    switch (c.m_cvData.format) {
        case vyk::cv_rectangular: return 20.0 * std::log10(std::hypot(a, b));
        case vyk::cv_polar: return 20.0 * std::log10(std::fabs(a));
        default: return a;
    }
}

}  // namespace audio_test
