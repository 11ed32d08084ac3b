/*
 * Runs a firmware update on the worker task. It reads the device's version, installs the manager's
 * set-up as the engine's session commands, gets the update command stream and the file's build
 * from the manager, and checks that build against the file name. It then uploads while posting
 * progress, waits for the device to reboot, and accepts the update only when the reported version
 * matches the file name. Each failure reports to the user and ends the task. Guards run the
 * engine's stop commands on every way out, and the reboot wait sleeps on a condition variable that
 * a cancel wakes.
 */
#include "procedures/firmware_update_proc_impl.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "pals/common/logger.h"
#include "runtime/type_erased_guard.h"

namespace vyk {
namespace {

constinit logger_handle firmware_update_proc_impl_log{"FIRMWARE_UPDATE"};

constexpr std::string_view firmware_version = "firmware_version";

bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

// Removes a number written as a version component from the end of `text`:
// digits without a leading zero (0 itself excepted) that fit in 32 bits.
bool drop_trailing_number(std::string_view& text) {
    // Walks back over the trailing digits: for "x v1.23" the digits are "23" and `first` ends up
    // on the "2".
    std::size_t first = text.size();
    while (first > 0 && is_digit(text[first - 1])) --first;
    const std::string_view digits = text.substr(first);
    // Ten digits is the length of the largest 32-bit value, so a longer run cannot fit. "07" is
    // refused as a leading zero, while "0" alone is accepted.
    if (digits.empty() || digits.size() > 10 || (digits.size() > 1 && digits.front() == '0')) return false;
    std::uint64_t value = 0;
    // At most ten digits stay below 10^10, which a 64-bit value holds without overflow.
    for (const char c : digits) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > std::numeric_limits<std::uint32_t>::max()) return false;
    text.remove_suffix(digits.size());
    return true;
}

bool drop_suffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(suffix.size());
    return true;
}

const version_t* as_version(const property_value* value) {
    // Null both for a missing property and for a value holding another alternative.
    return value == nullptr ? nullptr : std::get_if<version_t>(value);
}

}  // namespace

bool firmware_file_name_carries_build(std::string_view path, std::uint32_t build) {
    std::string_view rest = path;
    // Example for "Fw v1.2.345.upd" with build 345: "345.upd" and "." are dropped to give "Fw
    // v1.2", then 2 and "." are dropped to give "Fw v1", then 1 is dropped, leaving "Fw v", which
    // ends with " v".
    return drop_suffix(rest, fmt::format("{}.upd", build)) && drop_suffix(rest, ".") && drop_trailing_number(rest) &&
           drop_suffix(rest, ".") && drop_trailing_number(rest) && rest.ends_with(" v");
}

firmware_update_proc_impl::firmware_update_proc_impl(std::shared_ptr<connection_holder> holder,
                                                     std::string update_file_path, std::function<void(err_t)> error,
                                                     std::function<void()> canceled,
                                                     std::function<void(version_t)> completed,
                                                     std::function<void(double)> progress, firmware_reboot_wait wait)
    : connected_async_base(std::move(holder)),
      completed_(std::move(completed)),
      progress_(std::move(progress)),
      path_(std::move(update_file_path)),
      wait_(wait) {
    error_ = std::move(error);
    canceled_callback_ = std::move(canceled);
}

firmware_update_proc_impl::~firmware_update_proc_impl() { end_task(firmware_update_proc_impl_log, "firmware_update_proc_impl"); }

void firmware_update_proc_impl::start() {
    start_async_task([this] { update_task(); });
}

void firmware_update_proc_impl::post_progress(double percent) {
    if (progress_) dispatch_async_impl(*dispatcher_, progress_, percent);
}

void firmware_update_proc_impl::upload_progress(std::size_t done, std::size_t total) {
    // Raising here, inside the engine's per-command step, is what lets a cancel cut the upload
    // short.
    token_.check();
    const double share = total == 0 ? 0.0 : static_cast<double>(done) * 1000.0 / static_cast<double>(total);
    // Example: done 1 of total 3 gives 333.3, truncated to 333, so 33.3 % is posted. The clamp to
    // 1..999 keeps 0 and 100 for before and after the upload, and a total of 0 is shown as 0.1.
    const int permille = static_cast<int>(std::clamp(std::trunc(share), 1.0, 999.0));
    // Posting only on a change sends at most 999 upload updates, however many commands the stream
    // has.
    if (permille != last_permille_) {
        last_permille_ = permille;
        post_progress(permille * 0.1);
    }
}

void firmware_update_proc_impl::update_task() {
    auto& engine = holder_->engine;
    auto& properties = holder_->properties;
    const target_profile& profile = *holder_->profile;
    // A task canceled before it began leaves before the device is touched.
    token_.check();

    // Whatever ends the task leaves the device as the installed stop commands
    // say: before the upload those of the set-up, afterwards none.
    const auto end_session = [&engine] {
        try {
            engine.run_stop_commands();
        } catch (const std::exception& e) {
            VYK_LOG_ERROR(firmware_update_proc_impl_log, "stop commands failed: {}", e.what());
        } catch (...) {
            VYK_LOG_ERROR(firmware_update_proc_impl_log, "stop commands interrupted");
        }
    };
    // Declared before the first early return, so that exits before the set-up also run the stop
    // commands. Exits after the set-up run `end_session` twice: first from `end_before_context`,
    // then from here.
    const type_erased_guard stop_at_end(end_session);

    const auto& manager = profile.get_firmware_manager();
    if (!manager) {
        VYK_LOG_ERROR(firmware_update_proc_impl_log, "Product does not support firmware updates");
        report_error(err_t::not_possible);
        return;
    }

    // The first member of the result is false when the version could not be read from the device.
    if (!properties.refresh(engine, profile, firmware_version).first) {
        VYK_LOG_ERROR(firmware_update_proc_impl_log, "Failed to read the device's firmware version");
        report_error(err_t::not_possible);
        return;
    }
    // A value of another kind would make every comparison below meaningless.
    const property_value* current = properties.value_of(firmware_version);
    if (as_version(current) == nullptr) {
        VYK_LOG_ERROR(firmware_update_proc_impl_log, "The device's firmware version is not a version");
        report_error(err_t::not_possible);
        return;
    }
    // A copy, so the version handed to the manager does not depend on `properties`, which the
    // refresh after the reboot updates.
    const property_value device_version = *current;

    token_.check();
    // Starting from 0 guarantees that the first upload step, clamped to at least 1, is posted.
    last_permille_ = 0;
    post_progress(0.0);

    [[maybe_unused]] auto [setup_start, setup_stop, context] = manager->update_setup();
    // The set-up's commands write into its context: the session has to end
    // while the context still exists, on every way out.
    const type_erased_guard end_before_context(end_session);
    // The engine keeps the set-up as its start commands and runs them after
    // every reconnect, so a retry is a reconnect.
    bool prepared = engine.set_session_commands(std::move(setup_start), std::move(setup_stop));
    // `report_error` returns only after the user's resume and raises on cancel; the reconnect then
    // runs the set-up again.
    while (!prepared) {
        VYK_LOG_ERROR(firmware_update_proc_impl_log, "Critical network error - couldn't run the firmware update set-up commands");
        report_error(err_t::connection_lost);
        prepared = engine.reconnect();
    }

    std::unique_ptr<command_generator> update;
    // Filled in by the manager from the update file; it stays 0 if the call throws.
    std::uint32_t build = 0;
    try {
        update = manager->resume_update_commands_in_context(path_, device_version, build, context.get());
        // A family whose devices take no update file hands out no stream;
        // "uploading" nothing would end in a version mismatch after a pointless
        // reboot wait.
        if (!update) throw std::runtime_error("the product takes no firmware update file");
    } catch (const std::exception& e) {
        VYK_LOG_ERROR(firmware_update_proc_impl_log, "Failed to get the firmware update firmware commands ({})", e.what());
        report_error(err_t::not_possible);
        return;
    }

    // Checked before anything is uploaded, so a mismatched name leaves the device's firmware as it
    // was.
    if (!firmware_file_name_carries_build(path_, build)) {
        VYK_LOG_ERROR(firmware_update_proc_impl_log, "The firmware update filename version does not match the embeded build version");
        report_error(err_t::not_possible);
        return;
    }

    // The engine calls `upload_progress` after each command of the upload.
    const auto upload_settings = engine.override_settings(connection_helper::settings{
        [this](std::size_t done, std::size_t total) { upload_progress(done, total); }, true, true});
    if (!engine.execute_with_retry(update)) {
        VYK_LOG_ERROR(firmware_update_proc_impl_log, "Failed to update device firmware (upload failed)");
        report_error(err_t::failed);
        return;
    }
    // Sent only after the whole stream succeeded, since the upload steps stop at 99.9.
    post_progress(100.0);
    // The device restarts into the new firmware: the set-up's stop commands
    // belong to the old one and are dropped without running.
    engine.set_session_commands(nullptr, nullptr);

    // False after every attempt failed; a cancel during the wait raises instead.
    if (!wait_for_reboot()) {
        VYK_LOG_ERROR(firmware_update_proc_impl_log, "Failed to update device firmware (couldn't find device after reboot)");
        report_error(err_t::failed);
        return;
    }
    if (!properties.refresh(engine, profile, firmware_version).first) {
        report_error(err_t::failed);
        return;
    }
    const version_t* now = as_version(properties.value_of(firmware_version));
    if (now == nullptr) {
        VYK_LOG_ERROR(firmware_update_proc_impl_log, "Failed to update device firmware (the device reports no version)");
        report_error(err_t::failed);
        return;
    }
    const version_t installed = *now;
    // Example: a device reporting 1.2.345 gives the tail " v1.2.345.upd". The path must end with
    // it and the reported build must equal the file's, so a device still running the old version
    // fails.
    const std::string expected_tail = fmt::format(" v{}.{}.{}.upd", installed.major, installed.minor, installed.build);
    if (!path_.ends_with(expected_tail) || installed.build != build) {
        VYK_LOG_ERROR(firmware_update_proc_impl_log, "Failed to update device firmware (device refused update file)");
        report_error(err_t::failed);
        return;
    }

    // A cancel that arrived during the final version query still wins over completion.
    token_.check();
    engine.run_stop_commands();
    token_.finish();
    engine.set_interruption_hook({});
    // Logged before the report, so that whoever hears of the update finds it in the log.
    VYK_LOG_INFO(firmware_update_proc_impl_log, "Firmware update completed");
    // Posted last, after the interruption hook was handed back, so nothing of this task remains in
    // the engine when the caller hears of the result.
    if (completed_) dispatch_async_impl(*dispatcher_, completed_, installed);
}

bool firmware_update_proc_impl::wait_for_reboot() {
    auto& engine = holder_->engine;
    // With the defaults, each of the 30 attempts sleeps 20 times 1 s and then tries to reconnect:
    // about ten minutes of sleep in all.
    for (int attempt = 0; attempt < wait_.attempts; ++attempt) {
        for (int tick = 0; tick < wait_.ticks; ++tick) {
            token_.check();
            const auto now = std::chrono::steady_clock::now();
            const auto room = std::chrono::steady_clock::time_point::max() - now;
            // `now + tick` would overflow when `tick` exceeds what is left of the time_point
            // range, so the sleep is capped at the latest representable point.
            sleep_until(wait_.tick >= room ? std::chrono::steady_clock::time_point::max() : now + wait_.tick);
        }
        // A device that does not answer yet moves on to the next attempt and its full sleep.
        if (!engine.reconnect()) continue;
        const auto quiet = engine.override_settings(connection_helper::settings{nullptr, false, false});
        // Two queries per attempt, so one lost answer right after the reconnect does not cost a
        // whole attempt.
        for (int query = 0; query < 2; ++query) {
            if (holder_->properties.query(engine, *holder_->profile, firmware_version) != nullptr) return true;
        }
    }
    return false;
}

void firmware_update_proc_impl::sleep_until(std::chrono::steady_clock::time_point until) {
    {
        std::lock_guard lock(sleep_mutex_);
        // Cleared before the hook is installed, so a wake from an earlier sleep does not end this
        // one at once.
        woken_ = false;
    }
    // The hook runs under the token's lock: it only raises the flag.
    token_.set_interrupt([this] {
        {
            std::lock_guard lock(sleep_mutex_);
            woken_ = true;
        }
        sleep_cv_.notify_all();
    });
    {
        std::unique_lock lock(sleep_mutex_);
        // The predicate ignores spurious wake-ups: the wait ends only at `until` or once the hook
        // has set `woken_`.
        sleep_cv_.wait_until(lock, until, [this] { return woken_; });
    }
    token_.end_blocking();
}

std::unique_ptr<firmware_update_proc> make_firmware_update_proc(
    std::shared_ptr<connection_holder> holder, std::string update_file_path,
    std::function<void(firmware_update_proc::err_t)> error, std::function<void()> canceled,
    std::function<void(version_t)> completed, std::function<void(double)> progress) {
    // Uses the default reboot wait.
    return std::make_unique<firmware_update_proc_impl>(std::move(holder), std::move(update_file_path),
                                                       std::move(error), std::move(canceled), std::move(completed),
                                                       std::move(progress));
}

}  // namespace vyk
