#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/version.h"
#include "procedure_base/async_proc.h"

namespace vyk {

struct connection_holder;

/// The firmware update tool: installs a ".upd" file the user chose into the
/// connected device, reporting progress, then waits for the device to reboot
/// and accepts the update only when the device reports the file's version.
class firmware_update_proc : public async_resumable {
public:
    enum class err_t : std::int32_t {
        /// The device was lost while it was prepared for the update; resume
        /// prepares it again.
        connection_lost = 0,
        /// Nothing was uploaded: the device or the file does not allow the
        /// update. Only a cancel ends the wait.
        not_possible = 1,
        /// The upload or the device's restart with the new firmware failed.
        /// Only a cancel ends the wait.
        failed = 2,
    };

    /// Runs the update; nothing while a task runs.
    virtual void start() = 0;
};

/// `holder` must not be null. The completed callback receives the device's new
/// version; the progress callback receives percent: 0, then 0.1 to 99.9 in
/// steps of 0.1 during the upload, then 100. Every callback is posted through
/// the holder's dispatcher.
std::unique_ptr<firmware_update_proc> make_firmware_update_proc(
    std::shared_ptr<connection_holder> holder, std::string update_file_path,
    std::function<void(firmware_update_proc::err_t)> error, std::function<void()> canceled,
    std::function<void(version_t)> completed, std::function<void(double)> progress);

}  // namespace vyk
