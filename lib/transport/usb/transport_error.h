#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vyk::mini_pals::discovery_and_connection {

/// Where a parse of device text failed: the message and the step, as the
/// transports report them.
struct transport_error {
    const char* message = nullptr;
    const char* where = nullptr;
    explicit operator bool() const noexcept { return message != nullptr; }
};

/// Decodes consecutive pairs of hexadecimal digits of `hex` (an even count)
/// into `out`, each pair read as the C library reads a hexadecimal field. On a
/// pair that does not parse, `out` is emptied and the error of an unreadable
/// byte is returned.
transport_error decode_hex_bytes(std::string_view hex, std::vector<std::uint8_t>& out);

}  // namespace vyk::mini_pals::discovery_and_connection
