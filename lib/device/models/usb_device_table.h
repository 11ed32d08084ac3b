#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>


namespace vyk::mini_pals::discovery_and_connection {

/// A device-interface class identifier, in its 16-byte binary form
/// (Data1..Data3 as written, most significant byte first).
using usb_interface_guid = std::array<std::uint8_t, 16>;

/// One supported USB model.
struct usb_device_entry {
    usb_interface_guid interface_guid{};
    /// Model code handed on in the found device's descriptor.
    std::string model_code;
    /// Name shown when the device reports no product string.
    std::string display_name;
    /// -1 for none; otherwise the device release number (bcdDevice) that tells
    /// this model apart from others answering to the same ids.
    std::int16_t release_number = -1;
    /// Opened with the connection that drains stale input after each read.
    bool renesas = false;
    /// USB ids the model answers to.
    std::uint16_t vendor_id = 0;
    std::uint16_t product_id = 0;
};

/// USB vendor ids of the three brands.
inline constexpr std::uint16_t pellorwinde_usb_vendor_id = 0x3A7D;
inline constexpr std::uint16_t strandel_usb_vendor_id = 0x3A7C;
inline constexpr std::uint16_t velqor_usb_vendor_id = 0x3A7E;

/// The supported models, 73 rows searched in order. Built on first use; throws
/// std::runtime_error "Failed to initialize GUIDs" when a GUID text of the
/// catalog does not convert.
const std::vector<usb_device_entry>& usb_device_table();

/// Converts the braced text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
std::optional<usb_interface_guid> parse_interface_guid(std::string_view text);

}  // namespace vyk::mini_pals::discovery_and_connection
