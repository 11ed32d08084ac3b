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
    virtual void reconnect(const device_connection_interruption_hook& hook) = 0;

protected:
    ~device_connection() = default;
};

}  // namespace vyk::mini_pals::discovery_and_connection
