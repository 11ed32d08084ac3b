#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "procedures/connected_async_base.h"
#include "procedures/firmware_update_proc.h"

namespace vyk {

/// Whether the name of an update file carries the build number its header
/// holds: it must end with " v", two decimal numbers each followed by ".",
/// `build` and ".upd" (" v1.2.345.upd" for build 345). The numbers are written
/// as the device writes its version, without leading zeros and within 32 bits,
/// since the name is compared with the version the device reports after the
/// update.
bool firmware_file_name_carries_build(std::string_view path, std::uint32_t build);

/// How long a rebooting device is waited for: `attempts` tries, each after
/// `ticks` sleeps of `tick`; a cancel ends a sleep at once.
struct firmware_reboot_wait {
    int attempts = 30;
    int ticks = 20;
    std::chrono::milliseconds tick{1000};
};

class firmware_update_proc_impl final : public connected_async_base<firmware_update_proc> {
public:
    /// `holder` must not be null.
    firmware_update_proc_impl(std::shared_ptr<connection_holder> holder, std::string update_file_path,
                              std::function<void(err_t)> error, std::function<void()> canceled,
                              std::function<void(version_t)> completed, std::function<void(double)> progress,
                              firmware_reboot_wait wait = {});
    ~firmware_update_proc_impl() override;

    void start() override;

private:
    void update_task();
    /// The step the engine calls after each command of the upload.
    void upload_progress(std::size_t done, std::size_t total);
    void post_progress(double percent);
    /// False when the device did not come back within the wait.
    bool wait_for_reboot();
    /// Sleeps until `until`, or less when the task is canceled (then raises).
    void sleep_until(std::chrono::steady_clock::time_point until);

    std::function<void(version_t)> completed_;
    std::function<void(double)> progress_;
    std::string path_;
    firmware_reboot_wait wait_;
    /// The last per-mille value posted during the upload (worker only).
    int last_permille_ = 0;
    /// Wakes a sleep of the reboot wait when the task is canceled.
    std::mutex sleep_mutex_;
    std::condition_variable sleep_cv_;
    bool woken_ = false;
};

}  // namespace vyk
