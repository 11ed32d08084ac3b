/*
 * Provides the blocking wait used by commands. reply_wait calls a process-wide function. The
 * default function defers to a per-thread override set by scoped_thread_reply_wait and otherwise
 * sleeps on the steady clock.
 */
#include "device/commands/reply_wait.h"

#include <thread>
#include <utility>

namespace vyk {
namespace {

thread_local const reply_wait_function* thread_wait = nullptr;

void steady_wait(std::chrono::milliseconds duration) {
    if (thread_wait != nullptr && *thread_wait) {
        (*thread_wait)(duration);
        return;
    }
    const auto until = std::chrono::steady_clock::now() + duration;
    // The loop resumes after an early wakeup until the deadline has passed.
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_until(until);
    }
}

reply_wait_function& installed() {
    static reply_wait_function wait = steady_wait;
    return wait;
}

}  // namespace

void reply_wait(std::chrono::milliseconds duration) {
    if (duration <= std::chrono::milliseconds::zero()) {
        return;
    }
    installed()(duration);
}

reply_wait_function install_reply_wait(reply_wait_function wait) {
    if (!wait) {
        wait = steady_wait;
    }
    // Returns the previous function so the caller can restore it; an empty function installs the
    // steady default.
    return std::exchange(installed(), std::move(wait));
}

scoped_thread_reply_wait::scoped_thread_reply_wait(reply_wait_function wait)
    : wait_(std::move(wait)), previous_(thread_wait) {
    thread_wait = &wait_;
}

scoped_thread_reply_wait::~scoped_thread_reply_wait() { thread_wait = previous_; }

}  // namespace vyk
