#pragma once

// What the tests of the zone amplifier family share.

#include <vector>

#include "model/speaker.h"
#include "profiles/rzn/rzn.h"

namespace rzn_test {

using speaker_list = std::vector<const vyk::speaker*>;

/// The first model, with four zones.
inline const vyk::rzn& four() { return dynamic_cast<const vyk::rzn&>(*vyk::rzn_profiles().at(0)); }
/// The second model, with eight zones.
inline const vyk::rzn& eight() { return dynamic_cast<const vyk::rzn&>(*vyk::rzn_profiles().at(1)); }

}  // namespace rzn_test
