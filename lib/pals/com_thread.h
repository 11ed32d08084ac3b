#pragma once

#include <functional>
#include <thread>

namespace vyk::mini_pals {

/// Body of every background worker thread: lowers the calling thread to the
/// lowest scheduling priority (see workers_take_the_lowest_priority), then
/// runs `body`. (No component object model exists on this platform, so there
/// is nothing to initialise around it.)
void run_com_thread_body(const std::function<void()>& body);

/// The lowest priority, as a per-thread nice value.
inline constexpr int lowest_thread_nice = 19;

/// Whether run_com_thread_body lowers its thread: true. Its definition in
/// this library is weak, so that a program may link one of its own in its
/// place. Only the test programs do (tests/workers_at_test_priority.cpp, with
/// an answer of false): there the work a test waits for runs at the test's
/// own priority, and busy programs beside the tests do not starve it. The
/// program links none, and nothing it reads at run time changes the answer.
bool workers_take_the_lowest_priority();

/// Starts `body` on a new thread at the priority threads normally have, also
/// when called from inside run_com_thread_body. A thread started otherwise
/// from there (std::thread, std::async) runs at the lowest priority for good:
/// it takes its creator's nice value and cannot raise it again.
/// Throws std::system_error when the thread cannot be created.
std::thread start_thread(std::function<void()> body);

}  // namespace vyk::mini_pals
