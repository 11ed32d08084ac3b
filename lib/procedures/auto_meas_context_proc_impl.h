#pragma once

#include <functional>
#include <memory>
#include <string>

#include "device/measurement_context.h"
#include "procedures/auto_meas_context_proc.h"
#include "procedures/connected_async_base.h"

namespace vyk {

class auto_meas_context_proc_impl final : public connected_async_base<auto_meas_context_proc> {
public:
    /// Receives the filled context (owned by the receiver from then on) and
    /// the model code of the device's profile; posted to the dispatcher.
    using result_callback = std::function<void(std::unique_ptr<measurement_context>, std::string)>;

    auto_meas_context_proc_impl(std::shared_ptr<connection_holder> holder, error_callback error,
                                std::function<void()> canceled, result_callback result);
    ~auto_meas_context_proc_impl() override;

    void start() override;

private:
    void query_task();

    result_callback result_;
};

}  // namespace vyk
