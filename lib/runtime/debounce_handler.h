#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "runtime/worker_threadpool.h"

namespace vyk {

/// Where a debounced handler posts its runs: the worker pool, or anything
/// else that queues a callable and hands back the future of its run.
template <class P>
concept debounce_executor = requires(P& pool, std::function<void()> task) {
    { pool.emplace(std::move(task)) } -> std::same_as<std::future<void>>;
};

namespace detail {
/// Logs the failure of one run; the handler goes on with the next change.
void report_debounced_run_failure(std::exception_ptr failure) noexcept;

/// The latest value handed over by a change, taken by the next run.
template <class T>
struct debounce_slot {
    std::optional<T> value;
};
template <>
struct debounce_slot<void> {};
}  // namespace detail

/// Coalesces the changes of a value into runs of `F` on a pool, one at a time:
/// a burst of changes costs one run, a change during a run costs one more run
/// afterwards, and the last run works on the last value. Owned through a
/// shared pointer by the observer (or trigger) handed out and by the run
/// queued for it.
///
/// With a value type T, every change hands its value over under the mutex and
/// the run takes the latest one under the same mutex: the run never reads the
/// bound property, which belongs to the thread that changes it and may be gone
/// by the time the run starts. F is called with that value (T = void: with
/// nothing).
///
/// When the last observer or trigger goes (its binding was destroyed), a run
/// that has not started yet does nothing, and a run under way does not call F
/// again. Such a run is not waited for: it may be blocked on the very thread
/// that destroys the binding (work that reads GUI state synchronously).
template <class F, class T = void, debounce_executor Pool = worker_threadpool>
class debounce_handler {
public:
    using value_type = T;

    debounce_handler(Pool& pool, F handler) : pool_(pool), handler_(std::move(handler)) {}
    debounce_handler(const debounce_handler&) = delete;
    debounce_handler& operator=(const debounce_handler&) = delete;

    /// Records one change (with its value) and posts a run when none is
    /// queued or under way. `self` is the owner of this handler; the run keeps
    /// a copy of it.
    void value_changed(const std::shared_ptr<debounce_handler>& self)
        requires std::is_void_v<T>
    {
        std::lock_guard lock(mutex_);
        record_change(self);
    }
    template <class U = T>
        requires(!std::is_void_v<U>)
    void value_changed(const std::shared_ptr<debounce_handler>& self, const U& value) {
        std::lock_guard lock(mutex_);
        if (detached_) {
            return;
        }
        latest_.value = value;
        record_change(self);
    }

    /// Ends the handler's work: no run starts F any more.
    void detach() {
        std::lock_guard lock(mutex_);
        detached_ = true;
    }

    /// Changes recorded since the current run was posted; above 0 exactly
    /// while a run is queued or under way.
    int pending() const {
        std::lock_guard lock(mutex_);
        return pending_;
    }

private:
    // Mutex held.
    void record_change(const std::shared_ptr<debounce_handler>& self) {
        if (detached_) {
            return;
        }
        if (pending_ > 0) {
            ++pending_;
            return;
        }
        // Counted only once the run is queued: a post that throws leaves the
        // handler idle, ready for the next change.
        last_task_ = pool_.emplace([self] { self->run_pending(); });
        pending_ = 1;
    }

    // Every way out of a run leaves pending at 0; otherwise one run that failed
    // would keep every later change from posting another.
    struct idle_on_exit {
        debounce_handler& handler;
        std::unique_lock<std::mutex>& lock;
        ~idle_on_exit() {
            if (!lock.owns_lock()) {
                lock.lock();
            }
            handler.pending_ = 0;
        }
    };

    void run_pending() {
        std::unique_lock lock(mutex_);
        idle_on_exit guard{*this, lock};
        while (pending_ > 0 && !detached_) {
            const int taken = pending_;
            if constexpr (std::is_void_v<T>) {
                lock.unlock();
                call([this] { handler_(); });
            } else {
                // The next loop takes a newer value: it runs only after a
                // change stored one.
                T value = std::move(*latest_.value);
                latest_.value.reset();
                lock.unlock();
                call([this, &value] { handler_(value); });
            }
            lock.lock();
            if (pending_ == taken) {
                break;
            }
        }
    }

    template <class G>
    static void call(G&& run) noexcept {
        try {
            run();
        } catch (...) {
            detail::report_debounced_run_failure(std::current_exception());
        }
    }

    Pool& pool_;
    F handler_;
    std::future<void> last_task_;
    mutable std::mutex mutex_;
    int pending_ = 0;
    bool detached_ = false;
    [[no_unique_address]] detail::debounce_slot<T> latest_;
};

namespace detail {

/// Held by every copy of the observer or trigger handed out; the last one to
/// go detaches the handler.
template <class H>
struct debounce_link {
    explicit debounce_link(std::shared_ptr<H> h) : handler(std::move(h)) {}
    debounce_link(const debounce_link&) = delete;
    debounce_link& operator=(const debounce_link&) = delete;
    ~debounce_link() { handler->detach(); }
    std::shared_ptr<H> handler;
};

}  // namespace detail

/// An observer for a property of T that runs `handler(value)` debounced on
/// `pool`. Nothing runs until the first change.
template <class T, debounce_executor Pool, class G>
std::function<void(const T&)> make_debounced_observer(Pool& pool, G&& handler) {
    using handler_t = debounce_handler<std::decay_t<G>, T, Pool>;
    auto link = std::make_shared<const detail::debounce_link<handler_t>>(
        std::make_shared<handler_t>(pool, std::forward<G>(handler)));
    return [link](const T& value) { link->handler->value_changed(link->handler, value); };
}

/// A trigger without a value: each call requests a debounced run of
/// `handler()` on `pool`. For work whose inputs are several values.
template <debounce_executor Pool, class G>
std::function<void()> make_debounce_handler(Pool& pool, G&& handler) {
    using handler_t = debounce_handler<std::decay_t<G>, void, Pool>;
    auto link = std::make_shared<const detail::debounce_link<handler_t>>(
        std::make_shared<handler_t>(pool, std::forward<G>(handler)));
    return [link] { link->handler->value_changed(link->handler); };
}

}  // namespace vyk
