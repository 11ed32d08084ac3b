/*
 * Implements a device connection over one TCP socket and turns socket errors into dc_exception.
 * The socket and the descriptor it was opened for live together in a socket_state, so reconnect
 * builds a complete new one and swaps it in only after opening succeeded. One wakeup, shared with
 * whatever function a hook holds, lets connecting, reconnecting and reading be ended from another
 * thread. Each of these interruptible waits clears the wakeup first, through interruptible.
 */
#include "transport/network_device_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <climits>

#include "pals/net/socket_error.h"
#include "pals/net/tcp_socket.h"
#include "transport/dc_exception.h"

namespace vyk::mini_pals::discovery_and_connection {
namespace {
// Largest 32-bit unsigned value: read refuses 4294967296 ms and above, while 4294967295 is still
// accepted.
constexpr std::uint64_t max_timeout_ms = 4294967295u;
// Upper bound for send and read lengths; larger ones raise dc_exception before any socket call.
constexpr std::size_t max_length = INT_MAX;
// Bounds one send on a peer that stopped reading.
constexpr int send_timeout_ms = 5000;

// Creating the wakeup can raise socket_error; it is rethrown as dc_exception so the constructors
// report it as the interface's exception type.
std::shared_ptr<net::wakeup> make_wakeup() {
    try {
        return std::make_shared<net::wakeup>();
    } catch (const net::socket_error& e) {
        throw dc_exception(e.what(), e.where());
    }
}
}  // namespace

// Members initialize in declaration order, wake_ before state_, so the wakeup exists before open
// runs. This constructor passes no wakeup, so its connect wait always runs to the end.
network_device_connection::network_device_connection(const hdevice_descriptor_t& descriptor, int connect_wait_ms)
    : wake_(make_wakeup()),
      state_(open(descriptor, connect_wait_ms, nullptr)),
      connect_wait_ms_(connect_wait_ms) {}

network_device_connection::network_device_connection(const hdevice_descriptor_t& descriptor,
                                                     const device_connection_interruption_hook& hook,
                                                     int connect_wait_ms)
    : wake_(make_wakeup()), connect_wait_ms_(connect_wait_ms) {
    // Uses the member, which is already set in the initializer list. If open fails, or the hook's
    // install or remove raises, the constructor throws and no object exists.
    interruptible(hook, [&] { state_ = open(descriptor, connect_wait_ms_, wake_.get()); });
}

network_device_connection::~network_device_connection() = default;

std::unique_ptr<network_device_connection::socket_state> network_device_connection::open(
    const hdevice_descriptor_t& descriptor, int connect_wait_ms, const net::wakeup* wake) {
    in_addr address{};
    // Only a dotted IPv4 address is accepted; a host name or IPv6 text fails here before any
    // socket is made.
    if (::inet_pton(AF_INET, descriptor.address.c_str(), &address) != 1) {
        throw dc_exception("inet_pton failed", "inet_pton");
    }
    auto state = std::make_unique<socket_state>();
    state->descriptor = descriptor;
    try {
        // The send timeout bounds each later send; a non-null wake lets the connect wait be ended
        // early.
        state->socket = net::tcp_connect(address.s_addr, descriptor.port, connect_wait_ms, send_timeout_ms, wake);
    } catch (const net::socket_error& e) {
        throw dc_exception(e.what(), e.where());
    }
    return state;
}

hdevice_descriptor_t network_device_connection::info() {
    return state_->descriptor;
}

std::size_t network_device_connection::sendBytes(const char* data, std::size_t length) {
    if (length > max_length) throw dc_exception("can't send messages larger than int max", "send");
    // A socket closed by close, or by an orderly shutdown that read noticed, is invalid, so
    // sending afterwards throws instead of writing.
    if (!state_->socket.valid()) {
        throw dc_exception("attempted to convert an invalid Socket to the raw type", "SOCKET");
    }
    std::size_t sent = 0;
    try {
        sent = net::tcp_send(state_->socket, data, length);
    } catch (const net::socket_error& e) {
        throw dc_exception(e.what(), e.where());
    }
    // A short send counts as a failure: callers get either the full length or an exception, never
    // a partial count.
    if (sent != length) throw dc_exception("number of bytes sent did not match requested count", "send");
    return length;
}

std::size_t network_device_connection::readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) {
    return read(buffer, capacity, timeout_ms, nullptr);
}

std::size_t network_device_connection::read_interruptibly(char* buffer, std::size_t capacity,
                                                          std::uint64_t timeout_ms,
                                                          const device_connection_interruption_hook& hook) {
    std::size_t count = 0;
    // count is written only when the read returns. If the hook's remove raises, that exception
    // leaves here instead.
    interruptible(hook, [&] { count = read(buffer, capacity, timeout_ms, wake_.get()); });
    return count;
}

void network_device_connection::interruptible(const device_connection_interruption_hook& hook,
                                              const std::function<void()>& wait) {
    // Cleared before the wake-up is handed out: a cancel from now on ends
    // the wait, one before it raises in the hook's install.
    wake_->clear();
    // The lambda copies wake_, so the wakeup stays alive as long as the hook keeps the lambda,
    // even after this connection is destroyed.
    run_interruptible(hook, [wake = wake_] { wake->signal(); }, wait);
}

std::size_t network_device_connection::read(char* buffer, std::size_t capacity, std::uint64_t timeout_ms,
                                            const net::wakeup* wake) {
    if (timeout_ms > max_timeout_ms) {
        throw dc_exception("can't have timeout in ms larger than DWORD max", "readBytes");
    }
    if (capacity > max_length) throw dc_exception("can't read messages larger than int max", "send");
    if (!state_->socket.valid()) {
        throw dc_exception("attempted to convert an invalid Socket to the raw type", "SOCKET");
    }
    // A null wake, as plain readBytes passes, makes the wait run its full timeout.
    const auto r = net::tcp_read(state_->socket, buffer, capacity, timeout_ms, wake);
    switch (r.status) {
        case net::tcp_read_status::data:
            // r.count bytes were placed in buffer; this may be less than capacity.
            return r.count;
        // A reset throws but leaves the socket as it is, unlike the orderly close below.
        case net::tcp_read_status::reset_by_peer:
            throw dc_exception("remote has reset the connection", "send");
        case net::tcp_read_status::closed_by_peer:
            // Nothing more can come: close, so the next use fails at once and a
            // retry reconnects instead of polling a dead socket until its timeout.
            state_->socket.close();
            return 0;
        // A timeout and a wait ended by the wakeup both return 0, the same as a closed peer; only
        // is_open tells the closed case apart.
        case net::tcp_read_status::nothing:
            break;
    }
    return 0;
}

bool network_device_connection::is_open() {
    return state_->socket.valid();
}

void network_device_connection::close(const device_connection_interruption_hook&) {
    // Only the socket is closed; state_ and its descriptor stay, and reconnect reads that
    // descriptor to reopen the same device.
    state_->socket.close();
}

void network_device_connection::reconnect(const device_connection_interruption_hook& hook) {
    // Opened into a local first: if the connect fails or the hook raises, state_ and its old
    // socket are left as they were.
    std::unique_ptr<socket_state> fresh;
    interruptible(hook, [&] { fresh = open(state_->descriptor, connect_wait_ms_, wake_.get()); });
    // Replacing state_ destroys the old socket_state only after the new one is complete.
    state_ = std::move(fresh);
}

}  // namespace vyk::mini_pals::discovery_and_connection
