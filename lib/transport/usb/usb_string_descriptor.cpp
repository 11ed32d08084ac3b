#include "transport/usb/usb_string_descriptor.h"

#include <algorithm>

#include "pals/to_utf8.h"

namespace vyk::mini_pals::discovery_and_connection {

std::string usb_string_descriptor_text(const std::uint8_t* data, int read) {
    if (read < 2) return {};
    const int length = std::min<int>(data[0], read);
    if (length < 2) return {};
    std::u16string units;
    for (int i = 2; i + 1 < length; i += 2) {
        units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    return to_utf8(units);
}

}  // namespace vyk::mini_pals::discovery_and_connection
