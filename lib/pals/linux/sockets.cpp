/*
 * Implements the program's socket layer on Linux sockets: an eventfd-backed wakeup that can cut
 * short waits on other threads, descriptors owned by socket_handle, the table of local IPv4
 * addresses, non-blocking UDP broadcast sockets, and TCP connect, send and read. Blocking waits go
 * through poll_one, which retries after signals, keeps a total deadline and, given a wakeup, ends
 * early when it is signalled. A connect runs non-blocking so it can be bounded and interrupted,
 * then the socket goes back to blocking with a send timeout. Failures are thrown as socket_error
 * whose where word names the step.
 */
#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>

#include <fmt/format.h>

#include "pals/net/ipv4_address_table.h"
#include "pals/net/socket_error.h"
#include "pals/net/tcp_socket.h"
#include "pals/net/udp_socket.h"
#include "pals/net/wakeup.h"

namespace vyk::mini_pals::net {
namespace {

// Reads the current flags first so only O_NONBLOCK changes; false when either fcntl fails, with
// errno set by it.
bool set_non_blocking(int fd, bool on) {
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0) return false;
    return ::fcntl(fd, F_SETFL, on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK)) == 0;
}

// `address` is taken as already in network byte order and stored unchanged; only the port is
// converted.
sockaddr_in make_address(std::uint32_t address, std::uint16_t port) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = address;
    return sa;
}

// poll() that resumes after signals and never waits longer than asked in total.
// With a wakeup, the wait also ends when it is signalled: then the result is 0
// unless `fd` is ready as well, and `woken` is set.
int poll_one(int fd, short events, std::uint64_t timeout_ms, short& revents, const wakeup* wake = nullptr,
             bool* woken = nullptr) {
    using clock = std::chrono::steady_clock;
    // The deadline is fixed once, so time spent in interrupted polls counts against the total.
    const auto deadline = clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
        pollfd p[2] = {{fd, events, 0}, {wake ? wake->fd() : -1, POLLIN, 0}};
        // poll takes an int timeout, so the remaining milliseconds are clamped to 0..INT_MAX; a
        // negative remainder polls without waiting.
        const int r = ::poll(p, wake ? 2 : 1, static_cast<int>(std::clamp<long long>(left, 0, INT_MAX)));
        // A signal restarts the wait with the time still left; other errors return -1 with errno
        // set.
        if (r < 0 && errno == EINTR) continue;
        revents = p[0].revents;
        // The wakeup is only observed, not read, so it stays signalled until clear() is called and
        // ends every later wait at once.
        if (wake != nullptr && (p[1].revents & POLLIN) != 0) {
            if (woken != nullptr) *woken = true;
            return revents != 0 ? 1 : 0;
        }
        // A wait longer than INT_MAX ms is split into several polls: a clamped poll that times out
        // just loops until the real deadline.
        if (r == 0 && left > INT_MAX) continue;
        return r;
    }
}

}  // namespace

// The eventfd starts at 0 and is non-blocking, so signal and clear never block.
wakeup::wakeup() : fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (fd_ < 0) throw socket_error::from_code(errno, "socket");
}

wakeup::~wakeup() { ::close(fd_); }

void wakeup::signal() noexcept {
    // Adds one to the eventfd counter, making its descriptor readable for every poll that watches
    // it.
    const std::uint64_t one = 1;
    // A full counter stays readable: nothing is lost when this fails.
    [[maybe_unused]] const auto written = ::write(fd_, &one, sizeof one);
}

void wakeup::clear() noexcept {
    // One read returns and resets the whole counter, however many signals came in; on a zero
    // counter the non-blocking read just fails.
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read = ::read(fd_, &count, sizeof count);
}

bool wakeup::signalled() const noexcept {
    pollfd p{fd_, POLLIN, 0};
    // Polls with zero timeout, so it checks without waiting and without consuming the signal.
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0;
}

socket_error socket_error::from_code(int code, const char* where) {
    return socket_error(fmt::format("got system error code {}", code), where);
}

// Resetting to -1 makes a second close, or the destructor after it, do nothing.
void socket_handle::close() noexcept {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

std::vector<ipv4_address_row> read_ipv4_address_table() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) throw socket_error("GetInterfaceInfo failed", "GetInterfaceInfo");
    std::vector<ipv4_address_row> rows;
    for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next) {
        // Skips entries without an address, non-IPv4 entries and interfaces that are down; an
        // interface with several IPv4 addresses gives several rows.
        if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET || (i->ifa_flags & IFF_UP) == 0) continue;
        const auto* sa = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
        rows.push_back({sa->sin_addr.s_addr, i->ifa_name ? i->ifa_name : ""});
    }
    ::freeifaddrs(list);
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return ntohl(a.address) < ntohl(b.address); });
    return rows;
}

socket_handle open_udp_broadcast_socket(std::uint32_t address, std::uint16_t port) {
    socket_handle s{::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP)};
    if (!s.valid()) throw socket_error::from_code(errno, "socket");
    const int one = 1;
    // SO_BROADCAST is what lets sendto reach a broadcast address; both options are set before bind
    // so the bind sees them.
    if (::setsockopt(s.get(), SOL_SOCKET, SO_BROADCAST, &one, sizeof one) != 0 ||
        ::setsockopt(s.get(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0) {
        throw socket_error::from_code(errno, "setsockopt");
    }
    const auto sa = make_address(address, port);
    if (::bind(s.get(), reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0) {
        throw socket_error::from_code(errno, "bind");
    }
    // Non-blocking so a receive never stalls; receive_datagram also passes MSG_DONTWAIT itself.
    if (!set_non_blocking(s.get(), true)) throw socket_error::from_code(errno, "ioctlsocket");
    return s;
}

bool send_datagram(const socket_handle& s, const void* data, std::size_t length, std::uint32_t address,
                   std::uint16_t port) {
    const auto sa = make_address(address, port);
    // True only when the whole datagram was accepted; MSG_NOSIGNAL keeps a failed send from
    // raising SIGPIPE.
    return ::sendto(s.get(), data, length, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) ==
           static_cast<ssize_t>(length);
}

std::optional<received_datagram> receive_datagram(const socket_handle& s, void* buffer, std::size_t capacity) {
    sockaddr_in from{};
    socklen_t from_len = sizeof from;
    // MSG_TRUNC reports the datagram's real length while writing at most `capacity` bytes.
    const ssize_t n = ::recvfrom(s.get(), buffer, capacity, MSG_DONTWAIT | MSG_TRUNC,
                                 reinterpret_cast<sockaddr*>(&from), &from_len);
    // Returns nothing when no datagram waits (the non-blocking call fails) or the sender is not
    // IPv4; a result may report n larger than capacity, meaning the datagram was cut.
    if (n < 0 || from_len < sizeof from || from.sin_family != AF_INET) return std::nullopt;
    return received_datagram{static_cast<std::size_t>(n), from.sin_addr.s_addr, ntohs(from.sin_port)};
}

socket_handle tcp_connect(std::uint32_t address, std::uint16_t port, int wait_ms, int send_timeout_ms,
                          const wakeup* wake) {
    socket_handle s{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP)};
    if (!s.valid()) throw socket_error::from_code(errno, "socket");
    // The socket is non-blocking during connect so the wait can be bounded by poll_one and broken
    // by the wakeup.
    if (!set_non_blocking(s.get(), true)) throw socket_error("failed to set the sockets FIONBIO mode", "ioctlsocket");
    const auto sa = make_address(address, port);
    if (::connect(s.get(), reinterpret_cast<const sockaddr*>(&sa), sizeof sa) != 0) {
        if (errno != EINPROGRESS) throw socket_error::from_code(errno, "connect");
        short revents = 0;
        bool woken = false;
        // Negative wait_ms is treated as 0, which polls once without waiting.
        const int r =
            poll_one(s.get(), POLLOUT, static_cast<std::uint64_t>(std::max(wait_ms, 0)), revents, wake, &woken);
        // A wakeup while the socket is not yet writable counts as an interruption; if both
        // happened, r is 1 and the connection result is checked as usual.
        if (r == 0 && woken) throw socket_error("the wait for the connection was interrupted", "connect interrupted");
        // A plain timeout has no errno of its own, so ETIMEDOUT is supplied; r < 0 keeps poll's
        // errno.
        if (r <= 0) throw socket_error::from_code(r == 0 ? ETIMEDOUT : errno, "connect timed out");
        // The wait ends for a refused or failed connection too: ask the socket how it went.
        int error = 0;
        socklen_t len = sizeof error;
        if (::getsockopt(s.get(), SOL_SOCKET, SO_ERROR, &error, &len) != 0) error = errno;
        if (error != 0) throw socket_error::from_code(error, "connect");
    }
    // Sockets handed out are blocking, so tcp_send waits for buffer space bounded only by
    // SO_SNDTIMEO; e.g. 2500 ms becomes {2 s, 500000 us}.
    if (!set_non_blocking(s.get(), false)) throw socket_error("failed to set the sockets FIONBIO mode", "ioctlsocket");
    // A peer that stops reading must not block a send for ever.
    timeval tv{send_timeout_ms / 1000, (send_timeout_ms % 1000) * 1000};
    ::setsockopt(s.get(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    return s;
}

std::size_t tcp_send(const socket_handle& s, const char* data, std::size_t length) {
    for (;;) {
        // May accept fewer bytes than length, leaving the rest to the caller; a send that hits
        // SO_SNDTIMEO fails with EAGAIN and is thrown.
        const ssize_t n = ::send(s.get(), data, length, MSG_NOSIGNAL);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno == EINTR) continue;
        throw socket_error::from_code(errno, "send");
    }
}

tcp_read_result tcp_read(const socket_handle& s, char* buffer, std::size_t capacity, std::uint64_t timeout_ms,
                         const wakeup* wake) {
    short revents = 0;
    // The poll's result is not used: the non-blocking recv decides the outcome, so a timeout or a
    // wakeup simply yields nothing.
    poll_one(s.get(), POLLIN, timeout_ms, revents, wake);
    const ssize_t n = ::recv(s.get(), buffer, capacity, MSG_DONTWAIT);
    if (n > 0) return {tcp_read_status::data, static_cast<std::size_t>(n)};
    // recv returns 0 both at end of stream and for a zero-length buffer, so 0 means the peer
    // closed only when there was room to read.
    if (n == 0 && capacity > 0) return {tcp_read_status::closed_by_peer, 0};
    // Other errors, including EAGAIN after a timeout, are reported as nothing rather than thrown.
    if (n < 0 && (errno == ECONNRESET || errno == ECONNABORTED)) return {tcp_read_status::reset_by_peer, 0};
    return {tcp_read_status::nothing, 0};
}

}  // namespace vyk::mini_pals::net
