#include "transport/usb/hex_field.h"

#include <array>
#include <cstdio>

namespace vyk::mini_pals::discovery_and_connection {

std::optional<unsigned int> parse_hex_field(std::string_view field) {
    if (field.size() > 8) return std::nullopt;
    std::array<char, 16> buffer{};
    field.copy(buffer.data(), field.size());
    unsigned int value = 0;
    char trailing = 0;
    // Exactly one conversion: the number took the whole field.
    if (std::sscanf(buffer.data(), "%08X%c", &value, &trailing) != 1) return std::nullopt;
    return value;
}

}  // namespace vyk::mini_pals::discovery_and_connection
