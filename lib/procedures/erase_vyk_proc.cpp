#include <memory>
#include <string>
#include <utility>

#include "pals/common/logger.h"
#include "procedures/upload_proc.h"
#include "procedures/upload_session.h"

namespace vyk {
namespace {

constinit logger_handle erase_vyk_proc_log{"ERASE_VYK"};

/// Removes the correction stored on the device.
class erase_vyk_proc_impl final : public upload_session_base {
public:
    erase_vyk_proc_impl(std::shared_ptr<connection_holder> holder, error_callback error,
                        std::function<void()> canceled, std::function<void()> completed, progress_callback progress)
        : upload_session_base(std::move(holder), std::move(error), std::move(canceled), std::move(completed),
                              std::move(progress)) {}
    ~erase_vyk_proc_impl() override { end_task(erase_vyk_proc_log, "erase_vyk_proc_impl"); }

    void start() override {
        // The engine reports progress straight to the caller: no check point
        // between two removal commands, and no cancel cuts one short, so a
        // removal once begun runs to its end and a cancel is taken at the
        // success step.
        start_async_task([this] {
            run_session(
                erase_vyk_proc_log, nullptr, [this] { return holder_->profile->erase_commands(); }, progress_, "VYK erase completed",
                false);
        });
    }
};

}  // namespace

std::unique_ptr<upload_proc> make_erase_vyk_proc(std::shared_ptr<connection_holder> holder,
                                                 std::function<void(upload_proc::err_t, std::string)> error,
                                                 std::function<void()> canceled, std::function<void()> completed,
                                                 std::function<void(std::size_t, std::size_t)> progress) {
    return std::make_unique<erase_vyk_proc_impl>(std::move(holder), std::move(error), std::move(canceled),
                                                 std::move(completed), std::move(progress));
}

}  // namespace vyk
