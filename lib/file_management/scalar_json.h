#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/freq.h"

namespace vyk {

/// A frequency: any number (a fraction is cut, a boolean is 0 or 1); the
/// older form {"underlying_value": n} stands for n.
freq_t freq_from_json(const nlohmann::json& j);

/// Any JSON number; a boolean or anything else fails with type error 302.
double double_from_json(const nlohmann::json& j);
/// As double_from_json, a fraction cut toward zero; a number outside the
/// 64-bit signed range fails with std::out_of_range.
std::int64_t int64_from_json(const nlohmann::json& j);

nlohmann::json doubles_to_json(const std::vector<double>& values);
/// A JSON array only, each element a number.
std::vector<double> doubles_from_json(const nlohmann::json& j);

}  // namespace vyk
