#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "bounded_wait.h"
#include "transport/device_connection_interruption_hook.h"
#include "waiting.h"

namespace vyk::testing {

/// The time limit of the waits the interruption tests end through the hook:
/// far beyond the tests' patience, so that only the hook can end them in time.
inline constexpr int an_hour_ms = 60 * 60 * 1000;

/// What leaves a wait the hook ended, as a canceled task's token raises.
struct stopped {};

/// Stands in for a procedure's progress token: `interrupt` calls the function
/// the transport installed, and from then on install and remove raise
/// `stopped`, as the token's do after a cancel.
class interrupter {
public:
    mini_pals::discovery_and_connection::device_connection_interruption_hook hook() {
        return {[this](std::function<void()> wake) {
                    const std::lock_guard lock(mutex_);
                    wake_ = std::move(wake);
                    ++installs_;
                    held_ = true;
                    if (interrupted_) throw stopped{};
                },
                [this] {
                    const std::lock_guard lock(mutex_);
                    wake_ = nullptr;
                    held_ = false;
                    if (interrupted_) throw stopped{};
                }};
    }

    void interrupt() {
        const std::lock_guard lock(mutex_);
        interrupted_ = true;
        if (wake_) wake_();
    }

    /// Whether the thread `tid`, which alone uses the hook, sleeps inside a
    /// wait: the hook was installed, and not removed or installed again,
    /// from before the look at the thread until after it.
    bool sleeps_in_a_wait(pid_t tid) const {
        const int before = installs_;
        if (!held_ || !sleeps(tid)) return false;
        return held_ && installs_ == before;
    }

private:
    std::mutex mutex_;
    std::function<void()> wake_;
    bool interrupted_ = false;
    // Read without the lock: a look must not hold up the watched thread.
    std::atomic<int> installs_{0};
    std::atomic<bool> held_{false};
};

/// Runs `wait` on a thread of its own, calls `cancel.interrupt()` once that
/// thread sleeps inside the wait, then `after_the_interrupt`, and tells how
/// the wait ended: "stopped" when it raised `stopped` (as a wait the hook
/// ended does), "returned", or "raised " and what else it raised (after
/// "ended before the interrupt: " when it did not wait at all). A wait that
/// has not ended within the tests' patience ends the test program with a
/// failure: a test gives its wait an hour, which then ends in time only at
/// the interrupt.
inline std::string end_of_interrupted_wait(interrupter& cancel, const std::function<void()>& wait,
                                           const std::function<void()>& after_the_interrupt = [] {}) {
    std::atomic<pid_t> waiter{0};
    std::atomic<bool> ended{false};
    std::string how;
    std::thread thread([&] {
        waiter = ::gettid();
        try {
            wait();
            how = "returned";
        } catch (const stopped&) {
            how = "stopped";
        } catch (const std::exception& e) {
            how = std::string("raised ") + e.what();
        } catch (...) {
            how = "raised something else";
        }
        ended = true;
    });
    happens_in_time([&] { return ended || (waiter != 0 && cancel.sleeps_in_a_wait(waiter)); }, "the wait");
    if (ended) {
        thread.join();
        return "ended before the interrupt: " + how;
    }
    cancel.interrupt();
    after_the_interrupt();
    happens_in_time([&] { return ended.load(); }, "the end of the wait at the interrupt");
    thread.join();
    return how;
}

}  // namespace vyk::testing
