#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace vyk {

/// Signal-processing engine of the calculation.
class CDSPEngine {
public:
    /// Sample positions of two consecutive sweeps.
    using chirp_pair = std::pair<std::uint64_t, std::uint64_t>;

    /// Locates two consecutive logarithmic sweeps (each `length` samples from
    /// f1 to f2 Hz) in a recording already band-limited to [fa, fb]: the
    /// energy in a moving window as long as the time a sweep spends inside the
    /// band peaks at each sweep. Returns (first, second) with first <= second,
    /// or nothing (logged to "CURVE") when the peaks are more than two sweeps
    /// apart or their midpoint lies less than one sweep from either end.
    /// The samples are not changed.
    static std::optional<chirp_pair> FindConsecutiveWindowedLogChirps(const double* samples, std::uint64_t count,
                                                                      std::uint64_t length, double f1, double f2,
                                                                      double fa, double fb);
};

}  // namespace vyk
