/*
 * Scope guard whose function runs at most once. A moved-from guard is left released, so only the
 * destination runs the function. Move assignment first runs the target's own pending function.
 */
#pragma once

#include <functional>
#include <utility>

namespace vyk {

/// Scope guard: runs its function on destruction unless it was released.
class type_erased_guard {
public:
    type_erased_guard() = default;
    explicit type_erased_guard(std::function<void()> fn) : fn_(std::move(fn)) {}
    type_erased_guard(type_erased_guard&& other) noexcept
        : released_(std::exchange(other.released_, true)), fn_(std::move(other.fn_)) {}
    type_erased_guard& operator=(type_erased_guard&& other) noexcept {
        if (this != &other) {
            run();
            released_ = std::exchange(other.released_, true);
            fn_ = std::move(other.fn_);
        }
        return *this;
    }
    type_erased_guard(const type_erased_guard&) = delete;
    type_erased_guard& operator=(const type_erased_guard&) = delete;
    ~type_erased_guard() { run(); }

    void release() noexcept { released_ = true; }

private:
    void run() noexcept {
        // A default-constructed guard has no function and does nothing.
        if (!released_ && fn_) {
            // Marked released before the call, so a second run does nothing.
            released_ = true;
            fn_();
        }
    }

    bool released_ = false;
    std::function<void()> fn_;
};

}  // namespace vyk
