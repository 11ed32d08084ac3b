#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "device/commands/command_generator.h"
#include "procedures/connected_async_base.h"
#include "procedures/upload_proc.h"

namespace vyk {

class measurement_context;

/// What the upload and the removal share: both enter measurement mode, run
/// one generator of the profile with the network retry, and leave measurement
/// mode again, on every way out.
class upload_session_base : public connected_async_base<upload_proc, std::string> {
public:
    using progress_callback = std::function<void(std::size_t, std::size_t)>;

protected:
    upload_session_base(std::shared_ptr<connection_holder> holder, error_callback error,
                        std::function<void()> canceled, std::function<void()> completed,
                        progress_callback progress);

    /// The task: `make_commands` builds the generator first, before the device
    /// is touched, so that a family refusing the data refuses it (reported as
    /// err_t::refused with its reason, and the task ends) without measurement
    /// mode ever being entered. Then measurement mode is entered for
    /// `mode_context` (the project's measurement context, or null), the
    /// generator runs, and the engine calls `engine_progress` after each of
    /// its commands. `completed_text` is logged after the completed callback
    /// was posted. Unless `interruptible`, a cancel or pause waits for the
    /// generator's commands to end instead of cutting one of them short.
    /// `preparing`, when set, hears how far the entry into measurement mode
    /// has come, (done, total) in steps of the time it is expected to take
    /// (its fixed waits in milliseconds, each command as 100): entering can
    /// take seconds before the first command of the generator.
    void run_session(logger_handle& log, const measurement_context* mode_context,
                     const std::function<std::unique_ptr<command_generator>()>& make_commands,
                     progress_callback engine_progress, std::string_view completed_text, bool interruptible,
                     progress_callback preparing = nullptr);

    /// Reports that the data to send was refused, with `reason`, without
    /// waiting for an answer; the task then ends.
    void refuse(logger_handle& log, const std::string& reason);

    std::function<void()> completed_;
    progress_callback progress_;

private:
    void leave_again(logger_handle& log, const measurement_context* mode_context);
};

}  // namespace vyk
