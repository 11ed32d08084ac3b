#include "device/commands/reply_wait.h"

#include <thread>
#include <utility>

namespace vyk {
namespace {

void steady_wait(std::chrono::milliseconds duration) {
    const auto until = std::chrono::steady_clock::now() + duration;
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
    return std::exchange(installed(), std::move(wait));
}

}  // namespace vyk
