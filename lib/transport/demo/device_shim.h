#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "transport/hdevice_descriptor.h"

namespace vyk::device_shim {

/// Replies of one processing pass; every element is one whole reply, ';' included.
using reply_list = std::vector<std::string>;

/// Entry of the live configuration that a handler works on.
using config_iterator = nlohmann::json::iterator;

/// Emulated setter: (entry, key, current value, new value, replies) -> accepted.
/// A refused command is answered with "!" and the command text by the dispatcher.
using setter_handler = std::function<bool(config_iterator, std::string_view, std::string_view, std::string_view,
                                          reply_list&)>;

/// Emulated query: (entry, key, text between the key and the '?', replies) -> accepted.
using getter_handler = std::function<bool(config_iterator, std::string_view, std::string_view, reply_list&)>;

/// A simulated device on a thread of its own. It reads command texts from its input
/// queue, answers queries from its JSON configuration (mnemonic -> text), stores the
/// values of setters, and lets a family emulate a few mnemonics with handlers.
class device_shim {
public:
    /// Interval at which an idle device still runs a processing pass (for `tick`).
    static constexpr std::chrono::milliseconds idle_wake{50};

    /// Reads the configuration from `config_stream` and fills in every key of
    /// `default_config` that it lacks. Throws when the stream is not a JSON object or
    /// holds a value that is not a text.
    device_shim(std::string config_path, std::istream&& config_stream, nlohmann::json&& default_config);
    device_shim(const device_shim&) = delete;
    device_shim& operator=(const device_shim&) = delete;

    virtual ~device_shim();

    /// End of every processing pass; may append unsolicited messages.
    virtual void tick(reply_list& replies);
    /// Brings the transient keys (lock state, pending operations) to their idle values.
    virtual void reset_state(nlohmann::json& config);
    /// After a setter without a handler stored its value.
    virtual void on_value_stored(std::string_view key, std::string_view previous, std::string_view value,
                                 reply_list& replies);

    /// Starts the device thread.
    void start();
    /// Ends the device thread and writes the configuration file.
    void stop();
    /// Writes the configuration, indented by 2, to its file (nothing when the path is empty).
    void save_file();
    /// The descriptor under which the demo finder reports this device at list `index`.
    hdevice_descriptor_t describe(std::uint16_t index) const;
    /// Empties both byte queues and brings the configuration to its idle state.
    void reset();

    /// Appends bytes to the input queue and wakes the device thread.
    void write_input(const char* bytes, std::size_t count);
    /// Waits up to `timeout_ms` for replies and moves at most `capacity` of them into
    /// `buffer`; returns their number (0 when nothing arrived in time).
    std::size_t read_output(char* buffer, std::size_t capacity, std::uint64_t timeout_ms);

    const std::string& friendly_name() const noexcept { return friendly_name_; }
    const std::string& brand_name() const noexcept { return brand_name_; }
    const std::string& model_name() const noexcept { return model_name_; }
    const std::string& style() const noexcept { return style_; }
    const std::string& serial_number() const noexcept { return serial_number_; }
    const std::string& config_path() const noexcept { return config_path_; }

protected:
    /// Value of `key` in the configuration, or in the defaults when the configuration
    /// lacks it. Called under the device mutex (by handlers and `tick`).
    std::string get_value(const std::string& key) const;
    /// Stores `value` under `key`. Called under the device mutex.
    void set_value(const std::string& key, std::string value);

    const nlohmann::json& defaults() const noexcept { return defaults_; }
    nlohmann::json& config() noexcept { return config_; }

    std::map<std::string, setter_handler, std::less<>> setters;
    std::map<std::string, getter_handler, std::less<>> getters;

private:
    void run();
    void process_input();
    reply_list dispatch_commands(const std::vector<std::string>& commands);
    bool apply_setter(config_iterator entry, std::string_view key, std::string_view current, std::string_view value,
                      reply_list& replies);
    bool answer_getter(config_iterator entry, std::string_view key, std::string_view rest, reply_list& replies);
    void dispatch_one(const std::string& text, reply_list& replies);
    config_iterator find_longest_key(std::string_view text, std::size_t& key_length);

    std::atomic<bool> stop_requested_{false};
    std::thread thread_;
    std::deque<char> input_queue_;
    std::condition_variable input_signal_;
    std::deque<char> output_queue_;
    std::condition_variable output_signal_;
    std::string friendly_name_;
    std::string brand_name_;
    std::string model_name_;
    std::string style_;
    std::string serial_number_;
    nlohmann::json config_;
    nlohmann::json defaults_;
    std::string config_path_;
    mutable std::mutex mutex_;
};

}  // namespace vyk::device_shim
