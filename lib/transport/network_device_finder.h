#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "pals/net/socket_handle.h"
#include "transport/device_finder.h"

namespace vyk::mini_pals::discovery_and_connection {

/// Finds devices on the local IPv4 networks by UDP broadcast on port 14999: one
/// socket per local address, then one on the wildcard address.
class network_device_finder : public device_finder {
public:
    /// Reads the local address table; throws dc_exception (where "GetInterfaceInfo")
    /// when it cannot be read. Sockets that cannot be opened are skipped.
    explicit network_device_finder(std::uint64_t finder_index);
    virtual ~network_device_finder();

    void stop() override;
    void search() override;
    bool next(hdevice_descriptor_t& descriptor) override;
    std::shared_ptr<device_connection> connect(const hdevice_descriptor_t& descriptor) override;
    std::shared_ptr<device_connection> connect_interruptibly(const hdevice_descriptor_t& descriptor,
                                                             const device_connection_interruption_hook& hook) override;

    /// Number of discovery sockets, open or not (the local addresses and the wildcard).
    std::size_t socket_count() const noexcept { return sockets_.size(); }

private:
    struct discovery_socket {
        std::uint32_t address = 0;  // network order; 0 for the wildcard socket
        net::socket_handle handle;
    };
    static bool ensure_open(discovery_socket& s);

    std::uint64_t finder_index_;
    std::vector<discovery_socket> sockets_;
};

}  // namespace vyk::mini_pals::discovery_and_connection
