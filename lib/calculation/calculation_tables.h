#pragma once

#include "model/curve.h"
#include "model/dictionary.h"
#include "model/levels.h"
#include "model/measurement_position.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"

namespace vyk::calculations {

// The per-profile tables the calculation reads and writes, keyed by the static
// model objects and kept in insertion order.
using position_curves = dictionary<const measurement_position*, CCurve>;
using speaker_measurements = dictionary<const speaker*, position_curves>;
using measurements_t = dictionary<const speaker_profile*, speaker_measurements>;
using speaker_curves = dictionary<const speaker*, CCurve>;
using profile_curves_t = dictionary<const speaker_profile*, speaker_curves>;
using speaker_delays = dictionary<const speaker*, double>;
using delays_t = dictionary<const speaker_profile*, speaker_delays>;
using speaker_level_list = dictionary<const speaker*, level_t>;
using profile_levels_t = dictionary<const speaker_profile*, levels_t>;
using combination_flags = dictionary<const speaker_combination*, bool>;

}  // namespace vyk::calculations
