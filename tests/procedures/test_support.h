#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/async_dispatch_queue.h"
#include "runtime/dispatcher.h"

namespace vyk::testing {

/// What happened, in order, from any thread.
class event_log {
public:
    void add(std::string e) {
        std::lock_guard lock(mutex_);
        list_.push_back(std::move(e));
    }
    std::vector<std::string> list() const {
        std::lock_guard lock(mutex_);
        return list_;
    }
    bool has(const std::string& e) const {
        std::lock_guard lock(mutex_);
        return std::find(list_.begin(), list_.end(), e) != list_.end();
    }
    /// A callback that records `e` when it runs.
    std::function<void()> recorder(std::string e) {
        return [this, e = std::move(e)] { add(e); };
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> list_;
};

/// The lines of a log text that contain `what`.
inline std::vector<std::string> lines_with(const std::string& text, const std::string& what) {
    std::vector<std::string> found;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (line.find(what) != std::string::npos) {
            found.push_back(std::move(line));
        }
        start = end + 1;
    }
    return found;
}

/// The real dispatcher, counting what is posted to it, so that a test knows
/// when a worker has got as far as posting.
class counting_dispatcher : public dispatcher_t {
public:
    void sync_impl(std::function<void()> f) override { queue_.sync_impl(std::move(f)); }
    void async_impl(std::function<void()> f) override {
        ++posts;
        if (record_posts) {
            record_posts->add("posted");
        }
        if (deliver_before_returning) {
            queue_.sync_impl(std::move(f));
        } else {
            queue_.async_impl(std::move(f));
        }
    }
    void process_until(const std::function<bool()>& p) override { queue_.process_until(p); }

    /// Waits until everything posted so far has been delivered.
    void drain() { queue_.sync_impl([] {}); }

    std::atomic<int> posts{0};
    /// When set, every post is recorded there as "posted".
    event_log* record_posts = nullptr;
    /// When set, a post returns only once its function has run: as a GUI
    /// thread that gets to a report before the worker that posted it goes on.
    std::atomic<bool> deliver_before_returning{false};

private:
    async_dispatch_queue queue_;
};

/// A stand-in for the GUI thread: runs posted functions one at a time on a
/// thread of its own; `run_sync` waits for its function (or for its drop when
/// the thread ends first).
class fake_gui {
public:
    fake_gui() : thread_([this] { loop(); }) {}
    fake_gui(const fake_gui&) = delete;
    fake_gui& operator=(const fake_gui&) = delete;
    ~fake_gui() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }

    void post(std::function<void()> f) {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(f));
        cv_.notify_all();
    }
    void run_sync(std::function<void()> f) {
        auto done = std::make_shared<std::promise<void>>();
        auto future = done->get_future();
        post([f = std::move(f), done] {
            f();
            done->set_value();
        });
        future.wait();
    }

private:
    void loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            cv_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
            if (stop_) {
                return;
            }
            auto task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
            task = nullptr;
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> tasks_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace vyk::testing
