/*
 * Parses hexadecimal text for the USB transports. parse_hex_field reads one short field with
 * sscanf, and decode_hex_bytes applies it to each two-character slice.
 */
#include "transport/usb/hex_field.h"

#include <array>
#include <cstdio>

namespace vyk::mini_pals::discovery_and_connection {

std::optional<unsigned int> parse_hex_field(std::string_view field) {
    if (field.size() > 8) return std::nullopt;
    // Sixteen zeroed chars hold at most 8 copied ones, so the text is always terminated for
    // sscanf.
    std::array<char, 16> buffer{};
    field.copy(buffer.data(), field.size());
    // Example: "1A" gives 26 and %c meets the end, a count of 1; "1Z" also fills trailing, a count
    // of 2, so there is no value.
    unsigned int value = 0;
    char trailing = 0;
    // Exactly one conversion: the number took the whole field.
    if (std::sscanf(buffer.data(), "%08X%c", &value, &trailing) != 1) return std::nullopt;
    return value;
}

transport_error decode_hex_bytes(std::string_view hex, std::vector<std::uint8_t>& out) {
    out.clear();
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const auto value = parse_hex_field(hex.substr(i, 2));
        if (!value) {
            out.clear();
            return {"PARSER ERROR (read uint8 failed)", "read_uint8_t"};
        }
        out.push_back(static_cast<std::uint8_t>(*value & 0xFF));
    }
    return {};
}

}  // namespace vyk::mini_pals::discovery_and_connection
