#include "transport/connection_helper.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

#include "pals/common/logger.h"

namespace vyk {
namespace {
constinit logger_handle connection_helper_log{"connection_helper"};

bool is_terminator(char c) {
    return c == '\0' || c == '\n' || c == ';';
}

// Puts `replacement` into `slot` and returns a guard that puts the previous value back.
template <class T>
type_erased_guard type_erased_backup(T& slot, T replacement) {
    auto saved = std::make_shared<T>(std::exchange(slot, std::move(replacement)));
    return type_erased_guard([&slot, saved] { slot = std::move(*saved); });
}
}  // namespace

void connection_helper::rx_msg_buf::push(std::string&& message) {
    if ((write_ + 1) % slot_count == read_) {
        VYK_LOG_INFO(connection_helper_log, "Warning: discarding oldest message in circular buffer");
        ring_[read_].clear();
        read_ = (read_ + 1) % slot_count;
    }
    ring_[write_] = std::move(message);
    write_ = (write_ + 1) % slot_count;
}

void connection_helper::rx_msg_buf::clear() {
    while (!empty()) pop();
}

std::string connection_helper::rx_msg_buf::pop() {
    if (empty()) return {};
    std::string out = std::move(ring_[read_]);
    ring_[read_].clear();
    read_ = (read_ + 1) % slot_count;
    return out;
}

connection_helper::connection_helper(std::shared_ptr<device_connection> connection, time_source now)
    : connection_(std::move(connection)), unsolicited_([](std::string&&) { return false; }), now_(std::move(now)) {}

connection_helper::~connection_helper() {
    if (!connection_) return;
    try {
        run_stop_commands();
    } catch (const std::exception& e) {
        VYK_LOG_ERROR(connection_helper_log, "stop commands failed: {}", e.what());
    }
    VYK_LOG_INFO(connection_helper_log, "~connection_helper()");
}

void connection_helper::set_interruption_hook(const interruption_hook& hook) {
    hook_.install = hook.install;
    hook_.remove = hook.remove;
}

bool connection_helper::scan(std::size_t start) {
    std::size_t m = 0;
    bool terminated = false;
    for (std::size_t i = start; i < fill_; ++i) {
        if (!is_terminator(buffer_[i])) continue;
        buffer_[i] = '\0';
        ring_.push(std::string(buffer_.data() + m, i - m));
        m = i + 1;
        terminated = true;
    }
    if (terminated) {
        if (m >= fill_) {
            fill_ = 0;
        } else {
            std::memmove(buffer_.data(), buffer_.data() + m, fill_ - m);
            fill_ -= m;
        }
    } else if (fill_ == buffer_.size()) {
        // A full buffer without a terminator is passed on as one message.
        ring_.push(std::string(buffer_.data(), fill_));
        fill_ = 0;
    }
    return !ring_.empty();
}

std::optional<std::string> connection_helper::read_message(std::int64_t timeout_ms) {
    const auto deadline = now_() + std::chrono::milliseconds(timeout_ms);
    if (scan(0)) return ring_.pop();
    // One deadline for the whole call: bytes that complete no message must not cut the
    // wait short, and each further read waits only for what is left of it.
    std::int64_t t = timeout_ms;
    for (;;) {
        const std::size_t n =
            connection_->read_interruptibly(buffer_.data() + fill_, buffer_.size() - fill_,
                                            static_cast<std::uint64_t>(std::max<std::int64_t>(t, 0)), hook_);
        if (n > 0) {
            const std::size_t old_fill = fill_;
            fill_ += std::min(n, buffer_.size() - fill_);
            if (scan(old_fill)) return ring_.pop();
        }
        const auto now = now_();
        if (now >= deadline) return std::nullopt;
        t = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
    }
}

void connection_helper::pause_for(std::chrono::milliseconds duration) {
    struct waker {
        std::mutex mutex;
        std::condition_variable woken_up;
        bool woken = false;
    };
    // Shared with the function the hook holds, which may outlive the wait.
    const auto w = std::make_shared<waker>();
    const auto until = clock::now() + duration;
    // Only a cancel or a pause ends the wait early (the hook's remove raises
    // then); another call of the hook lets it go on.
    while (clock::now() < until) {
        {
            const std::lock_guard lock(w->mutex);
            w->woken = false;
        }
        mini_pals::discovery_and_connection::run_interruptible(
            hook_,
            [w] {
                {
                    const std::lock_guard lock(w->mutex);
                    w->woken = true;
                }
                w->woken_up.notify_all();
            },
            [&] {
                std::unique_lock lock(w->mutex);
                w->woken_up.wait_until(lock, until, [&] { return w->woken; });
            });
    }
}

void connection_helper::command_wait(std::chrono::milliseconds duration) {
    if (!wait_observer_) {
        pause_for(duration);
        return;
    }
    // Taken once for the whole wait: only report_waits' guard changes the
    // observer, on this thread, so it cannot change while a step waits; the
    // copy keeps it alive should the observer itself install another.
    const wait_observer observer = wait_observer_;
    std::chrono::milliseconds waited{0};
    while (waited < duration) {
        const auto step = std::min(wait_report_step, duration - waited);
        pause_for(step);
        waited += step;
        observer(waited, duration);
    }
}

type_erased_guard connection_helper::report_waits(wait_observer observer) {
    return type_erased_backup(wait_observer_, std::move(observer));
}

type_erased_guard connection_helper::suspend_interruption() {
    auto saved = std::make_shared<interruption_hook>(std::exchange(hook_, interruption_hook{}));
    return type_erased_guard([this, saved] { hook_ = std::move(*saved); });
}

type_erased_guard connection_helper::override_settings(settings replacement) {
    return type_erased_backup(settings_, std::move(replacement));
}

type_erased_guard connection_helper::suspend_progress() {
    auto saved = std::make_shared<settings>(settings_);
    settings_.progress = nullptr;
    return type_erased_guard([this, saved] { settings_ = std::move(*saved); });
}

}  // namespace vyk
