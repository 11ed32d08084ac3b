#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vyk::mini_pals {

/// A USB device present on the bus, as the enumeration sees it before opening.
struct usb_device_summary {
    /// Stable name of the port the device sits on: "usb:<bus>-<port>.<port>...".
    std::string path;
    std::uint16_t vendor_id = 0;
    std::uint16_t product_id = 0;
    /// Device release number (bcdDevice).
    std::uint16_t release_number = 0;
    /// String descriptor indexes; 0 when the device has no such string.
    std::uint8_t product_string_index = 0;
    std::uint8_t serial_string_index = 0;
};

/// Transfer types of an endpoint (the low two bits of bmAttributes).
enum class usb_transfer_type : std::uint8_t { control = 0, isochronous = 1, bulk = 2, interrupt = 3 };

struct usb_endpoint {
    /// Endpoint address; bit 7 set for an input endpoint.
    std::uint8_t address = 0;
    usb_transfer_type type = usb_transfer_type::bulk;
    std::uint16_t max_packet_size = 64;
};

/// One interface of the active configuration, alternate setting 0.
struct usb_interface {
    int number = 0;
    std::vector<usb_endpoint> endpoints;
};

/// Result codes are those of libusb: 0 or a byte count for success, a negative
/// error code for failure.
namespace usb_result {
inline constexpr int success = 0;
inline constexpr int error_io = -1;
inline constexpr int error_invalid_param = -2;
inline constexpr int error_access = -3;
inline constexpr int error_no_device = -4;
inline constexpr int error_not_found = -5;
inline constexpr int error_busy = -6;
inline constexpr int error_timeout = -7;
inline constexpr int error_overflow = -8;
inline constexpr int error_pipe = -9;
inline constexpr int error_interrupted = -10;
inline constexpr int error_no_mem = -11;
inline constexpr int error_not_supported = -12;
inline constexpr int error_other = -99;
}  // namespace usb_result

/// An opened USB device. Destruction releases claimed interfaces and closes it.
class usb_device_handle {
public:
    virtual ~usb_device_handle() = default;

    /// Reads a string descriptor raw (length byte, type byte, UTF-16LE units)
    /// into `data`; returns the number of bytes read or an error code.
    virtual int get_string_descriptor(std::uint8_t index, std::uint16_t language, unsigned char* data,
                                      int length) = 0;

    /// The interfaces of the active configuration in descriptor order; false
    /// when the configuration cannot be read.
    virtual bool interfaces(std::vector<usb_interface>& out) = 0;

    /// Claims an interface, detaching a kernel driver bound to it first.
    virtual int claim_interface(int number) = 0;
    virtual void release_interface(int number) = 0;

    /// A bulk or interrupt transfer on `endpoint`, bounded by `timeout_ms`
    /// (never 0, which would mean no bound). `transferred` receives the bytes
    /// moved, also when the transfer timed out.
    virtual int transfer(std::uint8_t endpoint, usb_transfer_type type, unsigned char* data, int length,
                         int& transferred, unsigned int timeout_ms) = 0;

    /// A control transfer without data stage.
    virtual int control_transfer(std::uint8_t request_type, std::uint8_t request, std::uint16_t value,
                                 std::uint16_t index, unsigned int timeout_ms) = 0;
};

/// The operating system's USB stack, as far as the USB transport uses it.
class usb_api {
public:
    virtual ~usb_api() = default;

    /// The devices present now; empty when the stack is unavailable.
    virtual std::vector<usb_device_summary> list_devices() = 0;

    /// Opens the device at `path`; null when it is gone or not accessible.
    virtual std::unique_ptr<usb_device_handle> open(const std::string& path) = 0;
};

/// The libusb-1.0 implementation; the library is initialised on first use.
std::shared_ptr<usb_api> make_libusb_api();

}  // namespace vyk::mini_pals
