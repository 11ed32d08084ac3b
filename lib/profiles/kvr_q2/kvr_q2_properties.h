#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/target_property.h"

namespace vyk::kvr_q2 {

/// The keys every connected q2 receiver is read for, in reading order.
std::vector<std::string> kvr_q2_property_names();

/// A new property object for `key` on a model of `model_type`, or empty for a
/// key the model does not offer.
std::shared_ptr<target_property> kvr_q2_lookup_property(int model_type, std::string_view key);

}  // namespace vyk::kvr_q2
