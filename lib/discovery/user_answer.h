#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "procedure_base/progress_token.h"

namespace vyk::discovery_detail {

/// The answer to one question to the user. The first answer counts; later ones
/// (a screen answering after a cancel, say) are dropped instead of failing on
/// the thread that gives them.
template <class T>
class answer_slot {
public:
    void offer(T value) {
        std::lock_guard lock(mutex_);
        if (!value_) {
            value_ = std::move(value);
            cv_.notify_all();
        }
    }

    T wait() {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [this] { return value_.has_value(); });
        return *value_;
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    std::optional<T> value_;
};

/// Asks a question and blocks until the answer: `ask` receives the answer
/// function (callable from any thread, any number of times) and posts the
/// question. A cancel of `token` ends the wait with `on_cancel` as the answer
/// and then raises progress_token::canceled; an attempt already canceled
/// raises before anything is asked.
template <class T, class Ask>
T wait_for_answer(progress_token& token, T on_cancel, Ask&& ask) {
    // Shared with the answer function and the token's hook, which may outlive
    // this call.
    auto slot = std::make_shared<answer_slot<T>>();
    token.set_interrupt([slot, on_cancel = std::move(on_cancel)] { slot->offer(on_cancel); });
    ask(std::function<void(T)>([slot](T answer) { slot->offer(std::move(answer)); }));
    T answer = slot->wait();
    token.end_blocking();
    return answer;
}

}  // namespace vyk::discovery_detail
