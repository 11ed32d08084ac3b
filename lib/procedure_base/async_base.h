#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

#include "pals/common/logger.h"
#include "procedure_base/basic_threadpool.h"
#include "procedure_base/handover.h"
#include "procedure_base/progress_token.h"
#include "runtime/dispatcher.h"

namespace vyk {

namespace detail {
// Runs one task on behalf of a procedure and turns the way it ended into the
// procedure's canceled or paused callback (those it had when the task started),
// or, when it returned, into the completion it left (taken and posted once the
// token is idle again).
void run_task(progress_token& token, dispatcher_t& dispatcher, const std::function<void()>& task,
              const std::function<void()>& canceled_callback, const std::function<void()>& paused_callback,
              std::function<void()>& completion);
// The first steps of a procedure's destruction; see async_base::end_task.
void end_task(progress_token& token, basic_threadpool& pool, logger_handle& log, std::string_view class_name);
}  // namespace detail

/// What every procedure shares: the progress token, the pool its tasks run
/// on, the dispatcher its callbacks leave through, and the canceled and paused
/// callbacks. `P` is the procedure's interface (async_proc or one derived from
/// it); the procedure's implementation derives from this.
template <class P>
class async_base : public P {
public:
    async_base(const async_base&) = delete;
    async_base& operator=(const async_base&) = delete;

    /// Waits for the pool to be idle, then drops the callbacks and stops the
    /// pool. The implementation's destructor must have ended its task first
    /// (`end_task`); the members it owns are gone by now.
    ~async_base() override {
        pool_.wait_idle();
        paused_callback_ = nullptr;
        canceled_callback_ = nullptr;
        pool_.stop_and_join();
    }

    /// The token's cancel; a hand-over of the task that is not delivered yet
    /// is given up before this returns, so that the screen, back in its event
    /// loop, never receives the late result.
    bool cancel() override {
        if (!token_.cancel()) {
            return false;
        }
        handovers_.abandon();
        return true;
    }

protected:
    /// `dispatcher` is not owned and must outlive the procedure.
    async_base(dispatcher_t* dispatcher, std::size_t threads) : dispatcher_(dispatcher), pool_(threads) {}

    /// Queues `task` unless a task exists (then false, and nothing is queued).
    /// The task's way of ending becomes a callback: returning posts what the
    /// task left with `finish_and_post` (else nothing: the task posted its
    /// own completion), a cancel posts the canceled callback, a
    /// pause the paused one (the canceled one when it is empty). Any other
    /// exception is logged and ends like a cancel. The task ends with the
    /// callbacks stored when it started: a start refused later leaves it alone,
    /// whatever callbacks that start stored first. Without a pool thread the
    /// task runs at once, on the calling thread.
    bool start_async_task(std::function<void()> task) {
        if (!token_.start()) {
            return false;
        }
        // Copies: the members belong to the thread that starts tasks, which
        // may store the next start's callbacks while the worker posts these.
        auto wrapped = [this, task = std::move(task), canceled = canceled_callback_, paused = paused_callback_] {
            detail::run_task(token_, *dispatcher_, task, canceled, paused, completion_);
        };
        if (pool_.thread_count() == 0) {
            wrapped();
            return true;
        }
        try {
            pool_.push(std::move(wrapped));
        } catch (...) {
            token_.reset();
            throw;
        }
        return true;
    }

    /// Ends the running task well (the token's `finish`, which raises
    /// `canceled` after a cancel) and leaves `done` to be posted once the task
    /// has returned and the token is idle: a `done` that starts the next task
    /// at once, as a quick screen does, is not refused as one that came while
    /// this task still existed. The worker's call only.
    void finish_and_post(std::function<void()> done) {
        token_.finish();
        completion_ = std::move(done);
    }

    /// Hands results over synchronously; see vyk::dispatch_sync with a token.
    /// `cancel` gives the hand-over up.
    template <class... Params, class... Args>
    void dispatch_sync(const std::function<void(Params...)>& callback, const Args&... args) {
        vyk::dispatch_sync(*dispatcher_, token_, handovers_, callback, args...);
    }

    /// The first steps of every implementation's destructor: cancels a task that
    /// is still alive (logging "May crash! managed to cancel a task that should
    /// have already canceled" when there was one), waits until it has unwound
    /// and its callback is posted, and logs "~<class_name>()".
    void end_task(logger_handle& log, std::string_view class_name) {
        detail::end_task(token_, pool_, log, class_name);
    }

    progress_token token_;
    dispatcher_t* dispatcher_;
    basic_threadpool pool_;
    std::function<void()> canceled_callback_;
    std::function<void()> paused_callback_;

private:
    pending_handovers handovers_;
    /// What `finish_and_post` left for the running task's end; the worker's only.
    std::function<void()> completion_;
};

}  // namespace vyk
