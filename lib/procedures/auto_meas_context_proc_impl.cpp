#include "procedures/auto_meas_context_proc_impl.h"

#include <utility>

#include "pals/common/logger.h"
#include "runtime/type_erased_guard.h"

namespace vyk {
namespace {

constinit logger_handle auto_meas_context_proc_impl_log{"UPLOAD"};

}  // namespace

auto_meas_context_proc_impl::auto_meas_context_proc_impl(std::shared_ptr<connection_holder> holder,
                                                         error_callback error, std::function<void()> canceled,
                                                         result_callback result)
    : connected_async_base(std::move(holder)), result_(std::move(result)) {
    error_ = std::move(error);
    canceled_callback_ = std::move(canceled);
}

auto_meas_context_proc_impl::~auto_meas_context_proc_impl() { end_task(auto_meas_context_proc_impl_log, "auto_meas_context_proc_impl"); }

void auto_meas_context_proc_impl::start() {
    start_async_task([this] { query_task(); });
}

void auto_meas_context_proc_impl::query_task() {
    auto& engine = holder_->engine;
    // The query installs no session commands of its own, but a procedure
    // before it may have left some behind: whatever is installed is run and
    // dropped on every way out, so the device is not left in a mode nobody
    // will end.
    const type_erased_guard leave([&engine] {
        try {
            engine.run_stop_commands();
        } catch (...) {
            VYK_LOG_ERROR(auto_meas_context_proc_impl_log, "could not run the stop commands");
        }
    });
    token_.check();
    auto [commands, context] = holder_->profile->pre_measurement_commands();
    while (!engine.execute_with_retry(commands)) {
        // The generator runs again from its first command and fills the same
        // context again.
        recover_connection(auto_meas_context_proc_impl_log, "query measurement context", err_t::network);
    }
    token_.finish();
    engine.set_interruption_hook({});
    // The context is move-only, the posted call must be copyable: it travels
    // in a shared box that the call empties.
    auto delivery = std::make_shared<std::pair<std::unique_ptr<measurement_context>, std::string>>(
        std::move(context), std::string(holder_->profile->model_code()));
    dispatcher_->async_impl([result = result_, delivery] {
        if (result) {
            result(std::move(delivery->first), std::move(delivery->second));
        }
    });
    VYK_LOG_INFO(auto_meas_context_proc_impl_log, "Measurmeent context query complete");
}

}  // namespace vyk
