#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "device/models/usb_device_table.h"
#include "pals/usb/usb_api.h"
#include "transport/usb/found_device_table.h"
#include "transport/usb/transport_interfaces.h"

namespace vyk::mini_pals::discovery_and_connection {

/// One found USB device.
struct usb_device_record {
    /// Set when a search finds the device (again); cleared when `next` reports it.
    bool pending = false;
    std::string device_path;
    usb_device_entry entry;
    hdevice_descriptor_t descriptor;
    /// The device's release number (bcdDevice): with the path, the entry's ids
    /// and the serial number, what tells the device apart from another that is
    /// plugged into the same port later.
    std::uint16_t release_number = 0;
};

/// Finds the USB devices of the catalog and opens connections to them.
class usb_device_finder : public device_finder {
public:
    using sleep_function = std::function<void(std::chrono::milliseconds)>;

    struct usb_context {
        /// Records by id (the descriptor's port), never removed while the
        /// finder lives; its lock serialises search, next and connect. The
        /// 16-bit ids cap the table at 65536 devices.
        found_device_table<usb_device_record, std::uint16_t> devices;
    };

    /// `sleep` is what the older subwoofers' start sequence waits with.
    explicit usb_device_finder(std::uint64_t finder_index, std::shared_ptr<usb_api> api = make_libusb_api(),
                               sleep_function sleep = {});

    void stop() override;
    void search() override;
    bool next(hdevice_descriptor_t& out) override;
    std::shared_ptr<device_connection> connect(const hdevice_descriptor_t& descriptor) override;
    virtual ~usb_device_finder() = default;

private:
    std::uint64_t finder_index_;
    std::shared_ptr<usb_context> context_;
    std::shared_ptr<usb_api> api_;
    sleep_function sleep_;
};

/// Whether a present device is one of `entry`'s model: same vendor and product
/// id, and the same release number when the entry carries one.
bool entry_matches(const usb_device_entry& entry, const usb_device_summary& device);

/// Opens a present device and reads its product and serial-number strings;
/// false when it cannot be opened or read, or when `release_number` (other
/// than -1) differs from the device's, or when a model without release number
/// lacks the interface its pipes are on. The serial is "NA" when the device
/// declares none.
bool probe_device(usb_api& api, const usb_device_summary& device, std::int16_t release_number,
                  std::string& product, std::string& serial);

}  // namespace vyk::mini_pals::discovery_and_connection
