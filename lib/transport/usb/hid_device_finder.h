#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/models/model_codes.h"
#include "pals/usb/hid_api.h"
#include "transport/usb/found_device_table.h"
#include "transport/usb/transport_interfaces.h"

namespace vyk::mini_pals::discovery_and_connection {

/// USB vendor id that all supported HID subwoofers report.
inline constexpr std::uint16_t hid_subwoofer_vendor_id = 0x3A7D;

/// Model codes the supported HID subwoofers answer to the model-code query.
inline constexpr std::array<std::string_view, 2> hid_subwoofer_model_codes{vyk::model_codes::ptq10,
                                                                           vyk::model_codes::ptq12};

/// Query codes: the reply carries the text after its first two payload bytes.
inline constexpr std::uint8_t hid_query_model_code = 22;
inline constexpr std::uint8_t hid_query_name = 24;

/// One found HID subwoofer.
struct hid_device_record {
    std::uint16_t interface_number = 0;
    std::string path;
    std::string model_code;
    std::string name;
    std::string serial;
    /// Set when a search finds the device (again); cleared when `next` reports it.
    bool pending = false;
};

/// Finds the supported HID subwoofers and opens connections to them.
class hid_device_finder : public device_finder {
public:
    struct hid_context {
        std::uint64_t finder_index = 0;
        /// Records in order of first discovery, never removed; its lock
        /// serialises search, next and connect.
        found_device_table<hid_device_record> devices;
    };

    explicit hid_device_finder(std::uint64_t finder_index, std::shared_ptr<hid_api> api = make_hidapi_api());

    void stop() override;
    void search() override;
    bool next(hdevice_descriptor_t& out) override;
    std::shared_ptr<device_connection> connect(const hdevice_descriptor_t& descriptor) override;
    virtual ~hid_device_finder() = default;

private:
    std::uint64_t finder_index_;
    std::shared_ptr<hid_context> context_;
    std::shared_ptr<hid_api> api_;
};

/// Asks an opened device for one text: sends the payload {code, code} and
/// takes the reply's payload from its third byte on (at most `capacity`
/// bytes, up to the first zero byte); no value unless the write and the read
/// succeed and the reply's first payload byte is the code.
std::optional<std::string> query_text(hid_device_handle& device, std::uint8_t code, std::size_t capacity = 255);

}  // namespace vyk::mini_pals::discovery_and_connection
