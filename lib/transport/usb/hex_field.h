#pragma once

#include <optional>
#include <string_view>

namespace vyk::mini_pals::discovery_and_connection {

/// Reads a short field of hexadecimal digits (at most 8 characters) as one
/// number; no value unless every character belongs to the number (leading
/// blanks, a sign and a "0x" prefix are accepted, as the C library's
/// hexadecimal conversion accepts them).
std::optional<unsigned int> parse_hex_field(std::string_view field);

/// Where a parse of device text failed: the message and the step, as the
/// transports report them.
struct transport_error {
    const char* message = nullptr;
    const char* where = nullptr;
    explicit operator bool() const noexcept { return message != nullptr; }
};

}  // namespace vyk::mini_pals::discovery_and_connection
