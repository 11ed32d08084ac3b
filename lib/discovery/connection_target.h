#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "device/target_profile.h"
#include "device/target_profile_manager.h"
#include "discovery/connection_holder.h"
#include "discovery/dev_info.h"
#include "discovery/discovery_and_query_proc.h"
#include "discovery/passcode_manager.h"
#include "discovery/property_container.h"
#include "procedure_base/basic_threadpool.h"
#include "procedure_base/progress_token.h"
#include "runtime/dispatcher.h"
#include "transport/connection_helper.h"
#include "transport/device_finder.h"
#include "transport/hdevice_descriptor.h"

namespace vyk::discovery_detail {

using err_t = discovery_and_query_proc::err_t;

/// Where discovery and the connection attempts take the time from and how they
/// sleep; tests replace both.
struct clock_source {
    using time_point = std::chrono::steady_clock::time_point;
    using duration = std::chrono::steady_clock::duration;

    std::function<time_point()> now = [] { return std::chrono::steady_clock::now(); };
    std::function<void(duration)> sleep = [](duration d) { std::this_thread::sleep_for(d); };
};

/// The callbacks of one connection attempt.
struct attempt_callbacks {
    discovery_and_query_proc::result_callback result;
    discovery_and_query_proc::firmware_prompt_callback firmware_prompt;
    discovery_and_query_proc::checking_for_update_callback checking_for_update;
    discovery_and_query_proc::versions_callback versions;
    discovery_and_query_proc::progress_callback progress;
    discovery_and_query_proc::passcode_prompt_callback passcode_prompt;
    discovery_and_query_proc::error_callback error;
    discovery_and_query_proc::canceled_callback canceled;
};

/// Everything one connection attempt needs.
struct connection_target {
    dispatcher_t* dispatcher = nullptr;
    /// Discovery's finder when the attempt was asked for; may be empty.
    std::shared_ptr<mini_pals::discovery_and_connection::device_finder> finder;
    hdevice_descriptor_t descriptor;
    connect_options options;
    const target_profile* profile = nullptr;
    attempt_callbacks callbacks;
    std::shared_ptr<progress_token> token;
    /// The program's folder of firmware files.
    std::string firmware_folder;
    clock_source clock;
};

/// Ends the attempt with an error: finishes its token (a canceled token raises
/// progress_token::canceled instead, so a cancel wins), then runs the error
/// callback on the dispatcher thread and waits for it.
void report_error(connection_target& target, err_t code);

/// Sleeps `seconds` seconds, checking the token before each one.
void sleep_checked(connection_target& target, int seconds);

/// Discovery's device list and the connection attempts it starts.
class connection_target_handler {
public:
    using device_callback = discovery_and_query_proc::device_callback;
    using time_point = dev_info_impl::time_point;

    /// At most this many devices are listed. A home network holds a few
    /// dozen devices at most; a flood of made-up discovery answers must not
    /// grow the list, and the screens' callbacks with it, without bound. A
    /// new device found while the list is full is dropped, with one log line
    /// until the list has room again.
    static constexpr std::size_t max_listed_devices = 256;

    connection_target_handler(dispatcher_t* dispatcher, const target_profile_manager& registry);
    connection_target_handler(const connection_target_handler&) = delete;
    connection_target_handler& operator=(const connection_target_handler&) = delete;
    /// Cancels the attempts still alive; the owner waits for them.
    ~connection_target_handler();

    /// The device-list mutex: guards the items and the discovery callbacks.
    std::mutex& mutex() { return mutex_; }

    // The item rules; the caller holds the device-list mutex.

    void set_callbacks(device_callback found, device_callback updated, device_callback lost);
    void clear_callbacks();
    /// Back-dates every item to `now` - 15 s and reports it found again.
    void report_known(time_point now);
    /// Applies one descriptor a finder returned.
    void apply(const hdevice_descriptor_t& descriptor, time_point now);
    /// Drops the items last seen more than 30 s before `now`.
    void purge(time_point now);
    const std::vector<std::shared_ptr<dev_info_impl>>& items() const { return items_; }

    // Connection attempts; these take the device-list mutex themselves.

    /// Queues an attempt on `pool` with a new token of its own, and returns the
    /// function that cancels it (true when that changed the token's state).
    std::function<bool()> connect(connection_target target, basic_threadpool& pool);
    /// Cancels every attempt still alive (running, queued or waiting for the
    /// user); true when there was one.
    bool cancel_attempts();

    /// Opens the connection; empty after an error was reported.
    static std::shared_ptr<connection_helper::device_connection> connect_impl(connection_target& target);
    /// Empty: the attempt must stop (the error was reported). Null: the device
    /// takes no passcode. Otherwise the manager, now the engine's reconnect
    /// commands.
    static std::optional<passcode_manager*> build_passcode_manager(connection_target& target,
                                                                   connection_helper& engine);
    /// False after an error was reported.
    static bool check_firmware(connection_target& target, connection_helper& engine, property_container& properties);

private:
    void run_attempt(connection_target& target);
    static void attempt(connection_target& target);
    void post(const device_callback& callback, const std::shared_ptr<dev_info_impl>& item) const;

    std::mutex mutex_;
    dispatcher_t* dispatcher_;
    const target_profile_manager& registry_;
    std::vector<std::shared_ptr<dev_info_impl>> items_;
    device_callback found_;
    device_callback updated_;
    device_callback lost_;
    /// A full list has been logged since it last had room.
    bool full_logged_ = false;
    /// Tokens of the attempts queued or running, so that destruction can end
    /// them instead of waiting for an answer that never comes.
    std::vector<std::shared_ptr<progress_token>> live_;
};

/// Asks the user whether to install an offered update; true unless the answer
/// was to ignore it (and true without a prompt callback).
bool do_fw_prompt(dispatcher_t& dispatcher, connection_target& target, const std::string& current,
                  const std::string& offered);

}  // namespace vyk::discovery_detail
