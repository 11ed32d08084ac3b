#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace vyk {

/// The fixed set of worker threads a procedure runs its tasks on (one for a
/// device procedure). Tasks run first in, first out; the workers run at the
/// lowest priority.
class basic_threadpool {
public:
    /// Starts `count` workers; with none, nothing queued ever runs.
    explicit basic_threadpool(std::size_t count);
    basic_threadpool(const basic_threadpool&) = delete;
    basic_threadpool& operator=(const basic_threadpool&) = delete;
    /// `stop_and_join`.
    ~basic_threadpool();

    /// Number of workers started and not yet joined.
    std::size_t thread_count() const;
    /// Queues `task` and wakes one worker.
    void push(std::function<void()> task);
    /// Blocks until the queue is empty and no worker runs a task. Must not be
    /// called from a worker of this pool.
    void wait_idle();
    /// True when the queue is empty and every worker waits for work (the
    /// condition `wait_idle` waits for).
    bool is_idle() const;
    /// Stops the workers after their current task and joins them; tasks still
    /// queued are dropped unrun. From a worker of this pool it raises the
    /// resource-deadlock error of the join.
    void stop_and_join();

private:
    void worker_loop();

    mutable std::mutex mutex_;
    std::vector<std::thread> threads_;
    std::list<std::function<void()>> tasks_;
    bool stop_ = false;
    std::condition_variable work_;
    // Workers not waiting for work; starts at the thread count, so that
    // wait_idle returns only once every worker has reached its wait.
    std::atomic<std::uint64_t> active_;
    std::condition_variable idle_;
};

}  // namespace vyk
