// The firmware check of a connection attempt: a device's own update, the
// update from the program's firmware folder and the host minimum version.
#include <cmath>
#include <exception>
#include <string>
#include <string_view>

#include "discovery/connection_target.h"
#include "discovery/user_answer.h"
#include "pals/common/logger.h"
#include "procedure_base/handover.h"

namespace vyk::discovery_detail {
namespace {

constinit logger_handle firmware_check_log{"DISCOVERY"};

// The property key read before and after each update; its cached value is what versions are
// compared against.
constexpr std::string_view firmware_version = "firmware_version";
// restart_wait makes at most restart_tries rounds of one sleep of seconds_per_try followed by a
// reconnect and a version read. That comes to 30 × 20 = 600 seconds of sleeping, plus reconnect
// time, before a device that never returns is given up.
constexpr int restart_tries = 30;
constexpr int seconds_per_try = 20;
/// Runs of the before-update commands after which the update is given up.
constexpr int session_command_installs = 3;

using firmware_prompt_result_t = discovery_and_query_proc::firmware_prompt_result_t;

// A synchronous callback that a cancel of the attempt can abort.
template <class... Params, class... Args>
void hand_over(connection_target& target, const std::function<void(Params...)>& callback, const Args&... args) {
    // A missing optional callback is skipped here, so callers need not test each one.
    if (callback) {
        vyk::dispatch_sync(*target.dispatcher, *target.token, callback, args...);
    }
}

// Values sent by this file: 0 before an install, 1 to 99 during it, 100 after the upload, and 101
// only after the new version was checked.
void report_progress(connection_target& target, unsigned value) { hand_over(target, target.callbacks.progress, value); }

// Engine settings for an install: each step done reports its share of the
// whole as 1 to 99, never the same value twice in a row; a cancel ends the
// install from inside.
connection_helper::settings forwarding_settings(connection_target& target, bool retry) {
    // The last value lives in a shared_ptr so every copy of the lambda updates one counter. It
    // starts at 0, so the first step always reports.
    auto last = std::make_shared<unsigned>(0);
    // The trailing fields are the retry flag (false for the self update, true for the file update)
    // and reconnect enabled. This is the same field order refresh uses for its no-retry,
    // no-reconnect settings.
    return {[&target, last](std::size_t done, std::size_t total) {
                // Checking the token on every step lets a cancel throw out of the engine's install
                // loop.
                target.token->check();
                // For example, 3 of 7 done gives 42.857, truncated to 42. With 0 done the result
                // is 0, raised to 1; with all done it is 100, lowered to 99. That leaves 100 for
                // after success, and a total of 0 never divides.
                const double share = total == 0 ? 0.0 : static_cast<double>(done) * 100.0 / static_cast<double>(total);
                unsigned value = static_cast<unsigned>(std::trunc(share));
                value = value < 1 ? 1 : (value > 99 ? 99 : value);
                // Many small steps landing on the same percent send nothing.
                if (value != *last) {
                    *last = value;
                    report_progress(target, value);
                }
            },
            retry, true};
}

// A missing value becomes empty text, so a version comparison fails instead of dereferencing null.
std::string version_text(const property_value* value) {
    return value == nullptr ? std::string() : property_value_to_string(*value);
}

// Waits for the device to come back after an update: a reconnect and a read of
// its version. False after the error was reported.
bool restart_wait(connection_target& target, connection_helper& engine, property_container& properties) {
    // Clears the session commands, which the engine would otherwise rerun after each reconnect to
    // the restarted device.
    engine.set_session_commands(nullptr, nullptr);
    for (int attempt = 0; attempt < restart_tries; ++attempt) {
        sleep_checked(target, seconds_per_try);
        // Each round needs all three to pass: the link back, a successful refresh of
        // firmware_version, and a cached value under it. The refresh itself already tries twice.
        if (engine.reconnect() && properties.refresh(engine, *target.profile, firmware_version).first &&
            properties.value_of(firmware_version) != nullptr) {
            return true;
        }
    }
    VYK_LOG_ERROR(firmware_check_log, "Failed to update device firmware (couldn't find device after reboot)");
    // The error is reported here, so callers only return false.
    report_error(target, err_t::unable_to_update);
    return false;
}

bool run_with_retry(connection_helper& engine, std::unique_ptr<command_generator> generator) {
    return engine.execute_with_retry(generator);
}

// connected means the check passed with nothing more to run. file_update goes on to the folder
// update and the host check. failed means the error was already reported.
enum class self_update_outcome { connected, file_update, failed };

self_update_outcome self_update(connection_target& target, connection_helper& engine, property_container& properties,
                                self_update_firmware_manager& manager) {
    target.token->check();
    // A failed support query counts as an update failure, not as a reason to fall back to the file
    // update.
    if (!run_with_retry(engine, manager.get_verify_supports_self_update())) {
        report_error(target, err_t::unable_to_update);
        return self_update_outcome::failed;
    }
    // A device without self update returns connected, so check_firmware skips both the file update
    // and the host minimum check.
    if (!manager.supports_self_update()) {
        return self_update_outcome::connected;
    }
    hand_over(target, target.callbacks.checking_for_update);
    if (!run_with_retry(engine, manager.check_for_update_commands(target.options.confirm_self_update))) {
        report_error(target, err_t::unable_to_update);
        return self_update_outcome::failed;
    }
    const auto update = manager.update_version();
    // With no update available, the current version is reported as both old and new before a short
    // pause.
    if (!update.available) {
        hand_over(target, target.callbacks.versions, update.current, update.current);
        sleep_checked(target, 2);
        return self_update_outcome::connected;
    }
    sleep_checked(target, 2);
    // When confirmation is required, a missing prompt callback or a refused prompt skips only the
    // self update. The file update and host check still run.
    if (target.options.confirm_self_update) {
        if (!target.callbacks.firmware_prompt) {
            return self_update_outcome::file_update;
        }
        const bool accepted = do_fw_prompt(*target.dispatcher, target, update.current, update.next);
        target.token->check();
        if (!accepted) {
            return self_update_outcome::file_update;
        }
    }
    hand_over(target, target.callbacks.versions, update.current, update.next);
    report_progress(target, 0);
    {
        // The guard restores the engine's settings when this block ends, so progress forwarding
        // without retry covers only the download and install.
        const auto guard = engine.override_settings(forwarding_settings(target, false));
        if (!run_with_retry(engine, manager.download_and_install_commands())) {
            report_error(target, err_t::unable_to_update);
            return self_update_outcome::failed;
        }
    }
    report_progress(target, 100);
    if (!restart_wait(target, engine, properties)) {
        return self_update_outcome::failed;
    }
    // The version text read after the restart must equal the version the device announced. A
    // mismatch after an install that seemed to succeed is still a failure.
    const std::string now = version_text(properties.value_of(firmware_version));
    if (now != update.next) {
        VYK_LOG_ERROR(firmware_check_log, "Firmware did not match after an update. expected:{}, got:{}", update.next, now);
        report_error(target, err_t::unable_to_update);
        return self_update_outcome::failed;
    }
    report_progress(target, 101);
    // Even a successful self update returns file_update, so the host minimum check still follows.
    return self_update_outcome::file_update;
}

// Installs the commands around the update as the session's. The engine keeps
// them after a failed run and runs them again after every reconnect, so a
// retry is a reconnect; a device that keeps refusing them is given up.
bool install_session_commands(connection_target& target, connection_helper& engine, firmware_manager::setup& plan) {
    // The plan's first two elements move into the engine; update_commands later receives the rest
    // of the plan.
    bool installed = engine.set_session_commands(std::move(std::get<0>(plan)), std::move(std::get<1>(plan)));
    // For example, a failed install sets failed to 1, and two failed reconnects raise it to 3,
    // which gives up. That is three runs of the set-up at most.
    for (int failed = installed ? 0 : 1; !installed; ++failed) {
        if (failed >= session_command_installs) {
            report_error(target, err_t::internal_error);
            return false;
        }
        target.token->check();
        installed = engine.reconnect();
    }
    return true;
}

// supported is an out parameter filled in while the commands run, so it is read only after they
// succeed.
bool host_minimum(connection_target& target, connection_helper& engine, const firmware_manager& manager) {
    if (!manager.requires_host_minimum_check()) {
        return true;
    }
    bool supported = false;
    if (!run_with_retry(engine, manager.host_minimum_version_commands(supported))) {
        VYK_LOG_INFO(firmware_check_log, "failed to verify the minimum supported host version");
        report_error(target, err_t::internal_error);
        return false;
    }
    if (!supported) {
        VYK_LOG_INFO(firmware_check_log, "minimum version requirement not fulfilled");
        report_error(target, err_t::firmware_too_old);
        return false;
    }
    return true;
}

// The offer of the program's own update file, once the device's version was
// read; true when the host minimum check comes next.
bool file_update(connection_target& target, connection_helper& engine, property_container& properties,
                 const firmware_manager& manager) {
    // The only caller refreshed firmware_version just before and returned on failure, so a cached
    // value exists here.
    const property_value device_version = *properties.value_of(firmware_version);
    const auto [offered, current, available] = manager.update_offer(device_version);
    // With no offer, or a declined prompt, the function returns true and the host check runs on
    // the unchanged firmware.
    if (!available) {
        return true;
    }
    const bool accepted = do_fw_prompt(*target.dispatcher, target, current, offered);
    target.token->check();
    if (!accepted) {
        return true;
    }
    report_progress(target, 0);
    auto plan = manager.update_setup();
    // The set-up's commands write into the plan's context and would run again
    // after any later reconnect: the session ends with this function, while
    // the context still exists. They run even after a cancel, as the engine's
    // own end would run them.
    const type_erased_guard end_session([&target, &engine] {
        // The hook is cleared so the stop commands run to the end even after a cancel, then
        // rebuilt from the token. Exceptions are only logged, because the guard also runs while an
        // exception unwinds.
        engine.set_interruption_hook({});
        try {
            engine.run_stop_commands();
        } catch (const std::exception& e) {
            VYK_LOG_ERROR(firmware_check_log, "update stop commands failed: {}", e.what());
        } catch (...) {
            VYK_LOG_ERROR(firmware_check_log, "update stop commands interrupted");
        }
        engine.set_interruption_hook(target.token->make_hook());
    });
    // The guard already exists at this point, so the stop commands run even when installing the
    // set-up fails.
    if (!install_session_commands(target, engine, plan)) {
        return false;
    }
    std::unique_ptr<command_generator> update;
    try {
        // A throw while building the update commands is reported as unable_to_update instead of
        // escaping the attempt.
        update = manager.update_commands(target.firmware_folder, device_version, plan);
    } catch (const std::exception& e) {
        VYK_LOG_ERROR(firmware_check_log, "Failed to get update firmware");
        VYK_LOG_INFO(firmware_check_log, "{}", e.what());
        report_error(target, err_t::unable_to_update);
        return false;
    }
    const auto guard = engine.override_settings(forwarding_settings(target, true));
    if (!engine.execute_with_retry(update)) {
        VYK_LOG_ERROR(firmware_check_log, "Failed to update device firmware (upload failed)");
        report_error(target, err_t::unable_to_update);
        return false;
    }
    report_progress(target, 100);
    if (!restart_wait(target, engine, properties)) {
        return false;
    }
    // The version is read once more after the device came back; a failure here is internal_error.
    if (!properties.refresh(engine, *target.profile, firmware_version).first) {
        report_error(target, err_t::internal_error);
        return false;
    }
    // A device can come back still running its old firmware, so only a version the manager calls
    // current counts as updated.
    if (!manager.is_current(*properties.value_of(firmware_version))) {
        VYK_LOG_ERROR(firmware_check_log, "Failed to update device firmware (device refused update file)");
        report_error(target, err_t::unable_to_update);
        return false;
    }
    report_progress(target, 101);
    return true;
}

}  // namespace

// With no prompt callback the update counts as accepted. Otherwise the question is posted
// asynchronously while this thread blocks, and a cancel answers ignore and then throws. Only
// ignore refuses; every other answer accepts.
bool do_fw_prompt(dispatcher_t& dispatcher, connection_target& target, const std::string& current,
                  const std::string& offered) {
    if (!target.callbacks.firmware_prompt) {
        return true;
    }
    const auto answer = wait_for_answer<firmware_prompt_result_t>(
        *target.token, firmware_prompt_result_t::ignore, [&](std::function<void(firmware_prompt_result_t)> reply) {
            dispatch_async_impl(dispatcher, target.callbacks.firmware_prompt, current, offered,
                                discovery_and_query_proc::firmware_answer(std::move(reply)));
        });
    return answer != firmware_prompt_result_t::ignore;
}

bool connection_target_handler::check_firmware(connection_target& target, connection_helper& engine,
                                               property_container& properties) {
    // A self-update manager takes precedence, and its connected or failed outcome ends the check.
    if (auto self = target.profile->make_self_update_firmware_manager()) {
        switch (self_update(target, engine, properties, *self)) {
            case self_update_outcome::connected:
                return true;
            case self_update_outcome::failed:
                return false;
            case self_update_outcome::file_update:
                break;
        }
    }
    // Without a firmware manager there is nothing more to check.
    const auto& manager = target.profile->get_firmware_manager();
    if (!manager) {
        return true;
    }
    // The file update needs three things: an offer on connect, a firmware folder, and a prompt
    // callback. Without any of them, only the host check runs.
    if (manager->offers_update_on_connect() && !target.firmware_folder.empty() && target.callbacks.firmware_prompt) {
        if (!properties.refresh(engine, *target.profile, firmware_version).first) {
            report_error(target, err_t::internal_error);
            return false;
        }
        // Unless check_firmware_always is set, a descriptor with connection_kind 0 stops after the
        // version read and skips even the host minimum check.
        if (!target.options.check_firmware_always && target.descriptor.connection_kind == 0) {
            return true;
        }
        if (!file_update(target, engine, properties, *manager)) {
            return false;
        }
    }
    return host_minimum(target, engine, *manager);
}

}  // namespace vyk::discovery_detail
