#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <iostream>
#include <thread>

#include <gtest/gtest.h>

namespace vyk::testing {

/// How long a test waits for another thread before it calls the wait failed.
/// Only a deadlock should run it out: the procedures' workers run at the
/// lowest priority, and on a loaded machine each of their wake-ups may take a
/// few hundred milliseconds (a hundred times what it takes at normal
/// priority), so work of a few dozen wake-ups or thousands of commands
/// legitimately takes well over ten seconds there.
inline constexpr std::chrono::seconds patience{60};

/// Polls `ready` until it holds; false when the patience ran out first.
inline bool eventually(const std::function<bool()>& ready, std::chrono::milliseconds limit = patience) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Ends the test program at once with a failure: after a deadlock the stuck
/// threads could not be joined, and the program would hang instead.
[[noreturn]] inline void give_up(const char* what) {
    ADD_FAILURE() << what << " did not happen in time (deadlock?)";
    std::cerr << "FAILED: " << what << " did not happen in time (deadlock?)" << std::endl;
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
}

/// As eventually, for a wait that only a deadlock can stall.
inline void happens_in_time(const std::function<bool()>& ready, const char* what) {
    if (!eventually(ready)) {
        give_up(what);
    }
}

/// Runs `f` on a thread of its own and waits for it, giving up on a deadlock.
inline void finishes_in_time(const std::function<void()>& f, const char* what) {
    std::promise<void> done;
    auto future = done.get_future();
    std::thread t([&] {
        f();
        done.set_value();
    });
    if (future.wait_for(patience) != std::future_status::ready) {
        give_up(what);
    }
    t.join();
}

}  // namespace vyk::testing
