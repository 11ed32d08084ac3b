#include "pals/com_thread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <utility>

namespace vyk::mini_pals {
namespace {

thread_local bool lowered = false;

// On Linux a new thread starts with the nice value (and scheduling policy) of
// the thread that creates it, and a thread may only raise its priority again
// with a privilege that a desktop program does not have. A lowered worker
// therefore cannot start a thread at normal priority itself; it hands the
// creation to this thread, which never lowers itself.
class launcher {
public:
    // Never destroyed: threads may be started until the process ends.
    static launcher& instance() {
        static launcher* const one = new launcher;
        return *one;
    }

    std::thread start(std::function<void()>& body) {
        std::packaged_task<std::thread()> request([&body] { return std::thread(std::move(body)); });
        auto started = request.get_future();
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(std::move(request));
        }
        ready_.notify_one();
        return started.get();
    }

private:
    launcher() { std::thread([this] { run(); }).detach(); }

    [[noreturn]] void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ready_.wait(lock, [this] { return !requests_.empty(); });
            auto request = std::move(requests_.front());
            requests_.pop_front();
            lock.unlock();
            request();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::packaged_task<std::thread()>> requests_;
};

}  // namespace

[[gnu::weak]] bool workers_take_the_lowest_priority() { return true; }

void run_com_thread_body(const std::function<void()>& body) {
    if (workers_take_the_lowest_priority()) {
        // The launcher is made before the first worker lowers itself, so that
        // it keeps the priority that worker was started with.
        launcher::instance();
        // On Linux the nice value of a thread id applies to that thread alone.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), lowest_thread_nice);
        lowered = true;
    }
    body();
}

std::thread start_thread(std::function<void()> body) {
    if (lowered) {
        return launcher::instance().start(body);
    }
    return std::thread(std::move(body));
}

}  // namespace vyk::mini_pals
