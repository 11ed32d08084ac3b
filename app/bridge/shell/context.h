#pragma once

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

#include <QObject>

namespace vyk3_qml_cpp {

/// Runs functions on the thread the context lives in (the GUI thread), from
/// the Qt event loop, with or without waiting for them.
class context : public QObject {
    Q_OBJECT

public:
    /// Thrown by run_sync_rt once the context has been shut down.
    struct shut_down : std::runtime_error {
        shut_down() : std::runtime_error("context is shut down") {}
    };

    explicit context(QObject* parent = nullptr);
    ~context() override;

    /// Queues `f`; it runs later on the GUI thread, also when called there.
    /// Dropped after shutdown.
    void run_async(std::function<void()> f);

    /// Runs `f` on the GUI thread and waits for it (on the GUI thread, runs the
    /// queue at once). An exception of `f` is swallowed. After shutdown it
    /// returns at once without running `f`.
    void run_sync(std::function<void()> f);

    /// Runs `f` on the GUI thread and returns its result; an exception of `f`
    /// reaches the caller. After shutdown it throws `shut_down` at once.
    template <class R>
    R run_sync_rt(std::function<R()> f) {
        auto promise = std::make_shared<std::promise<R>>();
        auto future = promise->get_future();
        // The task must hold the only reference: dropping it unrun then breaks
        // the promise, which is what releases the waiting caller below.
        if (!append([promise = std::move(promise), f = std::move(f)]() {
                try {
                    if constexpr (std::is_void_v<R>) {
                        f();
                        promise->set_value();
                    } else {
                        promise->set_value(f());
                    }
                } catch (...) {
                    promise->set_exception(std::current_exception());
                }
            })) {
            throw shut_down();
        }
        emit do_on_context();
        try {
            return future.get();
        } catch (const std::future_error& e) {
            if (e.code() == std::future_errc::broken_promise) {
                throw shut_down();  // dropped unrun by shutdown
            }
            throw;
        }
    }

    /// Stops accepting work and drops what is queued, unrun. Waiting
    /// run_sync callers are released; waiting run_sync_rt callers get `shut_down`.
    void shutdown();

    /// A callable that, invoked on any thread, posts the call with copies of
    /// its arguments to the GUI thread.
    template <class F>
    auto shim(F f) {
        return [this, f = std::move(f)](auto&&... args) {
            run_async([f, tuple = std::make_tuple(std::decay_t<decltype(args)>(args)...)]() mutable {
                std::apply(f, tuple);
            });
        };
    }
    template <class T, class Ret, class... Params>
    auto shim(Ret (T::*method)(Params...), T* object) {
        return shim([method, object](auto&&... args) { (object->*method)(args...); });
    }

    /// As shim, with the argument types given explicitly.
    template <class... Args, class T, class Ret, class... Params>
    std::function<void(Args...)> shim_args(Ret (T::*method)(Params...), T& object) {
        return shim(method, &object);
    }

    /// A callable that runs the call on the GUI thread and waits for it,
    /// passing the arguments by reference.
    template <class T, class Ret, class... Params>
    auto shim_sync(Ret (T::*method)(Params...), T* object) {
        return [this, method, object](auto&&... args) {
            run_sync([&]() { (object->*method)(std::forward<decltype(args)>(args)...); });
        };
    }

    /// As shim, for arguments that can only be moved: they go into a shared
    /// holder, so the queued function stays copyable.
    template <class T, class Ret, class... Params>
    auto shim_shared(Ret (T::*method)(Params...), T* object) {
        return [this, method, object](auto&&... args) {
            auto holder = std::make_shared<std::tuple<std::decay_t<decltype(args)>...>>(
                std::forward<decltype(args)>(args)...);
            run_async([method, object, holder]() {
                std::apply([&](auto&... held) { (object->*method)(std::move(held)...); }, *holder);
            });
        };
    }

signals:
    void do_on_context();
    void do_on_context_queued();

private slots:
    void doing_on_context();

private:
    bool append(std::function<void()> task);

    std::deque<std::function<void()>> tasks_;
    std::mutex mutex_;
    bool accepting_ = true;
};

}  // namespace vyk3_qml_cpp
