#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "pals/net/socket_handle.h"
#include "pals/net/wakeup.h"
#include "transport/device_connection.h"

namespace vyk::mini_pals::discovery_and_connection {

/// One TCP connection to a network device's command service.
class network_device_connection : public device_connection {
public:
    static constexpr int default_connect_wait_ms = 5000;

    /// Connects at once; throws dc_exception when that fails.
    explicit network_device_connection(const hdevice_descriptor_t& descriptor,
                                       int connect_wait_ms = default_connect_wait_ms);
    /// Connects at once; the wait for the device's answer ends when the hook
    /// asks (raising what the hook raises).
    network_device_connection(const hdevice_descriptor_t& descriptor, const device_connection_interruption_hook& hook,
                              int connect_wait_ms = default_connect_wait_ms);
    virtual ~network_device_connection();

    hdevice_descriptor_t info() override;
    std::size_t sendBytes(const char* data, std::size_t length) override;
    std::size_t readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) override;
    bool is_open() override;
    void close(const device_connection_interruption_hook& hook) override;
    /// The wait for the device's answer ends at once when the hook asks.
    void reconnect(const device_connection_interruption_hook& hook) override;
    /// The wait for data ends at once when the hook asks.
    std::size_t read_interruptibly(char* buffer, std::size_t capacity, std::uint64_t timeout_ms,
                                   const device_connection_interruption_hook& hook) override;

private:
    struct socket_state {
        net::socket_handle socket;
        hdevice_descriptor_t descriptor;
    };
    static std::unique_ptr<socket_state> open(const hdevice_descriptor_t& descriptor, int connect_wait_ms,
                                              const net::wakeup* wake);
    std::size_t read(char* buffer, std::size_t capacity, std::uint64_t timeout_ms, const net::wakeup* wake);
    /// Runs `wait` so that the hook can end it through the wakeup.
    void interruptible(const device_connection_interruption_hook& hook, const std::function<void()>& wait);

    // Shared with the function the hook holds, which may outlive a wait.
    std::shared_ptr<net::wakeup> wake_;
    std::unique_ptr<socket_state> state_;
    int connect_wait_ms_;
};

}  // namespace vyk::mini_pals::discovery_and_connection
