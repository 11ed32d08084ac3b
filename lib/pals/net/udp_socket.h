#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "pals/net/socket_handle.h"

namespace vyk::mini_pals::net {

/// A non-blocking UDP socket with broadcast allowed, bound to `address` (network
/// order; 0 for every address) and `port`. Throws socket_error with where "socket",
/// "setsockopt", "bind" or "ioctlsocket".
socket_handle open_udp_broadcast_socket(std::uint32_t address, std::uint16_t port);

/// Sends one datagram to `address` (network order) and `port`; false when it failed.
bool send_datagram(const socket_handle& s, const void* data, std::size_t length, std::uint32_t address,
                   std::uint16_t port);

struct received_datagram {
    /// Full length of the datagram, also when it was longer than the buffer.
    std::size_t length = 0;
    /// Sender address in network order.
    std::uint32_t sender = 0;
    std::uint16_t sender_port = 0;
};

/// Takes one pending IPv4 datagram without waiting; at most `capacity` bytes are
/// written. No value when nothing is pending or the call failed.
std::optional<received_datagram> receive_datagram(const socket_handle& s, void* buffer, std::size_t capacity);

}  // namespace vyk::mini_pals::net
