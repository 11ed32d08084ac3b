#pragma once

#include <memory>

#include "transport/device_connection.h"
#include "transport/hdevice_descriptor.h"

namespace vyk::mini_pals::discovery_and_connection {

/// Searches for devices of one transport and opens connections to them.
class device_finder {
public:
    /// Ends a search and releases its resources; may be followed by another search.
    virtual void stop() = 0;
    /// Starts or repeats a search.
    virtual void search() = 0;
    /// Fills the next device found and returns true, or returns false at once.
    virtual bool next(hdevice_descriptor_t& descriptor) = 0;
    /// Opens a connection to the described device; throws dc_exception on failure.
    virtual std::shared_ptr<device_connection> connect(const hdevice_descriptor_t& descriptor) = 0;
    /// As connect, but a wait for the device's answer ends when the hook asks
    /// (raising what the hook raises). A finder whose connections do not wait
    /// connects as connect does.
    virtual std::shared_ptr<device_connection> connect_interruptibly(const hdevice_descriptor_t& descriptor,
                                                                     const device_connection_interruption_hook& hook) {
        static_cast<void>(hook);
        return connect(descriptor);
    }

protected:
    ~device_finder() = default;
};

}  // namespace vyk::mini_pals::discovery_and_connection
