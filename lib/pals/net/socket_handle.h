/*
 * Owns one socket descriptor, with -1 meaning none; it can be moved but not copied, so exactly one
 * handle closes each descriptor.
 */
#pragma once

#include <utility>

namespace vyk::mini_pals::net {

/// Owns one socket descriptor and closes it on destruction.
class socket_handle {
public:
    socket_handle() = default;
    explicit socket_handle(int fd) noexcept : fd_(fd) {}
    socket_handle(socket_handle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    // Closes the descriptor held before taking the other's; self-assignment is skipped so it does
    // not close its own.
    socket_handle& operator=(socket_handle&& other) noexcept {
        if (this != &other) {
            close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    socket_handle(const socket_handle&) = delete;
    socket_handle& operator=(const socket_handle&) = delete;
    ~socket_handle() { close(); }

    int get() const noexcept { return fd_; }
    bool valid() const noexcept { return fd_ >= 0; }
    void close() noexcept;

private:
    int fd_ = -1;
};

}  // namespace vyk::mini_pals::net
