#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include "transport/device_connection_interruption_hook.h"

namespace vyk::testing {

/// What leaves a wait the hook ended, as a canceled task's token raises.
struct stopped {};

/// Stands in for a procedure's progress token: `interrupt` (or
/// `interrupt_after`, on a thread of its own) calls the function the transport
/// installed, and from then on install and remove raise `stopped`, as the
/// token's do after a cancel.
class interrupter {
public:
    ~interrupter() {
        if (thread_.joinable()) thread_.join();
    }

    mini_pals::discovery_and_connection::device_connection_interruption_hook hook() {
        return {[this](std::function<void()> wake) {
                    const std::lock_guard lock(mutex_);
                    wake_ = std::move(wake);
                    if (interrupted_) throw stopped{};
                },
                [this] {
                    const std::lock_guard lock(mutex_);
                    wake_ = nullptr;
                    if (interrupted_) throw stopped{};
                }};
    }

    void interrupt() {
        const std::lock_guard lock(mutex_);
        interrupted_ = true;
        if (wake_) wake_();
    }

    void interrupt_after(std::chrono::milliseconds delay) {
        thread_ = std::thread([this, delay] {
            std::this_thread::sleep_for(delay);
            interrupt();
        });
    }

private:
    std::mutex mutex_;
    std::function<void()> wake_;
    bool interrupted_ = false;
    std::thread thread_;
};

}  // namespace vyk::testing
