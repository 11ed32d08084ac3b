#pragma once

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vyk::test {

// Interface set-up inside the calling thread's network namespace.

inline bool ifreq_call(unsigned long request, ifreq& r) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool ok = ::ioctl(fd, request, &r) == 0;
    ::close(fd);
    return ok;
}

inline bool set_link_up(const char* name) {
    ifreq r{};
    std::strncpy(r.ifr_name, name, IFNAMSIZ - 1);
    if (!ifreq_call(SIOCGIFFLAGS, r)) return false;
    r.ifr_flags |= IFF_UP;
    return ifreq_call(SIOCSIFFLAGS, r);
}

inline bool set_ipv4(const char* name, const char* address, const char* netmask, const char* broadcast) {
    auto put = [&](unsigned long request, const char* text) {
        ifreq r{};
        std::strncpy(r.ifr_name, name, IFNAMSIZ - 1);
        auto* sa = reinterpret_cast<sockaddr_in*>(&r.ifr_addr);
        sa->sin_family = AF_INET;
        return ::inet_pton(AF_INET, text, &sa->sin_addr) == 1 && ifreq_call(request, r);
    };
    return put(SIOCSIFADDR, address) && put(SIOCSIFNETMASK, netmask) && put(SIOCSIFBRDADDR, broadcast);
}

/// Moves the calling thread into a network namespace of its own with loopback up, so
/// that what a test binds or changes is seen by no other test. Empty on success,
/// otherwise the reason.
inline std::string enter_private_netns() {
    if (::unshare(CLONE_NEWNET) != 0) return std::string("unshare(CLONE_NEWNET): ") + std::strerror(errno);
    if (!set_link_up("lo")) return "cannot bring loopback up";
    return {};
}

/// Runs a command quietly; true when it exited with 0.
inline bool run_quietly(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace vyk::test
