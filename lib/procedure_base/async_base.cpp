#include "procedure_base/async_base.h"

#include <exception>
#include <utility>

namespace vyk::detail {
namespace {
constinit logger_handle async_base_log{"VYKLIB"};

void post_canceled(progress_token& token, dispatcher_t& dispatcher, const std::function<void()>& canceled_callback) {
    token.reset();
    dispatch_async_impl(dispatcher, canceled_callback);
}
}  // namespace

void run_task(progress_token& token, dispatcher_t& dispatcher, const std::function<void()>& task,
              const std::function<void()>& canceled_callback, const std::function<void()>& paused_callback,
              std::function<void()>& completion) {
    // What an earlier task left before it ended otherwise is not this one's.
    completion = nullptr;
    try {
        task();
        // Posted only now: the completion may start the next task at once,
        // which the token refuses until it is idle.
        const std::function<void()> done = std::exchange(completion, nullptr);
        token.reset();
        if (done) {
            dispatch_async_impl(dispatcher, done);
        }
    } catch (const progress_token::canceled&) {
        post_canceled(token, dispatcher, canceled_callback);
    } catch (const progress_token::paused&) {
        token.reset();
        dispatch_async_impl(dispatcher, paused_callback ? paused_callback : canceled_callback);
    } catch (const std::exception& e) {
        // A failure the procedure did not expect (a device reply of an
        // unexpected type, say): the task is over, and the screen must leave
        // its busy state as after a cancel.
        VYK_LOG_ERROR(async_base_log, "task ended by an unexpected exception: {}", e.what());
        post_canceled(token, dispatcher, canceled_callback);
    } catch (...) {
        VYK_LOG_ERROR(async_base_log, "task ended by an unexpected exception of unknown type");
        post_canceled(token, dispatcher, canceled_callback);
    }
}

void end_task(progress_token& token, basic_threadpool& pool, logger_handle& log, std::string_view class_name) {
    if (token.cancel()) {
        VYK_LOG_ERROR(log, "May crash! managed to cancel a task that should have already canceled");
    }
    pool.wait_idle();
    VYK_LOG_INFO(log, "~{}()", class_name);
}

}  // namespace vyk::detail
