/*
 * Collects the profiles whose flag in profile_enables is true, keeping the dictionary's iteration
 * order.
 */
#include "model/speaker_mapping.h"

namespace vyk {

std::vector<const speaker_profile*> speaker_mapping::enabled_profiles() const {
    std::vector<const speaker_profile*> out;
    for (const auto& [profile, enabled] : profile_enables) {
        if (enabled) {
            out.push_back(profile);
        }
    }
    return out;
}

}  // namespace vyk
