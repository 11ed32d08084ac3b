#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "discovery/connection_holder.h"
#include "pals/common/logger.h"
#include "procedure_base/async_base.h"
#include "procedure_base/wait_for_user.h"
#include "runtime/type_erased_guard.h"

namespace vyk {

/// The base of every procedure that works on a connected device: it shares the
/// device's connection record, reports through the dispatcher the record names,
/// runs on one worker thread, and turns each error into a question to the user.
/// `P` is the procedure's interface (with its `err_t`); `Payload` are the
/// arguments the error callback takes after the code (none for most).
template <class P, class... Payload>
class connected_async_base : public async_base<P> {
public:
    using err_t = typename P::err_t;
    using error_callback = std::function<void(err_t, Payload...)>;

    void resume() override { this->token_.resume(); }

protected:
    /// `holder` must not be null.
    explicit connected_async_base(std::shared_ptr<connection_holder> holder)
        : async_base<P>(holder->dispatcher, 1), holder_(std::move(holder)) {}

    /// As async_base::start_async_task. While the task runs, the command engine
    /// holds the token's interruption hook, so that a cancel, pause or resume
    /// ends a device wait; however the task ends, the engine gets a hook that
    /// does nothing again, so it never keeps one of a finished task (the
    /// procedure may be destroyed right after). As the canceled and paused
    /// callbacks, the error callback is the one stored when the task started.
    bool start_async_task(std::function<void()> task) {
        return async_base<P>::start_async_task([this, task = std::move(task), error = error_] {
            task_error_ = error;
            holder_->engine.set_interruption_hook(this->token_.make_hook());
            const type_erased_guard detach([this] { holder_->engine.set_interruption_hook({}); });
            task();
        });
    }

    /// Posts the error callback and waits for the user's answer: returns after
    /// `resume` (retry, continue), raises progress_token::canceled after
    /// `cancel`.
    void report_error(err_t code, Payload... payload) {
        wait_for_user(this->token_, [&] { dispatch_async_impl(*this->dispatcher_, task_error_, code, payload...); });
    }

    /// After a step over the device failed: logs "Critical network error -
    /// couldn't <step>", reports `code` and, after the user's retry, reconnects;
    /// again until a reconnect succeeds. The caller then repeats its step where
    /// it has to.
    void recover_connection(logger_handle& log, std::string_view step, err_t code, const Payload&... payload) {
        do {
            this->token_.check();
            VYK_LOG_ERROR(log, "Critical network error - couldn't {}", step);
            report_error(code, payload...);
        } while (!holder_->engine.reconnect());
    }

    std::shared_ptr<connection_holder> holder_;
    error_callback error_;
    /// The running task's copy of `error_`, taken when it started: what the
    /// task posts (also an error that needs no answer). The worker never reads
    /// `error_` itself, which a start refused meanwhile may overwrite.
    error_callback task_error_;
};

/// The base of the procedures the user may also pause.
template <class P, class... Payload>
class async_pauseable_base : public connected_async_base<P, Payload...> {
public:
    void pause() override { this->token_.pause(); }

protected:
    explicit async_pauseable_base(std::shared_ptr<connection_holder> holder)
        : connected_async_base<P, Payload...>(std::move(holder)) {}
};

}  // namespace vyk
