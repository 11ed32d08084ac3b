#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <iostream>
#include <thread>

#include <gtest/gtest.h>

#include "waiting.h"

namespace vyk::testing {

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

/// Runs `f` on the calling thread (work that must run there, as the GUI
/// thread's) while a watchdog gives up on a deadlock.
inline void returns_in_time(const std::function<void()>& f, const char* what) {
    std::atomic<bool> returned{false};
    std::thread watchdog([&] {
        if (!eventually([&] { return returned.load(); })) {
            give_up(what);
        }
    });
    f();
    returned = true;
    watchdog.join();
}

}  // namespace vyk::testing
