#include "procedures/upload_session.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "pals/common/logger.h"
#include "runtime/type_erased_guard.h"

namespace vyk {

upload_session_base::upload_session_base(std::shared_ptr<connection_holder> holder, error_callback error,
                                         std::function<void()> canceled, std::function<void()> completed,
                                         progress_callback progress)
    : connected_async_base(std::move(holder)), completed_(std::move(completed)), progress_(std::move(progress)) {
    error_ = std::move(error);
    canceled_callback_ = std::move(canceled);
}

void upload_session_base::run_session(logger_handle& log, const measurement_context* mode_context,
                                      const std::function<std::unique_ptr<command_generator>()>& make_commands,
                                      progress_callback engine_progress, std::string_view completed_text,
                                      bool interruptible) {
    auto& engine = holder_->engine;
    const target_profile& profile = *holder_->profile;
    token_.check();
    std::unique_ptr<command_generator> commands;
    try {
        commands = make_commands();
    } catch (const progress_token::canceled&) {
        throw;
    } catch (const progress_token::paused&) {
        throw;
    } catch (const std::exception& e) {
        refuse(log, e.what());
        return;
    } catch (...) {
        refuse(log, "unknown reason");
        return;
    }
    bool left = false;
    // Declared first, so that it runs after the engine's settings are back.
    const type_erased_guard leave_early([&] {
        if (left) {
            return;
        }
        try {
            engine.run_stop_commands();
        } catch (...) {
            VYK_LOG_ERROR(log, "could not leave measurement mode");
        }
    });
    token_.check();
    while (!engine.set_session_commands(profile.measurement_mode_commands(true, false, mode_context),
                                        profile.measurement_mode_commands(false, false, mode_context))) {
        recover_connection(log, "prepare for upload", err_t::network, std::string());
    }
    VYK_LOG_INFO(log, "Upload start");
    token_.check();
    const auto restore = engine.override_settings({std::move(engine_progress), true, true});
    std::optional<type_erased_guard> whole;
    if (!interruptible) whole.emplace(engine.suspend_interruption());
    while (!engine.execute_with_retry(commands)) {
        // After the user's retry the generator runs again from its first
        // command, and the progress starts again with it.
        recover_connection(log, "send upload commands to target", err_t::network, std::string());
    }
    whole.reset();
    token_.check();
    const bool left_cleanly = engine.run_stop_commands();
    left = true;
    try {
        token_.finish();
    } catch (...) {
        // A cancel that came while the leave failed ends the task, but the
        // device must not stay in measurement mode.
        if (!left_cleanly) {
            leave_again(log, mode_context);
        }
        throw;
    }
    engine.set_interruption_hook({});
    if (!left_cleanly) {
        leave_again(log, mode_context);
    }
    dispatch_async_impl(*dispatcher_, completed_);
    VYK_LOG_INFO(log, "{}", completed_text);
}

void upload_session_base::refuse(logger_handle& log, const std::string& reason) {
    VYK_LOG_ERROR(log, "The data to send was refused: {}", reason);
    dispatch_async_impl(*dispatcher_, task_error_, err_t::refused, reason);
}

// The generator has done its work on the device (an upload has marked its
// correction valid), so the task still succeeds; but a device left in
// measurement mode does not play the correction. The engine dropped the
// leaving commands with the failed run: new ones are asked for and sent once
// more, before the completed callback lets the user interface use the engine
// again.
void upload_session_base::leave_again(logger_handle& log, const measurement_context* mode_context) {
    VYK_LOG_ERROR(log, "Couldn't leave measurement mode; sending the leaving commands once more");
    auto& engine = holder_->engine;
    try {
        const auto restore = engine.override_settings({nullptr, true, true});
        const auto leaving = holder_->profile->measurement_mode_commands(false, false, mode_context);
        if (!engine.execute_with_retry(leaving)) {
            VYK_LOG_ERROR(log, "Couldn't leave measurement mode");
        }
    } catch (const std::exception& e) {
        VYK_LOG_ERROR(log, "Couldn't leave measurement mode: {}", e.what());
    } catch (...) {
        VYK_LOG_ERROR(log, "Couldn't leave measurement mode");
    }
}

}  // namespace vyk
