/*
 * Turns the "vvvv:pppp" USB id text into two 16-bit numbers, reading each field with a strict
 * hexadecimal digit parser.
 */
#include "pals/audio/usb_id_text.h"

#include <optional>

namespace vyk::mini_pals {
namespace {

std::optional<std::uint16_t> hex_field(std::string_view four) {
    std::uint16_t value = 0;
    for (const char c : four) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        // At most four digits reach 0xFFFF, so the cast never truncates; "0a1F" gives 10*256 +
        // 1*16 + 15 = 2591.
        value = static_cast<std::uint16_t>(value * 16 + digit);
    }
    return value;
}

}  // namespace

usb_ids parse_usb_id_text(std::string_view text) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    // Length 9 with the colon at index 4 leaves exactly four characters per field.
    if (text.size() != 9 || text[4] != ':') return {};
    const auto vendor = hex_field(text.substr(0, 4));
    const auto product = hex_field(text.substr(5, 4));
    if (!vendor || !product) return {};
    return {*vendor, *product};
}

}  // namespace vyk::mini_pals
