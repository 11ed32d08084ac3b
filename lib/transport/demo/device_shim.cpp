/*
 * Simulates a demo device behind an in-memory byte pipe, its state a JSON object of text values.
 * The host writes bytes with write_input. The device thread, started by start, wakes on input or
 * after idle_wake, splits the input on ';' and dispatches each command against the configuration
 * by the longest matching key. Replies are queued for read_output. Setters store the value and
 * queries echo it, unless a handler in setters or getters claims the key. The tick, reset_state
 * and on_value_stored hooks do nothing here. stop ends the thread and writes the configuration
 * back to its file.
 */
#include "transport/demo/device_shim.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "pals/common/logger.h"
#include "pals/com_thread.h"

namespace vyk::device_shim {
namespace {

constinit logger_handle device_shim_log{"SHIM"};

// Every member of a configuration is a text; anything else (a number typed into
// the file by hand) makes the file unusable, so that the loader replaces it.
void require_text_values(const nlohmann::json& config) {
    for (const auto& [key, value] : config.items()) {
        if (!value.is_string()) {
            throw std::invalid_argument("value of '" + key + "' in the device configuration is not a text");
        }
    }
}

}  // namespace

// Parsing throws on malformed JSON; keys only the defaults have are then added, and file values
// win. Example: defaults {a:"1", b:"2"} with file {a:"9"} give {a:"9", b:"2"}.
device_shim::device_shim(std::string config_path, std::istream&& config_stream, nlohmann::json&& default_config)
    : config_(nlohmann::json::parse(config_stream)), defaults_(std::move(default_config)),
      config_path_(std::move(config_path)) {
    if (!config_.is_object()) {
        throw std::invalid_argument("the device configuration is not a JSON object");
    }
    require_text_values(config_);
    for (const auto& [key, value] : defaults_.items()) {
        if (!config_.contains(key)) {
            config_[key] = value;
        }
    }
    // Read once, after the merge; a key missing from both objects makes get_value throw.
    friendly_name_ = get_value("__friendly_name");
    brand_name_ = get_value("__brand_name");
    model_name_ = get_value("__model_name");
    style_ = get_value("__style");
    serial_number_ = get_value("__serial_number");
}

device_shim::~device_shim() {
    // The families stop their thread in their own destructors, while their handlers
    // still exist; this only catches a device whose family did not.
    if (thread_.joinable()) {
        // No notify follows, so the thread sees the flag at its next idle wake at the latest.
        stop_requested_ = true;
        thread_.join();
    }
}

void device_shim::tick(reply_list&) {}

void device_shim::reset_state(nlohmann::json&) {}

void device_shim::on_value_stored(std::string_view, std::string_view, std::string_view, reply_list&) {}

void device_shim::start() {
    // A second start while a thread is still held ends the program: assigning to a joinable
    // std::thread calls std::terminate.
    thread_ = std::thread([this] { mini_pals::run_com_thread_body([this] { run(); }); });
}

void device_shim::stop() {
    {
        std::lock_guard lock(mutex_);
        // Setting the flag under the lock means the thread cannot check its predicate and then
        // sleep past it.
        stop_requested_ = true;
    }
    // Wakes an idle device at once rather than at its next idle pass.
    input_signal_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
    // Saving after the join means no command changes the configuration while it is written.
    save_file();
}

void device_shim::save_file() {
    std::lock_guard lock(mutex_);
    if (config_path_.empty()) {
        return;
    }
    VYK_LOG_INFO(device_shim_log, "trying to update config file {}", config_path_);
    // The file is truncated and rewritten whole.
    std::ofstream out(config_path_, std::ios::out | std::ios::trunc | std::ios::binary);
    if (out) {
        // Values come from the wire and may hold bytes that are not UTF-8; they are
        // written replaced rather than making the write throw.
        out << config_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        out.flush();
    }
    // The state after flush covers both opening and writing; a failure is only logged.
    if (out) {
        VYK_LOG_INFO(device_shim_log, "config file updated");
    } else {
        VYK_LOG_INFO(device_shim_log, "failed to update config file");
    }
}

hdevice_descriptor_t device_shim::describe(std::uint16_t index) const {
    hdevice_descriptor_t d;
    d.finder_index = finder_slots::demo;
    d.withdrawn = false;
    d.port = index;
    d.address = "demo mode";
    d.friendly_name = friendly_name_;
    d.model_code = model_name_;
    d.serial_number = serial_number_;
    d.connection_kind = connection_kinds::demo;
    return d;
}

void device_shim::reset() {
    std::lock_guard lock(mutex_);
    // Pending bytes in both directions are dropped before the reset_state hook restores the
    // configuration.
    output_queue_.clear();
    input_queue_.clear();
    reset_state(config_);
}

void device_shim::write_input(const char* bytes, std::size_t count) {
    std::lock_guard lock(mutex_);
    input_queue_.insert(input_queue_.end(), bytes, bytes + count);
    input_signal_.notify_all();
}

std::size_t device_shim::read_output(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) {
    // Waits longer than a day are cut to a day, so that the deadline cannot overflow.
    constexpr std::uint64_t longest_wait_ms = 24ull * 60 * 60 * 1000;
    std::unique_lock lock(mutex_);
    // Returns at most capacity bytes and 0 on timeout; the rest stays queued. Example: 10 bytes
    // queued with capacity 4 returns 4 and leaves 6.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::min(timeout_ms, longest_wait_ms));
    output_signal_.wait_until(lock, deadline, [this] { return !output_queue_.empty(); });
    const std::size_t count = std::min(capacity, output_queue_.size());
    std::copy_n(output_queue_.begin(), count, buffer);
    output_queue_.erase(output_queue_.begin(), output_queue_.begin() + static_cast<std::ptrdiff_t>(count));
    return count;
}

std::string device_shim::get_value(const std::string& key) const {
    const auto found = config_.find(key);
    if (found != config_.end()) {
        return found->get<std::string>();
    }
    // at throws when neither object holds the key.
    return defaults_.at(key).get<std::string>();
}

void device_shim::set_value(const std::string& key, std::string value) {
    config_[key] = std::move(value);
}

void device_shim::run() {
    while (!stop_requested_) {
        std::unique_lock lock(mutex_);
        const auto deadline = std::chrono::steady_clock::now() + idle_wake;
        // The predicate guards against spurious wakes; a timeout with no input still leads to
        // process_input, so tick runs on idle passes too.
        input_signal_.wait_until(lock, deadline, [this] { return !input_queue_.empty() || stop_requested_; });
        if (!stop_requested_) {
            process_input();
        }
    }
}

void device_shim::process_input() {
    std::vector<std::string> commands;
    std::string current;
    // Example: "a1;b?;c" yields "a1" and "b?"; "c" is lost when the queue is cleared.
    for (const char byte : input_queue_) {
        if (byte == ';') {
            commands.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(byte);
        }
    }
    input_queue_.clear();
    // Text after the last ';' is incomplete and dropped.

    const reply_list replies = dispatch_commands(commands);
    for (const auto& reply : replies) {
        output_queue_.insert(output_queue_.end(), reply.begin(), reply.end());
    }
    // Readers are woken only when there is something to read.
    if (!output_queue_.empty()) {
        output_signal_.notify_all();
    }
}

reply_list device_shim::dispatch_commands(const std::vector<std::string>& commands) {
    reply_list replies;
    for (const auto& text : commands) {
        dispatch_one(text, replies);
    }
    try {
        // tick runs after every batch, even an empty one; if it throws, the replies gathered so
        // far are still returned.
        tick(replies);
    } catch (const std::exception& e) {
        VYK_LOG_ERROR(device_shim_log, "device tick failed: {}", e.what());
    }
    return replies;
}

config_iterator device_shim::find_longest_key(std::string_view text, std::size_t& key_length) {
    // Tries prefixes from the longest down, one lookup per length. Example: with keys "VOL" and
    // "VOLZ", "VOLZ12" matches "VOLZ" and leaves "12".
    for (std::size_t n = text.size(); n > 0; --n) {
        const auto found = config_.find(std::string(text.substr(0, n)));
        if (found != config_.end()) {
            key_length = n;
            return found;
        }
    }
    key_length = 0;
    return config_.end();
}

void device_shim::dispatch_one(const std::string& text, reply_list& replies) {
    if (text.empty()) {
        // An empty command, as between ";;", is answered with a bare ";".
        replies.emplace_back(";");
        return;
    }
    const bool query = text.back() == '?';
    const std::string_view command = query ? std::string_view(text).substr(0, text.size() - 1) : std::string_view(text);
    // The refusal repeats the command without its '?': an unknown "XYZ?" gets "!XYZ;".
    const auto refuse = [&] { replies.push_back("!" + std::string(command) + ";"); };

    std::size_t key_length = 0;
    const auto entry = find_longest_key(command, key_length);
    if (entry == config_.end()) {
        refuse();
        return;
    }
    const std::string key = entry.key();
    // For a setter the rest is the new value; for a query it is whatever came between the key and
    // the '?'.
    const std::string_view rest = command.substr(key_length);
    // A handler that fails on its input refuses the command rather than ending the device.
    bool accepted = false;
    try {
        if (query) {
            accepted = answer_getter(entry, key, rest, replies);
        } else {
            // The old value is taken before the setter runs, so on_value_stored sees both old and
            // new.
            const std::string current = entry->get<std::string>();
            accepted = apply_setter(entry, key, current, rest, replies);
        }
    } catch (const std::exception& e) {
        // Only the key is logged: the value may be a passcode.
        VYK_LOG_ERROR(device_shim_log, "command of '{}' failed: {}", key, e.what());
        accepted = false;
    }
    if (!accepted) {
        refuse();
    }
}

bool device_shim::apply_setter(config_iterator entry, std::string_view key, std::string_view current,
                               std::string_view value, reply_list& replies) {
    // A handler decides acceptance and the replies on its own; without one the value is stored,
    // the hook is told and ";" acknowledges it.
    if (const auto handler = setters.find(key); handler != setters.end()) {
        return handler->second(entry, key, current, value, replies);
    }
    *entry = std::string(value);
    on_value_stored(key, current, value, replies);
    replies.emplace_back(";");
    return true;
}

bool device_shim::answer_getter(config_iterator entry, std::string_view key, std::string_view rest,
                                reply_list& replies) {
    if (const auto handler = getters.find(key); handler != getters.end()) {
        return handler->second(entry, key, rest, replies);
    }
    // Without a handler the text between the key and the '?' is ignored.
    replies.push_back(std::string(key) + entry->get<std::string>() + ";");
    return true;
}

}  // namespace vyk::device_shim
