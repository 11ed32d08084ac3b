#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "discovery/connection_holder.h"
#include "discovery/dev_info.h"
#include "procedure_base/async_proc.h"

namespace vyk {

/// How a connection attempt treats the device's firmware.
struct connect_options {
    /// When false, a connection of kind 0 skips the update offer and the host
    /// minimum check.
    bool check_firmware_always = false;
    /// A self-update the device found is installed only after the user agreed;
    /// also handed to the device's update check.
    bool confirm_self_update = true;
};

/// Finds the supported devices on every transport, keeps a live list of them
/// and connects to the one the user picks. One long-lived object shared by
/// every flow of the user interface; every result arrives as a callback
/// through the dispatcher.
class discovery_and_query_proc : public async_proc {
public:
    enum class err_t : std::int32_t {
        firmware_too_old = 0,
        network_error = 1,
        unable_to_connect = 2,
        internal_error = 3,
        unable_to_update = 4,
    };

    enum class firmware_prompt_result_t : std::int32_t { update_now = 0, ignore = 1 };

    using device_callback = std::function<void(std::shared_ptr<dev_info_t>)>;
    using error_callback = std::function<void(err_t)>;
    using stopped_callback = std::function<void()>;

    using firmware_answer = std::function<void(firmware_prompt_result_t)>;
    /// (current version text, offered version text, answer).
    using firmware_prompt_callback = std::function<void(std::string, std::string, firmware_answer)>;
    using checking_for_update_callback = std::function<void()>;
    /// (current version text, new version text).
    using versions_callback = std::function<void(std::string, std::string)>;
    using progress_callback = std::function<void(unsigned)>;
    using passcode_answer = std::function<void(std::string)>;
    using passcode_prompt_callback = std::function<void(passcode_answer)>;
    using canceled_callback = std::function<void()>;
    using result_callback = std::function<void(std::shared_ptr<connection_holder>)>;

    /// Ends discovery (the stopped callback follows); true when it was running.
    bool cancel() override = 0;

    /// Starts discovery; while it runs, a second call only replaces the
    /// callbacks. Found, updated and lost carry the same object for one device.
    virtual void start_discovery(device_callback found, device_callback updated, device_callback lost,
                                 error_callback error, stopped_callback stopped) = 0;

    /// Starts a connection attempt to `device`, a device discovery listed.
    /// Returns the attempt's cancel handle: true when it canceled a live attempt.
    /// The prompts are asked asynchronously and the attempt waits for the
    /// answer; an answer function may be called from any thread, and only its
    /// first call counts.
    virtual std::function<bool()> connect_and_query(std::shared_ptr<dev_info_t> device, connect_options options,
                                                    firmware_prompt_callback firmware_prompt,
                                                    checking_for_update_callback checking_for_update,
                                                    versions_callback versions, progress_callback progress,
                                                    passcode_prompt_callback passcode_prompt, error_callback error,
                                                    canceled_callback canceled, result_callback result) = 0;

    /// True when neither discovery nor an attempt runs or waits to run.
    virtual bool is_idle() = 0;
};

}  // namespace vyk
