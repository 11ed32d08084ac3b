#pragma once

#include "bridge/downloads/download_controller.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vyk3_qml_cpp::testing {

/// The time limits of downloads on a clock the test moves on by hand: a
/// timer fires when the time reaches it and at no other time, however late
/// the test's thread runs. It must outlive the controllers it drives.
class hand_timers {
public:
    using ms = std::chrono::milliseconds;

    hand_timers() = default;
    hand_timers(const hand_timers&) = delete;
    hand_timers& operator=(const hand_timers&) = delete;

    /// Runs the timers of the downloads `controller` starts from now on.
    void drive(download_controller& controller) {
        controller.set_timers([this](std::function<void()> expired) -> std::unique_ptr<download_timer> {
            return std::make_unique<timer>(*this, std::move(expired));
        });
    }

    ms now() const { return now_; }

    /// Whether a timer is set to fire at `when`.
    bool fires_at(ms when) const {
        return std::any_of(timers_.begin(), timers_.end(), [when](const timer* t) { return t->due == when; });
    }

    /// Moves the time on by `by`: each timer due by then fires at its own
    /// time, the earliest first.
    void advance(ms by) {
        const ms to = now_ + by;
        for (;;) {
            const auto next = std::min_element(timers_.begin(), timers_.end(), [](const timer* a, const timer* b) {
                return a->due.has_value() && (!b->due.has_value() || *a->due < *b->due);
            });
            if (next == timers_.end() || !(*next)->due.has_value() || *(*next)->due > to) break;
            now_ = *(*next)->due;
            (*next)->due.reset();
            const std::function<void()> expired = (*next)->expired;  // the call may destroy the timer
            expired();
        }
        now_ = to;
    }

private:
    struct timer final : download_timer {
        timer(hand_timers& c, std::function<void()> e) : clock(c), expired(std::move(e)) {
            clock.timers_.push_back(this);
        }
        ~timer() override { clock.timers_.erase(std::find(clock.timers_.begin(), clock.timers_.end(), this)); }
        timer(const timer&) = delete;
        timer& operator=(const timer&) = delete;

        void start(ms after) override { due = clock.now_ + after; }
        void stop() override { due.reset(); }

        hand_timers& clock;
        std::function<void()> expired;
        std::optional<ms> due;
    };

    ms now_{0};
    std::vector<timer*> timers_;
};

}  // namespace vyk3_qml_cpp::testing
