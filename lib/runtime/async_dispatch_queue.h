#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "runtime/dispatcher.h"

/// The dispatcher: one thread, started by the constructor, runs the queued
/// callbacks one at a time in FIFO order.
class async_dispatch_queue : public vyk::dispatcher_t {
public:
    async_dispatch_queue();
    async_dispatch_queue(const async_dispatch_queue&) = delete;
    async_dispatch_queue& operator=(const async_dispatch_queue&) = delete;
    /// Stops the thread; queued callbacks are dropped unrun (a synchronous
    /// poster still waiting is released).
    ~async_dispatch_queue();

    /// Made on the dispatcher thread itself, the call runs inline.
    void sync_impl(std::function<void()> f) override;
    void async_impl(std::function<void()> f) override;
    void process_until(const std::function<bool()>& p) override;

private:
    void start_thread();
    void stop_thread();
    void worker_loop();
    bool on_worker() const;
    // Runs the front task with the lock released; `lock` is held on entry and exit.
    void run_front(std::unique_lock<std::mutex>& lock);
    static void run_guarded(std::function<void()>& task);

    std::thread worker_;
    std::condition_variable cv_;
    mutable std::mutex mutex_;
    std::list<std::function<void()>> tasks_;
    bool stopped_ = true;
    // Thread currently delivering (the worker, or a process_until caller).
    std::thread::id delivering_;
};
