#pragma once

#include <cstddef>
#include <cstdint>

#include "pals/net/socket_handle.h"

namespace vyk::mini_pals::net {

class wakeup;

/// Connects a TCP socket to `address` (network order) and `port`, waiting at most
/// `wait_ms`, or until `wake` (when given) is signalled. The result is in blocking
/// mode, with sends bounded by `send_timeout_ms`. Throws socket_error: where
/// "socket", "ioctlsocket", "connect" (also for a refused connection), "connect
/// timed out" or "connect interrupted".
socket_handle tcp_connect(std::uint32_t address, std::uint16_t port, int wait_ms, int send_timeout_ms,
                          const wakeup* wake = nullptr);

/// Sends the buffer without raising SIGPIPE; returns the bytes accepted or throws
/// socket_error with where "send".
std::size_t tcp_send(const socket_handle& s, const char* data, std::size_t length);

enum class tcp_read_status { data, nothing, closed_by_peer, reset_by_peer };

struct tcp_read_result {
    tcp_read_status status = tcp_read_status::nothing;
    std::size_t count = 0;
};

/// Waits up to `timeout_ms` for the socket to become readable (or for `wake`,
/// when given, to be signalled), then takes what is there.
tcp_read_result tcp_read(const socket_handle& s, char* buffer, std::size_t capacity, std::uint64_t timeout_ms,
                         const wakeup* wake = nullptr);

}  // namespace vyk::mini_pals::net
