#pragma once

#include <vector>

#include "model/biquad.h"

namespace vyk {

/// One speaker's correction filter: a linear gain applied before a cascade of
/// sections.
struct filter_set_t {
    double gain = 1.0;
    std::vector<biquad_t> sections;

    bool operator==(const filter_set_t&) const = default;
};

}  // namespace vyk
