#pragma once

#include <vector>

namespace vyk {

/// One second-order section; a0 = 1 is implied:
/// H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2).
struct biquad_t {
    double b0 = 1.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;

    bool operator==(const biquad_t&) const = default;
};

/// One speaker's correction filter: a linear gain applied before a cascade of
/// sections.
struct filter_set_t {
    double gain = 1.0;
    std::vector<biquad_t> sections;

    bool operator==(const filter_set_t&) const = default;
};

}  // namespace vyk
