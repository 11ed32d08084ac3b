/*
 * Turns USB string descriptors into UTF-8: read_usb_string fetches descriptor `index` from an
 * opened device and hands the bytes that arrived to usb_string_descriptor_text, which decodes the
 * UTF-16LE units.
 */
#include "transport/usb/usb_string_descriptor.h"

#include <algorithm>
#include <array>

#include "pals/to_utf8.h"

namespace vyk::mini_pals::discovery_and_connection {

std::string usb_string_descriptor_text(const std::uint8_t* data, int read) {
    if (read < 2) return {};
    const int length = std::min<int>(data[0], read);
    if (length < 2) return {};
    std::u16string units;
    // A length byte of 7 reads bytes 2-3 and 4-5, then stops at i = 6 and drops byte 6.
    for (int i = 2; i + 1 < length; i += 2) {
        units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    return to_utf8(units);
}

bool read_usb_string(usb_device_handle& handle, std::uint8_t index, std::string& out) {
    constexpr std::uint16_t english_language = 0x0409;
    std::array<std::uint8_t, 257> buffer{};
    buffer[0] = 255;
    const int rc = handle.get_string_descriptor(index, english_language, buffer.data(), 255);
    if (rc < 0) return false;
    out = usb_string_descriptor_text(buffer.data(), rc);
    return true;
}

}  // namespace vyk::mini_pals::discovery_and_connection
