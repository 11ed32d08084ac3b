#pragma once

#include <functional>
#include <thread>

namespace vyk::mini_pals {

/// Body of every background worker thread: lowers the calling thread to the
/// lowest scheduling priority, then runs `body`. (No component object model
/// exists on this platform, so there is nothing to initialise around it.)
void run_com_thread_body(const std::function<void()>& body);

/// The lowest priority, as a per-thread nice value.
inline constexpr int lowest_thread_nice = 19;

/// Starts `body` on a new thread at the priority threads normally have, also
/// when called from inside run_com_thread_body. A thread started otherwise
/// from there (std::thread, std::async) runs at the lowest priority for good:
/// it takes its creator's nice value and cannot raise it again.
/// Throws std::system_error when the thread cannot be created.
std::thread start_thread(std::function<void()> body);

}  // namespace vyk::mini_pals
