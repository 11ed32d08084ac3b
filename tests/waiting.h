#pragma once

// Bounded waits for the tests: poll a condition until it holds, or give up
// when the time runs out, so that a fault fails the test instead of hanging it.

#include <chrono>
#include <functional>
#include <thread>

#if defined(QT_CORE_LIB)
#include <QCoreApplication>
#include <QEventLoop>
#endif

namespace vyk::testing {

/// How long a test waits for another thread before it calls the wait failed.
/// Only a deadlock should run it out: the procedures' workers run at the
/// lowest priority, and on a loaded machine each of their wake-ups may take a
/// few hundred milliseconds (a hundred times what it takes at normal
/// priority), so work of a few dozen wake-ups or thousands of commands
/// legitimately takes well over ten seconds there.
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

#if defined(QT_CORE_LIB)
/// As eventually, for a condition that the calling thread's own events make
/// true: between polls it handles them for up to 10 ms.
inline bool within_time(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
#endif

}  // namespace vyk::testing
