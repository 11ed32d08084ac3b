#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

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

/// Decodes consecutive pairs of hexadecimal digits of `hex` (an even count)
/// into `out`. On a pair that does not parse, `out` is emptied and the error
/// of an unreadable byte is returned.
transport_error decode_hex_bytes(std::string_view hex, std::vector<std::uint8_t>& out);

}  // namespace vyk::mini_pals::discovery_and_connection
