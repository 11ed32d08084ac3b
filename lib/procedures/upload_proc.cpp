/*
 * Implements the upload task behind make_upload_proc. On the worker it checks that the project
 * carries a measurement context, then hands run_session a generator built from the project's
 * levels, distances, filters and speaker mapping, plus a progress relay that checks the token
 * before forwarding. The factory only forwards its arguments, and nothing runs until start.
 */
#include <memory>
#include <string>
#include <utility>

#include "device/upload_request.h"
#include "file_management/project_record.h"
#include "pals/common/logger.h"
#include "procedures/upload_proc.h"
#include "procedures/upload_session.h"

namespace vyk {
namespace {

constinit logger_handle upload_proc_log{"UPLOAD"};

/// Sends the open project's calculated correction in the device family's format.
class upload_proc_impl final : public upload_session_base {
public:
    upload_proc_impl(std::shared_ptr<connection_holder> holder, std::string name, const file* project,
                     error_callback error, std::function<void()> canceled, std::function<void()> completed,
                     progress_callback progress, progress_callback preparing)
        : upload_session_base(std::move(holder), std::move(error), std::move(canceled), std::move(completed),
                              std::move(progress)),
          name_(std::move(name)),
          project_(project),
          preparing_(std::move(preparing)) {}
    ~upload_proc_impl() override { end_task(upload_proc_log, "upload_proc_impl"); }

    void start() override {
        start_async_task([this] { upload_task(); });
    }

private:
    void upload_task() {
        // Nothing to upload from: refused before the device is touched.
        if (project_ == nullptr || project_->measurement_metadata.context == nullptr) {
            // The error callback gets err_t::refused with this reason and no answer is awaited;
            // the completed callback is never posted.
            refuse(upload_proc_log, "the project has no measurement configuration to upload");
            return;
        }
        // Passing true as interruptible keeps the engine's interruption hook active, so a cancel
        // or pause may cut an upload command short.
        run_session(
            upload_proc_log, project_->measurement_metadata.context.get(), [this] { return upload_commands(); },
            // A cancel takes effect between two upload commands.
            [this](std::size_t done, std::size_t total) {
                token_.check();
                // An empty progress callback is skipped, but the token check above still runs for
                // every command.
                if (progress_) {
                    progress_(done, total);
                }
            },
            "Upload completed", true, preparing_);
    }

    // Called by run_session before measurement mode is entered: an exception thrown by the profile
    // becomes err_t::refused with its message.
    std::unique_ptr<command_generator> upload_commands() const {
        const file& p = *project_;
        const upload_request request{name_,
                                     p.levels,
                                     static_cast<int>(p.distance_units),
                                     p.speaker_distances,
                                     p.phase_filters,
                                     p.target_customizations_map,
                                     p.filter_sets,
                                     p.speaker_mapping.profile_enables,
                                     p.speaker_mapping.profile_names};
        // The context dereference relies on the null check in upload_task.
        return holder_->profile->upload_commands(*p.measurement_metadata.context, request);
    }

    std::string name_;
    // Not owned: the caller keeps the project alive and unchanged while a task runs.
    const file* project_;
    // May be empty, in which case run_session sets up no preparation meter.
    progress_callback preparing_;
};

}  // namespace

std::unique_ptr<upload_proc> make_upload_proc(std::shared_ptr<connection_holder> holder, std::string name,
                                              const file* project, std::function<void(upload_proc::err_t, std::string)> error,
                                              std::function<void()> canceled, std::function<void()> completed,
                                              std::function<void(std::size_t, std::size_t)> progress,
                                              std::function<void(std::size_t, std::size_t)> preparing) {
    return std::make_unique<upload_proc_impl>(std::move(holder), std::move(name), project, std::move(error),
                                              std::move(canceled), std::move(completed), std::move(progress),
                                              std::move(preparing));
}

}  // namespace vyk
