#pragma once

// A device whose answers are the fuzz input, for targets that run commands
// through the real command engine: the peer of the connection, a device that
// answers line by line, and commands whose waits are cut short so that no
// answer makes the engine sleep.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "device/commands/command.h"
#include "device/commands/command_generator.h"
#include "fuzz_support.h"
#include "transport/dc_exception.h"
#include "transport/scripted_connection.h"

namespace vyk::fuzz {

/// The scripted peer, gone once its chunks are used up instead of waiting out
/// a read's timeout: reads and reconnects then fail at once, so no input makes
/// the engine wait.
class fuzz_peer : public vyk::test::scripted_connection {
public:
    std::size_t readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) override {
        if (open && incoming.empty()) {
            open = false;
            fail_reconnect = true;
            throw vyk::mini_pals::discovery_and_connection::dc_exception("connection closed by the device", "recv");
        }
        return scripted_connection::readBytes(buffer, capacity, timeout_ms);
    }
};

/// A device that answers from the fuzz input, one line per command text the
/// engine sends: a getter ("X?;") with the next line behind its mnemonic
/// ("X" line ";"), or as the line stands (then ";") when `raw`; a setter with
/// its own text (confirmed), or with the next line too when `setters_answered`.
/// Once the lines are used up the device is gone.
class line_device : public fuzz_peer {
public:
    line_device(std::string_view lines, bool raw, bool setters_answered)
        : lines_(lines), raw_(raw), setters_answered_(setters_answered) {
        respond = [this](const std::string& sent) { return answer(sent); };
    }

    /// Every line has been used.
    bool exhausted() const { return used_up_; }

private:
    std::vector<std::string> answer(const std::string& sent) {
        const bool getter = sent.ends_with("?;");
        if (!getter && !setters_answered_) return {sent};
        std::string line;
        if (!next_line(line)) return {};
        if (getter && !raw_) return {sent.substr(0, sent.size() - 2) + line + ";"};
        return {line + ";"};
    }

    bool next_line(std::string& line) {
        if (used_up_) return false;
        const auto end = lines_.find('\n');
        line.assign(lines_.substr(0, end));
        if (end == std::string_view::npos) {
            used_up_ = true;
        } else {
            lines_.remove_prefix(end + 1);
        }
        return true;
    }

    std::string_view lines_;
    bool raw_;
    bool setters_answered_;
    bool used_up_ = false;
};

/// A command with its waits cut to a few milliseconds: a re-query pauses a
/// tenth of the timeout, which then rounds to nothing. It remembers the
/// verdicts it gave, so that a success the engine reports can be checked
/// against them.
class short_waits : public command {
public:
    /// Owns `inner`.
    short_waits(std::unique_ptr<command> inner, std::int64_t timeout_ms)
        : owned_(std::move(inner)), inner_(*owned_), timeout_ms_(timeout_ms) {}
    /// Over a command that someone else owns.
    short_waits(command& inner, std::int64_t timeout_ms) : inner_(inner), timeout_ms_(timeout_ms) {}

    command_message setter() const override { return shortened(inner_.setter()); }
    command_message getter() const override { return shortened(inner_.getter()); }
    VSR verify_setter(std::string_view m) override {
        const VSR v = inner_.verify_setter(m);
        setter_confirmed_ = setter_confirmed_ || v == VSR::confirmed;
        return v;
    }
    VGR verify_getter(std::string_view m) override {
        last_getter_verdict_ = inner_.verify_getter(m);
        return last_getter_verdict_;
    }
    std::string_view result() const override { return inner_.result(); }
    std::string_view name() const override { return inner_.name(); }
    bool carries_secret() const noexcept override { return inner_.carries_secret(); }
    std::string_view secret_mnemonic() const noexcept override { return inner_.secret_mnemonic(); }
    std::string redact(std::string_view text) const override { return inner_.redact(text); }

    /// The engine reported this command done: an awaited setter reply was
    /// confirmed and the last awaited getter reply verified.
    void check_success() {
        const auto s = inner_.setter();
        const auto g = inner_.getter();
        if (!s.text.empty() && s.wait_for_reply) VYK_FUZZ_CHECK(setter_confirmed_);
        if (!g.text.empty() && g.wait_for_reply) VYK_FUZZ_CHECK(last_getter_verdict_ == VGR::verified);
        setter_confirmed_ = false;
    }

private:
    command_message shortened(command_message m) const {
        m.timeout_ms = timeout_ms_;
        return m;
    }
    std::unique_ptr<command> owned_;
    command& inner_;
    std::int64_t timeout_ms_;
    bool setter_confirmed_ = false;
    VGR last_getter_verdict_ = VGR::not_mine;
};

/// A program's generator as the engine sees it, every command's waits cut
/// short. Positions are the inner generator's, so commands that move it (a
/// skip, a resume) act as they would.
class short_wait_generator : public command_generator {
public:
    short_wait_generator(command_generator& inner, std::int64_t timeout_ms) : inner_(inner), timeout_ms_(timeout_ms) {}

    std::size_t size() const override { return inner_.size(); }
    std::size_t position() const override { return inner_.position(); }
    bool has_next() const override { return inner_.has_next(); }
    command& next() override {
        command& c = inner_.next();
        auto& wrapped = wrapped_[&c];
        if (!wrapped) wrapped = std::make_unique<short_waits>(c, timeout_ms_);
        return *wrapped;
    }
    void rewind() override { inner_.rewind(); }

private:
    command_generator& inner_;
    std::int64_t timeout_ms_;
    std::unordered_map<command*, std::unique_ptr<short_waits>> wrapped_;
};

}  // namespace vyk::fuzz
