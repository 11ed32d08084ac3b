#pragma once

#include <vector>

#include "device/profile_dsp_parameters.h"
#include "model/version.h"

namespace vyk {
class speaker_profile;
}

namespace vyk::q4_priv {

/// The model type of a q4 profile. Everything that differs between the models
/// branches on it, never on the model name; the index is fixed.
namespace q4_model_types {
inline constexpr int receiver_c5 = 0;
inline constexpr int receiver_c7 = 1;
inline constexpr int receiver_c11 = 2;
inline constexpr int processor_e7 = 3;
inline constexpr int processor_e9 = 4;  ///< four subwoofer outputs
inline constexpr int compact_mni = 5;
inline constexpr int two_channel = 6;
inline constexpr int count = 7;
}  // namespace q4_model_types

/// The distance units of every model type: device steps (keys 2 and 3) and
/// the display units inches and centimetres (keys 0 and 1).
const unit_format_table& q4_distance_unit_table();
/// 1 for types 0 and 5, 2 for type 1, 3 for types 2 to 4, 0 otherwise.
int q4_height_group_count(int model_type);
/// 1 for types 0, 5 and 6, 2 otherwise.
int q4_zone_count(int model_type);
/// Types 5 and 6: the compact image form and name encodings of the upload.
bool q4_is_compact(int model_type);
/// The lowest network-module version with which the device updates itself and
/// supports first-time setup; a version no device reaches for an unknown type.
version_t q4_setup_minimum(int model_type);
/// "Profile 1" only for the two-channel unit, "Profile 1" to "Profile 4" otherwise.
std::vector<const speaker_profile*> q4_profiles_for(int model_type);
/// The parameter block of a q4 profile of that model type.
profile_dsp_parameters q4_make_parameters(int model_type);

}  // namespace vyk::q4_priv
