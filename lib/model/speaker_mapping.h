#pragma once

#include <string>
#include <vector>

#include "model/dictionary.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"

namespace vyk {

/// Which speaker profiles are used and where their measurements come from.
struct speaker_mapping {
    dictionary<const speaker_profile*, bool> profile_enables;
    dictionary<const speaker_profile*, std::string> profile_names;
    dictionary<const speaker_profile*, const speaker_profile*> source_measurements;
    dictionary<const speaker_profile*, dictionary<const speaker_combination*, bool>> spkr_enables;

    /// The enabled profiles in dictionary order.
    std::vector<const speaker_profile*> enabled_profiles() const;

    bool operator==(const speaker_mapping&) const = default;
};

}  // namespace vyk
