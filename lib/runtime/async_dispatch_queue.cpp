/*
 * Runs posted callbacks on one worker thread in FIFO order, with the mutex released during each
 * callback so that callbacks may post further work. sync_impl queues a task carrying a promise and
 * waits on it, while async_impl only queues; both run the callback inline when called on the
 * delivering thread. process_until stops the worker, delivers tasks on the calling thread until
 * the predicate holds, then restarts a worker. delivering_ records under the mutex which thread
 * currently delivers.
 */
#include "runtime/async_dispatch_queue.h"

#include <exception>
#include <future>
#include <memory>

#include "pals/common/logger.h"
#include "pals/com_thread.h"

namespace {
constinit vyk::logger_handle async_dispatch_queue_log{"VYKLIB"};
}

async_dispatch_queue::async_dispatch_queue() { start_thread(); }

async_dispatch_queue::~async_dispatch_queue() {
    stop_thread();
    // Tasks are moved out under the lock and destroyed at scope exit, after it is released.
    // Destroying a queued sync task breaks its promise and frees the waiting poster.
    std::list<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(tasks_);
    }
}

bool async_dispatch_queue::on_worker() const {
    std::lock_guard lock(mutex_);
    return delivering_ == std::this_thread::get_id();
}

void async_dispatch_queue::start_thread() {
    std::lock_guard lock(mutex_);
    // stopped_ starts true and is set true again only by stop_thread, so a second call while a
    // worker runs does nothing.
    if (stopped_) {
        stopped_ = false;
        // Normal priority also when a lowered pool worker starts the queue.
        worker_ = vyk::mini_pals::start_thread([this] { worker_loop(); });
    }
}

void async_dispatch_queue::stop_thread() {
    std::unique_lock lock(mutex_);
    // Returns early when there is no worker, or when called from the worker itself, because a
    // thread cannot join itself.
    if (!worker_.joinable() || worker_.get_id() == std::this_thread::get_id()) {
        return;
    }
    stopped_ = true;
    cv_.notify_all();
    // The lock is released before join so the worker can retake the mutex, leave its loop and
    // clear delivering_.
    lock.unlock();
    worker_.join();
}

void async_dispatch_queue::run_front(std::unique_lock<std::mutex>& lock) {
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    run_guarded(task);
    task = nullptr;  // destroyed before the lock is taken again
    lock.lock();
}

// Exceptions are logged and swallowed so one failing callback does not end the delivering loop.
// Sync tasks catch their own exceptions, so only async callbacks reach these handlers.
void async_dispatch_queue::run_guarded(std::function<void()>& task) {
    try {
        task();
    } catch (const std::exception& e) {
        VYK_LOG_ERROR(async_dispatch_queue_log, "dispatched callback threw: {}", e.what());
    } catch (...) {
        VYK_LOG_ERROR(async_dispatch_queue_log, "dispatched callback threw");
    }
}

void async_dispatch_queue::worker_loop() {
    std::unique_lock lock(mutex_);
    delivering_ = std::this_thread::get_id();
    while (!stopped_) {
        // The predicate guards against spurious wakeups. A stop request wins even when tasks
        // remain; those stay queued.
        cv_.wait(lock, [this] { return !tasks_.empty() || stopped_; });
        if (stopped_) {
            break;
        }
        run_front(lock);
    }
    delivering_ = {};
}

void async_dispatch_queue::sync_impl(std::function<void()> f) {
    // On the delivering thread, queueing and waiting would block on a task only this same thread
    // could run, so the callback runs inline.
    if (on_worker()) {
        f();
        return;
    }
    auto done = std::make_shared<std::promise<void>>();
    auto future = done->get_future();
    {
        std::lock_guard lock(mutex_);
        // The queued task holds the only reference to the promise: dropping it
        // unrun releases the waiting poster with a broken promise.
        tasks_.push_back([f = std::move(f), done = std::move(done)]() {
            try {
                f();
                done->set_value();
            } catch (...) {
                done->set_exception(std::current_exception());
            }
        });
        cv_.notify_all();
    }
    try {
        // Rethrows any exception the callback raised, through the promise's set_exception.
        future.get();
    } catch (const std::future_error& e) {
        // A broken promise means the task was dropped unrun, and the call then returns normally;
        // any other future error propagates.
        if (e.code() != std::future_errc::broken_promise) {
            throw;
        }
        // dropped unrun by the destructor
    }
}

void async_dispatch_queue::async_impl(std::function<void()> f) {
    if (on_worker()) {
        f();
        return;
    }
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(f));
    cv_.notify_all();
}

void async_dispatch_queue::process_until(const std::function<bool()>& p) {
    // Stops the worker so that only this thread delivers until the predicate holds.
    stop_thread();
    std::unique_lock lock(mutex_);
    // The previous deliverer is saved and restored afterwards, so the inline check in sync_impl
    // and async_impl keeps working during this call.
    const auto previous = delivering_;
    delivering_ = std::this_thread::get_id();
    while (!p()) {
        cv_.wait(lock, [&] { return !tasks_.empty() || p(); });
        // The wait ended with no task queued, which means the predicate held when it woke.
        if (tasks_.empty()) {
            break;
        }
        run_front(lock);
    }
    delivering_ = previous;
    lock.unlock();
    // stop_thread left stopped_ true, so this starts a fresh worker for the tasks still queued.
    start_thread();
}
