#pragma once

#include <cstdint>

#include "model/curve.h"

namespace vyk {

/// The exponential sine sweep the devices repeat: `count` samples at `rate` Hz,
/// sample i at t = i / rate holding sin(2 pi f1 (T / L) (exp(t L / T) - 1)) with
/// T = count / rate and L = ln(f2 / f1). Time domain, amplitude 1, no name.
CCurve generate_exponential_sweep(std::int64_t count, std::int64_t rate, double f1, double f2);

}  // namespace vyk
