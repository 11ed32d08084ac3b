#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/target_property.h"

namespace vyk::ven_amp_and_preamp {

/// "vyk_eq", "vyk_val", "firmware_version", "supports_vyk_mobile".
std::vector<std::string> property_names();

/// A new property for a name of the family's table (exact comparison), or an
/// empty pointer. Settings a stereo device lacks answer with fixed values.
std::shared_ptr<target_property> lookup_property(std::string_view name);

}  // namespace vyk::ven_amp_and_preamp
