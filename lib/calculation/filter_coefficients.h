#pragma once

#include "calculation/calculator_base.h"
#include "model/dictionary.h"
#include "model/filter_set.h"
#include "model/optimization_result.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"

namespace vyk::calculations {

/// One profile's correction filters as the device takes them: per speaker,
/// one filter set for each sampling frequency the device runs at.
using correction_filter_set = dictionary<const speaker*, dictionary<const sampling_frequency*, filter_set_t>>;

/// Every designed filter of `optimisation` moved from the device's highest
/// rate to each rate of the parameter block, in the block's order, without
/// designing again: resonances keep their frequency and Q, every section its
/// gain at 0 Hz. The entry for the highest rate is the designed set itself.
correction_filter_set make_filter_coefficients(const calculator_base_args& args,
                                               const optimization_result& optimisation);

}  // namespace vyk::calculations
