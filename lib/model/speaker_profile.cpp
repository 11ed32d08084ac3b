/*
 * Defines four named basic profiles as function-local statics, so each accessor returns the same
 * address on every call, and lookup maps a name back to one of those four pointers. Pointer
 * identity matters because speaker_mapping keys its dictionaries by profile address, so a
 * looked-up profile must be the very object the accessors return.
 */
#include "model/speaker_profile.h"

#include <array>

#include "model/name_lookup.h"

namespace vyk {

namespace speaker_profiles {
// clang-format off
const basic_speaker_profile* profile_1() { static const basic_speaker_profile p{"Profile 1"}; return &p; }
const basic_speaker_profile* profile_2() { static const basic_speaker_profile p{"Profile 2"}; return &p; }
const basic_speaker_profile* profile_3() { static const basic_speaker_profile p{"Profile 3"}; return &p; }
const basic_speaker_profile* profile_4() { static const basic_speaker_profile p{"Profile 4"}; return &p; }
// clang-format on
}  // namespace speaker_profiles

const basic_speaker_profile* basic_speaker_profile::lookup(std::string_view name) {
    using namespace speaker_profiles;
    // Built once on the first lookup; it holds the only four names lookup can match.
    static const std::array all{profile_1(), profile_2(), profile_3(), profile_4()};
    return detail::find_by_name<basic_speaker_profile>(name, all, {},
                                                      "Invalid name lookup in basic_speaker_profile::lookup");
}

}  // namespace vyk
