#pragma once

#include <cstdint>

#include "transport/usb/transport_interfaces.h"

namespace vyk::mini_pals::discovery_and_connection {

/// A connection to a USB device of the catalog, with the two requests beyond
/// the byte stream that the older USB subwoofers need.
class usb_device_connection : public device_connection {
public:
    /// A vendor control transfer without data (request type 0xC0, request 0,
    /// index 0) carrying `value`; true when it succeeded. Never throws.
    virtual bool control_request(std::uint16_t value) = 0;
    /// Bounds every later transfer on both pipes to `milliseconds`; a transfer
    /// that runs into this bound fails.
    virtual void set_timeout(std::uint32_t milliseconds) = 0;
    virtual ~usb_device_connection() = default;
};

}  // namespace vyk::mini_pals::discovery_and_connection
