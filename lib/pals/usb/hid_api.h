#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vyk::mini_pals {

/// One HID interface found by an enumeration.
struct hid_device_summary {
    std::string path;
    /// The serial-number string as the HID library reports it (empty when none).
    std::wstring serial_number;
    int interface_number = -1;
};

/// An opened HID device; destruction closes it.
class hid_device_handle {
public:
    virtual ~hid_device_handle() = default;

    /// Writes one report whose first byte is the report id; returns the bytes
    /// written or -1.
    virtual int write(const unsigned char* data, std::size_t length) = 0;

    /// Reads one report, waiting at most `timeout_ms`; returns the bytes read,
    /// 0 when nothing arrived, -1 on failure.
    virtual int read_timeout(unsigned char* data, std::size_t length, int timeout_ms) = 0;
};

/// The operating system's HID stack, as far as the HID transport uses it.
class hid_api {
public:
    virtual ~hid_api() = default;

    /// The HID interfaces of `vendor_id` (product id 0: any product).
    virtual std::vector<hid_device_summary> enumerate(std::uint16_t vendor_id, std::uint16_t product_id) = 0;

    /// Opens a device by its path; null on failure.
    virtual std::unique_ptr<hid_device_handle> open_path(const std::string& path) = 0;
};

/// The hidapi implementation over the kernel's hidraw nodes; the library is
/// initialised once, when the first such object is made.
std::shared_ptr<hid_api> make_hidapi_api();

}  // namespace vyk::mini_pals
