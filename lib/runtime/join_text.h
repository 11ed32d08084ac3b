#pragma once

#include <string>
#include <vector>

namespace vyk {

/// The elements separated by ", ".
std::string join_strings(const std::vector<std::string>& items);

/// Each number with "{}", separated by ", ".
std::string join_numbers(const std::vector<int>& items);

}  // namespace vyk
