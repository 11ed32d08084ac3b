#pragma once

#include <functional>

namespace vyk::mini_pals {

/// Body of every background worker thread: lowers the calling thread to the
/// lowest scheduling priority, then runs `body`. (No component object model
/// exists on this platform, so there is nothing to initialise around it.)
void run_com_thread_body(const std::function<void()>& body);

/// The lowest priority, as a per-thread nice value.
inline constexpr int lowest_thread_nice = 19;

}  // namespace vyk::mini_pals
