#pragma once

#include <string_view>

namespace vyk {

/// Decides whether a getter reply shows the value that the setter text set.
using reply_checker = bool (*)(std::string_view reply, std::string_view setter_text);

/// The reply must equal the setter text without its final ";".
bool default_reply_checker(std::string_view reply, std::string_view setter_text);

/// The reply is not empty, does not end with "?" and the setter text begins with it.
bool prefix_reply_checker(std::string_view reply, std::string_view setter_text);

}  // namespace vyk
