#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/target_property.h"

namespace vyk::q4_priv {

/// A new property of that name for a q4 device of `model_type`, or an empty
/// pointer for a name the family does not know. Names compare whole.
std::shared_ptr<target_property> q4_lookup_property(int model_type, std::string_view name);
/// The names that the generic code reads in bulk, in reading order.
std::vector<std::string> q4_property_names();

/// The listening modes the device offers (ids and names, index for index);
/// empty for the two-channel unit and unknown types.
std::vector<int> q4_listening_mode_ids(int model_type);
std::vector<std::string> q4_listening_mode_names(int model_type);

}  // namespace vyk::q4_priv
