#pragma once

#include <cstddef>
#include <cstdint>

#include "transport/device_connection_interruption_hook.h"
#include "transport/hdevice_descriptor.h"

namespace vyk::mini_pals::discovery_and_connection {

/// Moves raw bytes to and from one device. Failures are dc_exception.
class device_connection {
public:
    /// Copy of the descriptor the connection was opened for.
    virtual hdevice_descriptor_t info() = 0;
    /// Sends all bytes or throws; returns the length.
    virtual std::size_t sendBytes(const char* data, std::size_t length) = 0;
    /// Waits up to the timeout for data; returns the bytes read (0 when nothing came).
    /// Throws when the peer has reset the connection.
    virtual std::size_t readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) = 0;
    virtual bool is_open() = 0;
    /// Closes; does nothing on a closed connection.
    virtual void close(const device_connection_interruption_hook& hook) = 0;
    /// Closes if needed and opens the same device again; throws when that fails.
    /// A transport that waits here honours `hook`: a cancel or pause ends the
    /// wait, and what the hook's remove raises leaves through here.
    virtual void reconnect(const device_connection_interruption_hook& hook) = 0;
    /// As readBytes, but a wait for data also honours `hook`, as reconnect does:
    /// the hook's install gets a function that ends the wait, its remove is
    /// called when the wait is over, and what it raises (a cancel, a pause)
    /// leaves through here. A wait ended otherwise returns 0 bytes. This
    /// default cannot be interrupted and ignores the hook.
    virtual std::size_t read_interruptibly(char* buffer, std::size_t capacity, std::uint64_t timeout_ms,
                                           const device_connection_interruption_hook& hook) {
        static_cast<void>(hook);
        return readBytes(buffer, capacity, timeout_ms);
    }

protected:
    ~device_connection() = default;
};

}  // namespace vyk::mini_pals::discovery_and_connection
