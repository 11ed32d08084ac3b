/*
 * Builds the exponential sine sweep sample by sample and wraps the samples in a curve at the given
 * rate.
 */
#include "audio/sweep.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace vyk {

CCurve generate_exponential_sweep(std::int64_t count, std::int64_t rate, double f1, double f2) {
    // A count of zero or below gives no samples, so the loop never uses the duration it divides
    // by.
    const std::size_t n = count > 0 ? static_cast<std::size_t>(count) : 0;
    const double fs = static_cast<double>(rate);
    const double duration = static_cast<double>(count) / fs;
    const double l = std::log(f2 / f1);
    const double k = 2.0 * 3.141592653589793 * f1 * duration / l;
    std::vector<double> samples(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / fs;
        // The phase is 0 at i = 0, and its rate over 2 pi rises from f1 at t = 0 to f2 at t = T.
        samples[i] = std::sin(k * (std::exp(t * l / duration) - 1.0));
    }
    return CCurve(n, static_cast<std::uint64_t>(rate), samples.data());
}

}  // namespace vyk
