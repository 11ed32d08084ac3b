#pragma once

#include <vector>

#include "model/curve.h"
#include "runtime/math_constants.h"

namespace curve_fixture {

using vyk::pi;

/// A frequency-domain curve of the given points and values in `format`.
inline vyk::CCurve make(const std::vector<double>& x, const std::vector<double>& a, const std::vector<double>& b,
                        int format) {
    return vyk::CCurve(x.size(), 0, format, a.data(), b.data(), x.data());
}

}  // namespace curve_fixture
