/*
 * Test doubles for transport code that use real loopback sockets. fake_device starts one thread in
 * its constructor; that thread binds a TCP listener to a port the kernel chooses and publishes the
 * port through a promise that ready() waits on. It then polls the listener, an optional discovery
 * UDP socket and the current client, passes each ";"-cut command to the handler and acts on the
 * reply's then value. The destructor sets stop_ and joins, so the thread has to notice stop_
 * between poll rounds. full_listener owns one listening socket that never accepts, and loopback
 * builds the descriptor a client would use to reach either.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "transport/hdevice_descriptor.h"
#include "transport/ndevice_descriptor.h"

namespace vyk::test {

/// The descriptor of a device named "fake" on this machine at `port`.
inline hdevice_descriptor_t loopback(std::uint16_t port) {
    hdevice_descriptor_t d;
    d.address = "127.0.0.1";
    d.port = port;
    d.friendly_name = "fake";
    return d;
}

/// A small device on its own thread: serves the text protocol on TCP (one client at
/// a time, commands cut at ";") and, when asked, answers discovery requests on UDP
/// port 14999 with `identity` (its port field filled with the TCP port).
class fake_device {
public:
    // keep leaves the client connected after a reply, close shuts it normally, and reset shuts it
    // with an RST (see run).
    enum class then { keep, close, reset };
    struct reply {
        std::string bytes;
        then after = then::keep;
    };
    using handler = std::function<reply(const std::string& command)>;

    struct options {
        std::uint32_t address = htonl(INADDR_LOOPBACK);
        // When false, no UDP socket is opened and identity is never sent.
        bool discovery = false;
        mini_pals::discovery_and_connection::ndevice_descriptor_t identity{};
        /// Runs first on the device's thread (for example to enter another namespace).
        std::function<void()> setup;
    };

    // The thread starts in the body, after every member, including the promise and its shared
    // future, has been initialised.
    fake_device(options o, handler h) : options_(std::move(o)), handler_(std::move(h)) {
        thread_ = std::thread([this] { run(); });
    }
    // The join can take up to one 20 ms poll round, plus any handler call that is still running.
    ~fake_device() {
        stop_ = true;
        thread_.join();
    }

    /// Waits until the device listens; its TCP port, or 0 when it could not start.
    std::uint16_t ready() { return port_future_.get(); }
    // Counts successful accepts, including connections that replaced an earlier client.
    int connections() const { return accepted_.load(); }

    /// Echoes setters and answers getters ("MN?") from the registers; anything else is refused.
    static handler registers(std::map<std::string, std::string>& regs) {
        // The handler holds regs by reference, so the map must outlive the device. Keys are tried
        // in map order and the first key the command starts with wins. With regs {"MN": "5"},
        // "MN?" answers "MN5;", "MN7" stores "7" and echoes "MN7;", and "XY" gets "!XY;".
        return [&regs](const std::string& c) -> reply {
            for (auto& [mn, value] : regs) {
                if (!c.starts_with(mn)) continue;
                const std::string rest = c.substr(mn.size());
                if (rest == "?") return {mn + value + ";"};
                value = rest;
                return {c + ";"};
            }
            return {"!" + c + ";"};
        };
    }

private:
    void run() {
        if (options_.setup) options_.setup();
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // sin_port stays 0, so bind lets the kernel pick a free port, which getsockname then reads
        // back into sa.
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = options_.address;
        socklen_t len = sizeof sa;
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 ||
            ::listen(listener, 4) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&sa), &len) != 0) {
            // ready() receives 0 instead of blocking forever.
            port_.set_value(0);
            if (listener >= 0) ::close(listener);
            return;
        }
        const std::uint16_t port = ntohs(sa.sin_port);
        int udp = -1;
        if (options_.discovery) {
            // The results of the UDP socket call, its options and its bind are not checked; the
            // TCP side starts either way.
            udp = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            const int one = 1;
            ::setsockopt(udp, SOL_SOCKET, SO_BROADCAST, &one, sizeof one);
            ::setsockopt(udp, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
            sockaddr_in ua{};
            ua.sin_family = AF_INET;
            ua.sin_port = htons(mini_pals::discovery_and_connection::discovery_port);
            ::bind(udp, reinterpret_cast<sockaddr*>(&ua), sizeof ua);
            // This happens before set_value, so the identity already carries the TCP port by the
            // time ready() returns.
            mini_pals::discovery_and_connection::put_u32_be(options_.identity.port, port);
        }
        port_.set_value(port);

        int client = -1;
        std::string pending;
        while (!stop_) {
            std::vector<pollfd> fds{{listener, POLLIN, 0}};
            if (udp >= 0) fds.push_back({udp, POLLIN, 0});
            if (client >= 0) fds.push_back({client, POLLIN, 0});
            // The 20 ms timeout bounds how long a stop request waits; a timeout or a poll error
            // just starts another round.
            if (::poll(fds.data(), fds.size(), 20) <= 0) continue;
            // A new connection replaces the current client, closing it and dropping its unfinished
            // bytes. The round ends here, so UDP and client input wait for the next poll.
            if (fds[0].revents & POLLIN) {
                const int c = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (c >= 0) {
                    if (client >= 0) ::close(client);
                    client = c;
                    pending.clear();
                    ++accepted_;
                }
                continue;
            }
            // fds[1] is the UDP entry whenever udp is open, and fds.back() is the client because
            // the client was pushed last.
            if (udp >= 0 && (fds[1].revents & POLLIN)) answer_discovery(udp);
            if (client >= 0 && (fds.back().revents & (POLLIN | POLLHUP | POLLERR))) {
                char buf[512];
                const ssize_t n = ::recv(client, buf, sizeof buf, 0);
                // A return of 0 means the peer closed and a negative one is an error; either way
                // the client is dropped.
                if (n <= 0) {
                    ::close(client);
                    client = -1;
                    continue;
                }
                pending.append(buf, static_cast<std::size_t>(n));
                // Complete commands are handled in order. The loop stops early if a reply closed
                // the client, leaving later commands unanswered. Bytes after the last ';' wait for
                // more data.
                for (auto end = pending.find(';'); end != std::string::npos && client >= 0; end = pending.find(';')) {
                    const std::string command = pending.substr(0, end);
                    pending.erase(0, end + 1);
                    const reply r = handler_(command);
                    if (!r.bytes.empty()) ::send(client, r.bytes.data(), r.bytes.size(), MSG_NOSIGNAL);
                    // A linger of zero seconds makes the close below send a reset instead of a
                    // normal shutdown.
                    if (r.after == then::reset) {
                        const linger hard{1, 0};  // close with RST
                        ::setsockopt(client, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
                    }
                    if (r.after != then::keep) {
                        ::close(client);
                        client = -1;
                    }
                }
            }
        }
        if (client >= 0) ::close(client);
        if (udp >= 0) ::close(udp);
        ::close(listener);
    }

    void answer_discovery(int udp) {
        std::uint8_t buf[128];
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = ::recvfrom(udp, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
        const auto request = mini_pals::discovery_and_connection::make_discovery_request();
        // Only datagrams of exactly 64 bytes whose first 8 bytes match a locally built request are
        // answered; anything else is read and ignored.
        if (n != 64 || std::memcmp(buf, &request, 8) != 0) return;
        // The reply goes back to the sender's own address and port.
        const auto bytes = mini_pals::discovery_and_connection::datagram_bytes(options_.identity);
        ::sendto(udp, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    }

    options options_;
    handler handler_;
    std::promise<std::uint16_t> port_;
    // port_ is declared above, so it exists before this initialiser takes its future.
    std::shared_future<std::uint16_t> port_future_ = port_.get_future().share();
    // The destructor writes stop_ and the device thread reads it.
    std::atomic<bool> stop_{false};
    std::atomic<int> accepted_{0};
    std::thread thread_;
};

/// Listens without ever accepting, with room for one connection: the
/// handshake of any further one is dropped, so its connect waits for its whole
/// time, as one to a device that is switched off does.
class full_listener {
public:
    // fd_ is opened by its member initialiser before this body runs; any failed step leaves port_
    // at 0.
    full_listener() {
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof sa;
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0 && ::listen(fd_, 0) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&sa), &len) == 0) {
            port_ = ntohs(sa.sin_port);
        }
    }
    ~full_listener() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Copying is removed because the object owns fd_ and closes it in the destructor.
    full_listener(const full_listener&) = delete;
    full_listener& operator=(const full_listener&) = delete;

    /// 0 when it could not listen.
    std::uint16_t port() const { return port_; }

private:
    int fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::uint16_t port_ = 0;
};

}  // namespace vyk::test
