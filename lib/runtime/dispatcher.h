#pragma once

#include <functional>
#include <tuple>
#include <utility>

namespace vyk {

/// Serial callback queue: the long-running work of the library reports through
/// it, and one thread delivers the callbacks in the order posted.
class dispatcher_t {
public:
    /// Runs `f` on the dispatcher thread and returns after it has run; an
    /// exception thrown by `f` is passed back to the caller.
    virtual void sync_impl(std::function<void()> f) = 0;
    /// Queues `f` and returns at once (runs it inline on the dispatcher thread).
    virtual void async_impl(std::function<void()> f) = 0;
    /// Lets the calling thread deliver the queued callbacks until `p` holds.
    virtual void process_until(const std::function<bool()>& p) = 0;

protected:
    ~dispatcher_t() = default;
};

/// Posts a copy of `callback` and of its arguments.
template <class... Params, class... Args>
void dispatch_async_impl(dispatcher_t& dispatcher, const std::function<void(Params...)>& callback,
                         Args&&... args) {
    dispatcher.async_impl([callback, tuple = std::make_tuple(std::forward<Args>(args)...)]() mutable {
        std::apply(callback, tuple);
    });
}

/// Runs `callback` with references to the caller's arguments on the dispatcher
/// thread and waits for it, so the arguments stay valid while it runs.
template <class... Params, class... Args>
void dispatch_sync(dispatcher_t& dispatcher, const std::function<void(Params...)>& callback, Args&... args) {
    dispatcher.sync_impl([&callback, &args...]() { callback(args...); });
}

}  // namespace vyk
