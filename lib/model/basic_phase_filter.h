#pragma once

#include "model/freq.h"

namespace vyk {

/// Phase filter of one speaker combination.
struct basic_phase_filter {
    freq_t freq = 0;
    double phase = 0.0;

    bool operator==(const basic_phase_filter&) const = default;
};

}  // namespace vyk
