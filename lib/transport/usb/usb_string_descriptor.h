#pragma once

#include <cstdint>
#include <string>

#include "pals/usb/usb_api.h"

namespace vyk::mini_pals::discovery_and_connection {

/// The text of a raw USB string descriptor of which `read` bytes arrived: the
/// UTF-16LE units after the two header bytes, up to the descriptor's length
/// byte, as UTF-8. A length byte beyond what arrived is cut to it, an odd
/// length drops the last byte, and a length below 2 gives an empty text.
std::string usb_string_descriptor_text(const std::uint8_t* data, int read);

/// Reads the string descriptor `index` of an opened device (US English) into
/// `out`; false when the device refused it.
bool read_usb_string(usb_device_handle& handle, std::uint8_t index, std::string& out);

}  // namespace vyk::mini_pals::discovery_and_connection
