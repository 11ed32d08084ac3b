#include "bridge/shell/context.h"

namespace vyk3_qml_cpp {
namespace {

// Carries one run_sync call. Its destructor releases the waiting caller when the
// task is dropped before it ran.
class sync_callable {
public:
    sync_callable(std::shared_ptr<std::promise<void>> promise, std::function<void()> f)
        : promise_(std::move(promise)), f_(std::move(f)) {}
    sync_callable(const sync_callable&) = delete;
    sync_callable& operator=(const sync_callable&) = delete;
    ~sync_callable() {
        if (promise_) {
            promise_->set_value();
        }
    }

    void operator()() {
        try {
            f_();
            promise_->set_value();
        } catch (...) {
            promise_->set_exception(std::current_exception());
        }
        promise_ = nullptr;
    }

private:
    std::shared_ptr<std::promise<void>> promise_;
    std::function<void()> f_;
};

}  // namespace

context::context(QObject* parent) : QObject(parent) {
    connect(this, &context::do_on_context, this, &context::doing_on_context, Qt::AutoConnection);
    connect(this, &context::do_on_context_queued, this, &context::doing_on_context, Qt::QueuedConnection);
}

context::~context() { shutdown(); }

bool context::append(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    if (!accepting_) {
        return false;
    }
    tasks_.push_back(std::move(task));
    return true;
}

void context::run_async(std::function<void()> f) {
    if (append(std::move(f))) {
        emit do_on_context_queued();
    }
}

void context::run_sync(std::function<void()> f) {
    auto promise = std::make_shared<std::promise<void>>();
    auto future = promise->get_future();
    auto callable = std::make_shared<sync_callable>(std::move(promise), std::move(f));
    if (!append([callable]() { (*callable)(); })) {
        return;
    }
    callable.reset();  // the queued task holds the only reference
    emit do_on_context();
    future.wait();
}

void context::doing_on_context() {
    // Only as many tasks as are queued now: each one queued later has a call
    // of its own coming. Running those here too would hold the event loop
    // (and with it the window's drawing) for as long as a worker keeps
    // posting, as an upload does after every command it sends.
    std::unique_lock lock(mutex_);
    for (std::size_t due = tasks_.size(); due > 0 && !tasks_.empty(); --due) {
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        task = nullptr;
        lock.lock();
    }
}

void context::shutdown() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        accepting_ = false;
        dropped.swap(tasks_);
    }
}

}  // namespace vyk3_qml_cpp

#include "moc_context.cpp"
