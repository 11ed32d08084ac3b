#pragma once

// Bounded waits for the tests: poll a condition until it holds, or give up
// when the time runs out, so that a fault fails the test instead of hanging it.

#include <fcntl.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#if defined(QT_CORE_LIB)
#include <QCoreApplication>
#include <QEventLoop>
#endif

namespace vyk::testing {

/// How long a test waits for another thread before it calls the wait failed.
/// Only a deadlock should run it out: on a machine loaded several times over,
/// work of a few dozen wake-ups or thousands of commands legitimately takes
/// well over ten seconds. A wait passes a limit of its own in two cases only:
/// a multiple of patience for work known to take minutes (a whole demo run,
/// measurement, upload or phase adjustment), and a short limit to see that
/// something does not happen.
inline constexpr std::chrono::seconds patience{60};

/// Polls `ready` until it holds, sleeping a millisecond between polls; false
/// when `limit` ran out first.
inline bool eventually(const std::function<bool()>& ready, std::chrono::milliseconds limit = patience) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Whether the thread `tid` of this process sleeps now (state "S" in
/// /proc/self/task/<tid>/stat): it waits in a futex, a poll or a sleep. A test
/// that knows the one place where that thread can block learns from this that
/// the thread got there. The state is read with open and read into a buffer on
/// the stack: polling it allocates nothing, so it takes no allocator lock the
/// watched thread might then wait for.
inline bool sleeps(pid_t tid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/stat", static_cast<int>(tid));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char text[256];
    const ssize_t n = ::read(fd, text, sizeof text);
    ::close(fd);
    if (n <= 0) return false;
    // "<tid> (<name>) <state> ...": the name may hold blanks and parentheses.
    const auto* name_end = static_cast<const char*>(::memrchr(text, ')', static_cast<std::size_t>(n)));
    return name_end != nullptr && name_end + 2 < text + n && name_end[2] == 'S';
}

#if defined(QT_CORE_LIB)
/// As eventually, for a condition that the calling thread's own events make
/// true: between polls it handles them for up to 10 ms. The tests' one wait
/// that runs the event loop: a test passes a shorter `limit` only to see that
/// something does not happen, and a multiple of patience only for work known
/// to take minutes.
inline bool within_time(const std::function<bool()>& done, std::chrono::milliseconds limit = patience) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
#endif

}  // namespace vyk::testing
