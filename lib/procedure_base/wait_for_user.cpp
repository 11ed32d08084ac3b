#include "procedure_base/wait_for_user.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace vyk {
namespace {

// Set by the token's hook, under the token's mutex; setting it again is harmless.
struct one_shot_signal {
    std::mutex mutex;
    std::condition_variable cv;
    bool set = false;

    void raise() {
        std::lock_guard lock(mutex);
        set = true;
        cv.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex);
        cv.wait(lock, [this] { return set; });
    }
    /// False when `until` came first.
    bool wait_until(std::chrono::steady_clock::time_point until) {
        std::unique_lock lock(mutex);
        return cv.wait_until(lock, until, [this] { return set; });
    }
};

}  // namespace

void wait_for_user(progress_token& token, const std::function<void()>& ask) {
    // Shared with the hook, which may outlive this call when `ask` fails.
    auto signal = std::make_shared<one_shot_signal>();
    token.begin_blocking([signal] { signal->raise(); });
    ask();
    signal->wait();
    token.end_blocking();
}

void sleep_unless_stopped(progress_token& token, std::chrono::steady_clock::duration duration) {
    const auto until = std::chrono::steady_clock::now() + duration;
    for (;;) {
        // Shared with the hook, which stays set when the token raises.
        auto signal = std::make_shared<one_shot_signal>();
        token.set_interrupt([signal] { signal->raise(); });
        const bool woken = signal->wait_until(until);
        // Raises after a cancel or a pause; any other call of the hook (a
        // resume) lets the wait go on.
        token.end_blocking();
        if (!woken) {
            return;
        }
    }
}

}  // namespace vyk
