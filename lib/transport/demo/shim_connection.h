#pragma once

#include <memory>

#include "transport/demo/device_shim.h"
#include "transport/device_connection.h"

namespace vyk::device_shim {

/// Byte stream to a demo device: writes go to its input queue, reads come from its
/// replies. Closing and reopening reset the device (queues emptied, idle state);
/// the end of a connection writes the device's configuration file.
class shim_connection : public mini_pals::discovery_and_connection::device_connection {
public:
    shim_connection(std::shared_ptr<device_shim> shim, hdevice_descriptor_t descriptor);
    shim_connection(const shim_connection&) = delete;
    shim_connection& operator=(const shim_connection&) = delete;

    hdevice_descriptor_t info() override;
    /// Always accepts every byte.
    std::size_t sendBytes(const char* data, std::size_t length) override;
    /// 0 when nothing arrived within the timeout; never throws.
    std::size_t readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) override;
    bool is_open() override;
    void close(const mini_pals::discovery_and_connection::device_connection_interruption_hook& hook) override;
    void reconnect(const mini_pals::discovery_and_connection::device_connection_interruption_hook& hook) override;
    virtual ~shim_connection();

private:
    std::shared_ptr<device_shim> shim_;
    hdevice_descriptor_t descriptor_;
    bool open_ = true;
};

}  // namespace vyk::device_shim
