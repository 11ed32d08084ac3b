#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

namespace vyk {

/// Sizing of a pool; the defaults are those of the running machine.
struct worker_threadpool_config {
    unsigned hardware_threads = std::thread::hardware_concurrency();
    std::chrono::milliseconds idle_timeout{std::chrono::seconds(30)};
    /// When not 0, the pool never has more live workers than this (and starts
    /// no more than this many): a pool that cannot grow, to show that work
    /// waiting on work of the same pool needs no extra threads.
    std::uint64_t worker_cap = 0;
};

/// Elastic pool of background threads for CPU work. Between max(1, hw/4) and
/// max(2, 2*hw) workers; surplus workers leave after the idle timeout.
class worker_threadpool {
public:
    worker_threadpool();
    explicit worker_threadpool(const worker_threadpool_config& config);
    worker_threadpool(const worker_threadpool&) = delete;
    worker_threadpool& operator=(const worker_threadpool&) = delete;
    /// Waits for running tasks; queued tasks are dropped (their futures report a
    /// broken promise). Must not be called from a worker of this pool.
    ~worker_threadpool();

    /// Queues a callable; the future becomes ready when it has run (holding its
    /// exception if it threw).
    template <class F>
    std::future<void> emplace(F&& f) {
        return post<void>(std::forward<F>(f));
    }

    /// Queues a callable; the future receives its result.
    template <class F>
    auto emplace_rt(F&& f) -> std::future<std::invoke_result_t<std::decay_t<F>&>> {
        return post<std::invoke_result_t<std::decay_t<F>&>>(std::forward<F>(f));
    }

    /// The names the calculation steps post under.
    template <class F>
    std::future<void> chain(F&& f) {
        return emplace(std::forward<F>(f));
    }
    template <class F>
    auto chain_rt(F&& f) {
        return emplace_rt(std::forward<F>(f));
    }

    std::uint64_t min_threads() const noexcept { return min_threads_; }
    std::uint64_t max_threads() const noexcept { return max_threads_; }
    std::size_t worker_count() const;
    std::size_t queued_count() const;
    std::uint64_t busy_count() const noexcept { return busy_.load(); }

    /// The pool whose worker is the calling thread, or null.
    static worker_threadpool* current() noexcept;

    /// Runs queued tasks on the calling worker thread until `ready` holds.
    /// Used by waiters on a worker, so that waiting on work posted to the same
    /// pool never starves it of threads.
    void help_until(const std::function<bool()>& ready);

private:
    template <class R, class F>
    std::future<R> post(F&& f) {
        struct state {
            std::promise<R> promise;
            std::decay_t<F> callable;
        };
        auto s = std::make_shared<state>(state{std::promise<R>{}, std::forward<F>(f)});
        auto future = s->promise.get_future();
        enqueue([s]() {
            try {
                if constexpr (std::is_void_v<R>) {
                    s->callable();
                    s->promise.set_value();
                } else {
                    s->promise.set_value(s->callable());
                }
            } catch (...) {
                s->promise.set_exception(std::current_exception());
            }
        });
        return future;
    }

    void enqueue(std::function<void()> task);
    void add_task();  // starts one more worker; mutex held
    void worker_loop(std::list<std::thread>::iterator self);
    void run_task(std::function<void()>& task, std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::list<std::thread> workers_;
    std::list<std::function<void()>> tasks_;
    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> busy_{0};
    std::condition_variable task_ready_;
    std::condition_variable task_finished_;
    std::condition_variable worker_exited_;
    std::chrono::milliseconds idle_timeout_;
    std::uint64_t min_threads_;
    std::uint64_t max_threads_;
    std::uint64_t worker_cap_;
};

/// Collects the futures of a batch of posted tasks and waits for all of them.
template <class T>
class worker_threadpool_waiter {
public:
    explicit worker_threadpool_waiter(worker_threadpool* pool = nullptr) : pool_(pool) {}
    worker_threadpool_waiter(const worker_threadpool_waiter&) = delete;
    worker_threadpool_waiter& operator=(const worker_threadpool_waiter&) = delete;
    ~worker_threadpool_waiter() {
        for (auto& f : futures_) {
            if (f.valid()) {
                wait_one(f);
            }
        }
    }

    worker_threadpool* pool() const noexcept { return pool_; }
    void add(std::future<T> future) { futures_.push_back(std::move(future)); }
    std::vector<std::future<T>>& futures() noexcept { return futures_; }

    /// Waits on every future in insertion order (stored exceptions are not
    /// rethrown), then empties the list. On a worker of a pool it runs queued
    /// tasks of that pool while it waits.
    void wait_all() {
        for (auto& f : futures_) {
            wait_one(f);
        }
        futures_.clear();
    }

    /// Waits for every future, then moves the values into `out` in posting
    /// order; rethrows the first stored exception. The list is emptied. All
    /// tasks have finished before anything is rethrown.
    template <class U = T>
        requires(!std::is_void_v<U>)
    void get_all(std::vector<U>& out) {
        auto futures = std::move(futures_);
        futures_.clear();
        for (auto& f : futures) {
            wait_one(f);
        }
        for (auto& f : futures) {
            out.push_back(f.get());
        }
    }

    /// The same for tasks without a result: waits for every future, then
    /// rethrows the first stored exception in posting order. The list is
    /// emptied.
    template <class U = T>
        requires(std::is_void_v<U>)
    void get_all() {
        auto futures = std::move(futures_);
        futures_.clear();
        for (auto& f : futures) {
            wait_one(f);
        }
        for (auto& f : futures) {
            f.get();
        }
    }

private:
    static void wait_one(std::future<T>& f) {
        if (!f.valid()) {
            throw std::future_error(std::future_errc::no_state);
        }
        if (auto* pool = worker_threadpool::current()) {
            pool->help_until([&f] { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        }
        f.wait();
    }

    worker_threadpool* pool_;
    std::vector<std::future<T>> futures_;
};

}  // namespace vyk
