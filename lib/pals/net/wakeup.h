#pragma once

namespace vyk::mini_pals::net {

/// Ends a socket wait from another thread: tcp_connect and tcp_read given one
/// return early once it is signalled. Signalled it stays until cleared.
class wakeup {
public:
    /// Throws socket_error (where "socket") when the system has no event left.
    wakeup();
    ~wakeup();
    wakeup(const wakeup&) = delete;
    wakeup& operator=(const wakeup&) = delete;

    /// Safe from any thread, also while a wait runs; never blocks.
    void signal() noexcept;
    void clear() noexcept;
    /// Whether signal was called since the last clear.
    bool signalled() const noexcept;
    /// What a wait polls for readability.
    int fd() const noexcept { return fd_; }

private:
    int fd_ = -1;
};

}  // namespace vyk::mini_pals::net
