#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/commands/command.h"
#include "device/commands/command_generator.h"
#include "runtime/type_erased_guard.h"
#include "transport/device_connection.h"
#include "transport/device_connection_interruption_hook.h"

namespace vyk {

/// The command/response engine over one device connection: cuts the received byte
/// stream into messages, runs commands and command generators with verified replies,
/// retries and reconnects, and runs the session's start and stop commands.
/// One thread at a time drives an engine.
class connection_helper {
public:
    using device_connection = mini_pals::discovery_and_connection::device_connection;
    using interruption_hook = mini_pals::discovery_and_connection::device_connection_interruption_hook;
    using clock = std::chrono::steady_clock;

    struct settings {
        /// Called after each successful command of a generator with (done, total).
        std::function<void(std::size_t, std::size_t)> progress;
        /// execute_with_retry runs a failed generator once more.
        bool retry = true;
        /// With retry: reconnect before the second run; without: disconnect after a failure.
        bool reconnect = true;
    };

    /// Received messages not yet consumed: a ring of 100 slots holding at most 99.
    class rx_msg_buf {
    public:
        static constexpr std::size_t slot_count = 100;
        /// Stores a message; when full, the oldest is discarded (with a warning).
        void push(std::string&& message);
        /// The oldest message, or an empty string when there is none.
        std::string pop();
        /// Drops every message held.
        void clear();
        bool empty() const noexcept { return read_ == write_; }
        std::size_t count() const noexcept { return (write_ + slot_count - read_) % slot_count; }

    private:
        std::array<std::string, slot_count> ring_;
        std::size_t read_ = 0;
        std::size_t write_ = 0;
    };

    static constexpr std::size_t receive_buffer_size = 2048;
    /// Every wait for a reply lasts at least this long.
    static constexpr std::int64_t min_wait_ms = 100;

    /// Where the engine reads the time for its deadlines and budgets.
    using time_source = std::function<clock::time_point()>;

    /// `now` is for tests that move the time themselves (with a connection
    /// whose reads move it as they wait); the pauses between queries and a
    /// command's own waits take real time whatever it says.
    explicit connection_helper(std::shared_ptr<device_connection> connection, time_source now = &clock::now);
    connection_helper(connection_helper&&) noexcept = default;
    connection_helper& operator=(connection_helper&&) = delete;
    connection_helper(const connection_helper&) = delete;
    connection_helper& operator=(const connection_helper&) = delete;
    /// Runs the stop commands once when a connection is held.
    ~connection_helper();

    /// The hook every wait of the engine honours: the waits for a reply, the
    /// pauses between queries and a command's own waits, and the transport's
    /// waits for data and for a reconnect. A cancel or pause ends such a wait
    /// and leaves the engine as whatever the hook's remove raises. The stop
    /// commands (run_stop_commands) are the exception: they bring the device
    /// back however the task ended, and nothing interrupts them.
    void set_interruption_hook(const interruption_hook& hook);

    /// The oldest received message, waiting up to the timeout for bytes.
    std::optional<std::string> read_message(std::int64_t timeout_ms);

    /// Runs one command; false after a transport or verification failure (logged).
    bool execute(command& c);
    bool waitAndVerifySetResult(command& c, clock::time_point start);
    bool waitAndVerifyGetResult(command& c, clock::time_point getter_start, bool& requery, bool& start_over);

    /// Runs a whole generator (null succeeds at once); stops at the first failure.
    bool execute_internal(command_generator* generator);
    /// Runs a generator under the retry policy of the settings.
    bool execute_with_retry(const std::unique_ptr<command_generator>& generator);

    /// Replaces the commands run first after every reconnect (a passcode, say),
    /// deleting the previous ones.
    void set_reconnect_commands(std::unique_ptr<command_generator> commands);

    bool reconnect();
    bool reconnect_to_target();
    void disconnect();

    /// Replaces the start and stop commands and runs the start commands (reconnecting
    /// first when the connection is closed).
    bool set_session_commands(std::unique_ptr<command_generator> start, std::unique_ptr<command_generator> stop);
    bool run_stop_commands();

    /// Installs new settings; the returned guard puts the previous ones back.
    type_erased_guard override_settings(settings replacement);

    /// Told how far a command's fixed wait has come (a power-on or a settling
    /// wait of some seconds): (waited, whole wait).
    using wait_observer = std::function<void(std::chrono::milliseconds, std::chrono::milliseconds)>;
    /// A fixed wait is reported in steps of at most this much.
    static constexpr std::chrono::milliseconds wait_report_step{250};
    /// Until the guard goes, `observer` hears of every fixed wait of a command
    /// after each step of it and at its end, whatever generator the command
    /// belongs to (start and stop commands too), so that a long wait need not
    /// look like a standstill.
    type_erased_guard report_waits(wait_observer observer);
    /// Gives the engine a hook that does nothing until the guard goes: for
    /// commands that must not stop halfway.
    type_erased_guard suspend_interruption();

    const std::shared_ptr<device_connection>& connection() const noexcept { return connection_; }
    rx_msg_buf& received() noexcept { return ring_; }

private:
    bool scan(std::size_t start);
    /// Waits `duration` unless the hook ends the wait (then what its remove
    /// raises leaves through here).
    void pause_for(std::chrono::milliseconds duration);
    /// A command's fixed wait: pause_for in steps, each told to the wait observer.
    void command_wait(std::chrono::milliseconds duration);
    std::string loggable(const command& c, std::string_view text) const;
    void send_text(const command& c, std::string_view text);
    type_erased_guard suspend_progress();

    std::unique_ptr<command_generator> reconnect_cmds_;
    std::unique_ptr<command_generator> start_cmds_;
    std::unique_ptr<command_generator> stop_cmds_;
    std::shared_ptr<device_connection> connection_;
    interruption_hook hook_;
    wait_observer wait_observer_;
    std::array<char, receive_buffer_size> buffer_{};
    rx_msg_buf ring_;
    std::size_t fill_ = 0;
    std::function<bool(std::string&&)> unsolicited_;
    settings settings_;
    // Ends of the current command's setter wait and of the command as a whole; every
    // wait of a command ends with the latter at the latest.
    clock::time_point setter_deadline_ = clock::time_point::max();
    clock::time_point command_deadline_ = clock::time_point::max();
    // Mnemonics of the secret commands run so far (a passcode); their texts are
    // redacted in the log whenever they arrive.
    std::vector<std::string> secret_mnemonics_;
    time_source now_;
};

}  // namespace vyk
