#pragma once

#include <cstdint>
#include <string_view>

namespace vyk::mini_pals {

struct usb_ids {
    std::uint16_t vendor_id = 0;
    std::uint16_t product_id = 0;
    friend bool operator==(const usb_ids&, const usb_ids&) = default;
};

/// The vendor and product id of a sound card's USB id text: exactly two fields
/// of four hexadecimal digits, "vvvv:pppp", optionally ended by one line feed
/// (as the kernel writes the file). Anything else gives 0 and 0 (not USB), so
/// that a damaged or truncated text never names a wrong microphone.
usb_ids parse_usb_id_text(std::string_view text);

}  // namespace vyk::mini_pals
