#pragma once

#include <chrono>
#include <functional>

namespace vyk {

/// How a reply check that must give the device time (a sweep start, a restart
/// after an upload, a power-on) waits on the engine's thread. Every such wait
/// goes through `reply_wait`, so one replacement makes them all instant in a
/// test or observable in a trace.
using reply_wait_function = std::function<void(std::chrono::milliseconds)>;

/// Waits `duration` with the installed function; by default sleeps until the
/// steady clock has moved on by `duration`, so that wall-clock changes neither
/// stretch nor cut the wait. Zero and negative durations return at once.
void reply_wait(std::chrono::milliseconds duration);

/// Installs `wait` (an empty function restores the steady-clock wait) and
/// returns the previous one. Not synchronised with running waits: install it
/// before commands run, as a test fixture does.
reply_wait_function install_reply_wait(reply_wait_function wait);

/// While alive, the steady-clock waits of the calling thread go through `wait`
/// instead (a wait installed with install_reply_wait is left alone): the
/// command engine hands its commands a wait that a cancel can end.
class scoped_thread_reply_wait {
public:
    explicit scoped_thread_reply_wait(reply_wait_function wait);
    ~scoped_thread_reply_wait();
    scoped_thread_reply_wait(const scoped_thread_reply_wait&) = delete;
    scoped_thread_reply_wait& operator=(const scoped_thread_reply_wait&) = delete;

private:
    reply_wait_function wait_;
    const reply_wait_function* previous_;
};

}  // namespace vyk
