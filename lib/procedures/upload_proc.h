#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "procedure_base/async_proc.h"

namespace vyk {

struct connection_holder;
struct file;

/// Writes to the connected device inside the measurement-mode bracket: the
/// open project's calculated correction (`make_upload_proc`), or the removal
/// of the stored one (`make_erase_vyk_proc`).
class upload_proc : public async_resumable {
public:
    enum class err_t : std::int32_t {
        /// Entering measurement mode or the commands themselves failed even
        /// after the engine's own reconnect and retry; the worker waits for
        /// the user's retry or cancel.
        network = 0,
        /// The device family refused the data to send (a correction the
        /// device cannot hold, say); the reason comes with the code. Nothing
        /// was sent to the device and the task has ended: no answer is
        /// awaited.
        refused = 1,
    };

    /// Starts the task; nothing while one exists.
    virtual void start() = 0;
};

/// `name`: what the device stores as the correction's name. `project` is read
/// on the worker and must outlive the procedure, unchanged while a task runs.
/// `progress` (done, total) runs on the worker after each upload command;
/// `preparing` (done, total), when set, also on the worker while the device
/// enters measurement mode before the upload, which can take seconds (see
/// upload_session_base::run_session); the other callbacks are posted to the
/// dispatcher. The error callback receives the code and a reason (empty for
/// `network`).
std::unique_ptr<upload_proc> make_upload_proc(std::shared_ptr<connection_holder> holder, std::string name,
                                              const file* project, std::function<void(upload_proc::err_t, std::string)> error,
                                              std::function<void()> canceled, std::function<void()> completed,
                                              std::function<void(std::size_t, std::size_t)> progress,
                                              std::function<void(std::size_t, std::size_t)> preparing = nullptr);

/// As make_upload_proc, with the profile's removal commands instead of an
/// upload. A cancel does not stop the removal commands midway: it ends the
/// task once they have run, without the completed callback.
std::unique_ptr<upload_proc> make_erase_vyk_proc(std::shared_ptr<connection_holder> holder,
                                                 std::function<void(upload_proc::err_t, std::string)> error,
                                                 std::function<void()> canceled, std::function<void()> completed,
                                                 std::function<void(std::size_t, std::size_t)> progress);

}  // namespace vyk
