#pragma once

#include <cstdint>
#include <string>

namespace vyk::mini_pals::discovery_and_connection {

/// The text of a raw USB string descriptor of which `read` bytes arrived: the
/// UTF-16LE units after the two header bytes, up to the descriptor's length
/// byte, as UTF-8. A length byte beyond what arrived is cut to it, an odd
/// length drops the last byte, and a length below 2 gives an empty text.
std::string usb_string_descriptor_text(const std::uint8_t* data, int read);

}  // namespace vyk::mini_pals::discovery_and_connection
