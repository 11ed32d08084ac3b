#pragma once

#include <functional>
#include <future>
#include <tuple>
#include <type_traits>
#include <utility>

#include "device/measurement_context.h"
#include "device/profile_dsp_parameters.h"
#include "runtime/worker_threadpool.h"

namespace vyk {
class logger_handle;
}

namespace vyk::calculations {

/// What every calculation step needs: where to run its tasks, where to log,
/// and the device's parameters and measurement configuration (both only read).
/// Everything referred to must outlive the step and every task it posts.
struct calculator_base_args {
    worker_threadpool* pool;
    logger_handle* log;
    const profile_dsp_parameters* dsp_parameters;
    const measurement_context* context;
};

/// Base of every calculation step. A step is made from the arguments, called
/// once and destroyed; the only thing it owns is the futures of the tasks it
/// posted, which its destructor waits for, so no task outlives the tables it
/// reads.
///
/// Failures of tasks come back to the step: the typed fan-outs through
/// `worker_threadpool_waiter::get_all`, the step's own untyped tasks through
/// `wait_for_tasks`. Either way every task of the batch has finished before
/// the first failure (in posting order) is rethrown.
class calculator_base {
public:
    explicit calculator_base(const calculator_base_args& args)
        : waiter_(args.pool), log_(args.log), dsp_parameters_(args.dsp_parameters), context_(args.context) {}
    calculator_base(const calculator_base&) = delete;
    calculator_base& operator=(const calculator_base&) = delete;
    virtual ~calculator_base() = default;

    /// The arguments this step was made from (for steps made inside its tasks).
    calculator_base_args args() const { return {waiter_.pool(), log_, dsp_parameters_, context_}; }

    worker_threadpool* pool() const noexcept { return waiter_.pool(); }
    logger_handle& log() const noexcept { return *log_; }
    const profile_dsp_parameters& dsp_parameters() const noexcept { return *dsp_parameters_; }
    const measurement_context& context() const noexcept { return *context_; }

    /// Waits for every untyped task this step posted, then rethrows the first
    /// failure among them. A waiting pool worker runs queued tasks meanwhile.
    void wait_for_tasks() { waiter_.get_all(); }

protected:
    /// Posts a task that makes a fresh `Step` from this step's arguments,
    /// calls it with `args` and hands its result to `waiter`. Pass tables with
    /// std::cref / std::ref; they must outlive the wait.
    template <class Step, class R, class... Args>
    void chain_on(worker_threadpool_waiter<R>& waiter, Args... args) {
        waiter.add(pool()->chain_rt([base = this->args(), ... a = std::move(args)]() mutable -> R {
            Step step(base);
            R result = step(unwrap(a)...);
            step.wait_for_tasks();
            return result;
        }));
    }

    /// The same for a step that writes its result through an argument; the
    /// task is one of this step's untyped tasks.
    template <class Step, class... Args>
    void chain_helper(Args... args) {
        waiter_.add(pool()->chain([base = this->args(), ... a = std::move(args)]() mutable {
            Step step(base);
            step(unwrap(a)...);
            step.wait_for_tasks();
        }));
    }

    /// Posts a function object as one of this step's untyped tasks. When the
    /// post itself fails (no thread could be started, no memory), the tasks
    /// already posted are waited for before the failure leaves, since they
    /// write into tables of the caller that the unwinding is about to free.
    template <class F>
    void post_task(F&& f) {
        try {
            waiter_.add(pool()->emplace(std::forward<F>(f)));
        } catch (...) {
            waiter_.wait_all();
            throw;
        }
    }

private:
    template <class T>
    static T& unwrap(std::reference_wrapper<T> r) noexcept {
        return r.get();
    }
    template <class T>
    static T& unwrap(T& value) noexcept {
        return value;
    }

    worker_threadpool_waiter<void> waiter_;
    logger_handle* log_;
    const profile_dsp_parameters* dsp_parameters_;
    const measurement_context* context_;
};

}  // namespace vyk::calculations
