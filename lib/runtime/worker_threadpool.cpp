#include "runtime/worker_threadpool.h"

#include <algorithm>

#include "pals/com_thread.h"

namespace vyk {
namespace {
thread_local worker_threadpool* current_pool = nullptr;
}

worker_threadpool::worker_threadpool() : worker_threadpool(worker_threadpool_config{}) {}

worker_threadpool::worker_threadpool(const worker_threadpool_config& config)
    : idle_timeout_(config.idle_timeout),
      min_threads_(std::max<std::uint64_t>(1, config.hardware_threads / 4)),
      max_threads_(std::max<std::uint64_t>(2, 2ull * config.hardware_threads)),
      worker_cap_(config.worker_cap) {
    std::lock_guard lock(mutex_);
    const std::uint64_t start = worker_cap_ != 0 ? std::min(min_threads_, worker_cap_) : min_threads_;
    for (std::uint64_t i = 0; i < start; ++i) {
        add_task();
    }
}

worker_threadpool::~worker_threadpool() {
    std::unique_lock lock(mutex_);
    stop_ = true;
    // Drop what has not started: each task owns its promise, so its future
    // becomes ready with a broken promise. A worker that waits on one of them
    // is released by this and can leave.
    auto dropped = std::move(tasks_);
    tasks_.clear();
    lock.unlock();
    dropped.clear();
    lock.lock();
    task_ready_.notify_all();
    task_finished_.notify_all();
    worker_exited_.wait(lock, [this] { return workers_.empty(); });
}

worker_threadpool* worker_threadpool::current() noexcept { return current_pool; }

std::size_t worker_threadpool::worker_count() const {
    std::lock_guard lock(mutex_);
    return workers_.size();
}

std::size_t worker_threadpool::queued_count() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

void worker_threadpool::enqueue(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    const auto busy = busy_.load();
    if (busy + tasks_.size() > workers_.size() && busy < max_threads_ &&
        (worker_cap_ == 0 || workers_.size() < worker_cap_)) {
        add_task();
    }
    task_ready_.notify_one();
    task_finished_.notify_all();  // workers helping inside a waiter take queued work too
}

void worker_threadpool::add_task() {
    workers_.emplace_back();
    auto self = std::prev(workers_.end());
    try {
        *self = std::thread([this, self] {
            mini_pals::run_com_thread_body([this, self] { worker_loop(self); });
        });
    } catch (...) {
        workers_.erase(self);
        throw;
    }
}

void worker_threadpool::run_task(std::function<void()>& task, std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    task();
    task = nullptr;  // release the promise and the callable before reporting
    lock.lock();
    task_finished_.notify_all();
}

void worker_threadpool::worker_loop(std::list<std::thread>::iterator self) {
    current_pool = this;
    std::unique_lock lock(mutex_);
    for (;;) {
        const bool woken = task_ready_.wait_for(lock, idle_timeout_, [this] { return stop_ || !tasks_.empty(); });
        if (stop_) {
            break;
        }
        if (woken) {
            auto task = std::move(tasks_.front());
            tasks_.pop_front();
            ++busy_;
            run_task(task, lock);
            --busy_;
            continue;
        }
        if (workers_.size() > min_threads_) {
            break;
        }
    }
    self->detach();
    workers_.erase(self);
    worker_exited_.notify_all();
}

void worker_threadpool::help_until(const std::function<bool()>& ready) {
    std::unique_lock lock(mutex_);
    while (!ready()) {
        if (!tasks_.empty()) {
            auto task = std::move(tasks_.front());
            tasks_.pop_front();
            run_task(task, lock);
        } else if (stop_) {
            return;
        } else {
            // A future fed from outside this pool becomes ready without any
            // notification here, so look at it again now and then.
            task_finished_.wait_for(lock, std::chrono::milliseconds(5));
        }
    }
}

}  // namespace vyk
