#pragma once

#include <string>
#include <variant>
#include <vector>

#include "model/version.h"

namespace vyk {

static_assert(sizeof(int) == 4, "device integers are 32-bit");

/// Marker of a device setting whose value is not available (the state of a
/// freshly built command-backed property).
struct invalid_property {};

/// The value of one device setting or reading. The alternative index is part
/// of the contract: code dispatches on it.
using property_value = std::variant<invalid_property,          // 0: no value available
                                    std::monostate,            // 1: nothing kept
                                    std::vector<std::string>,  // 2
                                    std::vector<int>,          // 3
                                    std::string,               // 4
                                    version_t,                 // 5
                                    double,                    // 6
                                    int,                       // 7
                                    bool>;                     // 8

/// Text form: lists joined by ", ", a string as it is, a version "x.y.z",
/// numbers with "{}", bool "1" or "0", empty for the two empty alternatives.
/// Throws std::bad_variant_access for a valueless value.
std::string property_value_to_string(const property_value& value);

/// Equal when both hold the same alternative with equal contents.
/// invalid_property never equals anything, monostate always equals monostate,
/// and doubles compare numerically with NaN equal only to NaN. Throws
/// std::bad_variant_access when either side is valueless.
bool property_value_equals(const property_value& a, const property_value& b);

}  // namespace vyk
