#pragma once

// Short names for the speaker profiles and measurement positions that the
// project tests plan with.

#include <cstddef>

#include "model/measurement_position.h"
#include "model/speaker_profile.h"

namespace vyk::testing {

inline const speaker_profile* p1() { return speaker_profiles::profile_1(); }
inline const speaker_profile* p2() { return speaker_profiles::profile_2(); }
inline const speaker_profile* p3() { return speaker_profiles::profile_3(); }
inline const measurement_position* pos(std::size_t n) { return measurement_positions::position(n); }

}  // namespace vyk::testing
