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

}  // namespace vyk
