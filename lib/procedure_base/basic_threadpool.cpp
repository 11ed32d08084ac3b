/*
 * Runs queued tasks on a fixed set of workers, each started through run_com_thread_body, taking
 * them first in, first out under one mutex. A counter of workers not at their wait starts at the
 * thread count, and each worker lowers it when it reaches the wait, so wait_idle and is_idle hold
 * only once the queue is empty and every worker is parked. stop_and_join sets the stop flag, joins
 * the workers outside the lock and then drops whatever is still queued.
 */
#include "procedure_base/basic_threadpool.h"

#include <system_error>
#include <utility>

#include "pals/com_thread.h"

namespace vyk {

basic_threadpool::basic_threadpool(std::size_t count) : active_(count) {
    threads_.reserve(count);
    try {
        for (std::size_t i = 0; i < count; ++i) {
            threads_.emplace_back([this] { mini_pals::run_com_thread_body([this] { worker_loop(); }); });
        }
    } catch (...) {
        // The threads not started never take part in the count.
        active_ -= count - threads_.size();
        // Joins the workers that did start before rethrowing, because destroying a joinable
        // std::thread would terminate the program.
        stop_and_join();
        throw;
    }
}

basic_threadpool::~basic_threadpool() { stop_and_join(); }

std::size_t basic_threadpool::thread_count() const {
    std::lock_guard lock(mutex_);
    return threads_.size();
}

void basic_threadpool::push(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    work_.notify_one();
}

void basic_threadpool::wait_idle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return tasks_.empty() && active_ == 0; });
}

bool basic_threadpool::is_idle() const {
    std::lock_guard lock(mutex_);
    return tasks_.empty() && active_ == 0;
}

void basic_threadpool::stop_and_join() {
    std::unique_lock lock(mutex_);
    stop_ = true;
    work_.notify_all();
    for (const auto& t : threads_) {
        // A worker joining itself would deadlock, so a call from a worker raises the error
        // instead.
        if (t.get_id() == std::this_thread::get_id()) {
            throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur));
        }
    }
    // Joined outside the lock: a worker finishing its task needs it.
    auto threads = std::move(threads_);
    threads_.clear();
    lock.unlock();
    for (auto& t : threads) {
        if (t.joinable()) {
            t.join();
        }
    }
    // The dropped tasks are destroyed when this function returns, after the unlock, so whatever
    // they capture is released without the mutex held.
    std::list<std::function<void()>> dropped;
    lock.lock();
    dropped.swap(tasks_);
    idle_.notify_all();
    lock.unlock();
}

void basic_threadpool::worker_loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The first pass cancels the starting count; later passes cancel the increment made when
        // the task was taken, so a worker counts as active only outside its wait.
        --active_;
        idle_.notify_all();
        work_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
        if (stop_) {
            return;
        }
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        ++active_;
        idle_.notify_all();
        lock.unlock();
        task();
        task = nullptr;  // whatever the task holds goes before it counts as done
        lock.lock();
    }
}

}  // namespace vyk
