#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/freq.h"

namespace vyk {

/// A frequency: a whole number that fits in freq_t, or a boolean (0 or 1);
/// the older form {"underlying_value": n} stands for n. Numbers are checked
/// as json_number (runtime/json_number.h) checks them.
freq_t freq_from_json(const nlohmann::json& j);

/// Any finite JSON number; a boolean or anything else fails with type error 302.
double double_from_json(const nlohmann::json& j);
/// A whole number within the 64-bit signed range (json_number).
std::int64_t int64_from_json(const nlohmann::json& j);

nlohmann::json doubles_to_json(const std::vector<double>& values);
/// A JSON array only, each element a number.
std::vector<double> doubles_from_json(const nlohmann::json& j);

}  // namespace vyk
