#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vyk::device_shim {

/// Reads `text` as one hexadecimal number (digits in either case) that must take up
/// the whole text; no sign, prefix or blanks. Empty when it does not.
inline std::optional<std::uint32_t> parse_hex_field(std::string_view text) {
    std::uint32_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace vyk::device_shim
