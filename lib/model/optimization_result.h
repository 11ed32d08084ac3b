#pragma once

#include "model/curve.h"
#include "model/dictionary.h"
#include "model/filter_set.h"
#include "model/speaker.h"

namespace vyk::calculations {

/// What the optimisation of one speaker profile yields.
struct optimization_result {
    dictionary<const speaker*, filter_set_t> filter_sets;
    dictionary<const speaker*, CCurve> correction_curves;
    double error_before = 0.0;
    double error_after = 0.0;
};

}  // namespace vyk::calculations
