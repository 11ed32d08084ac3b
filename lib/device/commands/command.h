#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vyk {

/// One phase of a command as the command engine sends it: the text (empty when there
/// is nothing to send), how long to wait for the reply and whether the reply is
/// awaited and judged at all.
struct command_message {
    std::string_view text;
    std::int64_t timeout_ms = 0;
    bool wait_for_reply = false;
};

/// One unit of the device text protocol. The engine sends the setter and the getter
/// and asks the command for a verdict on every message that arrives meanwhile.
class command {
public:
    /// Verdict on a message received after the setter.
    enum class VSR : int { rejected = 0, not_mine = 1, confirmed = 2 };
    /// Verdict on a message received after the getter.
    enum class VGR : int { rejected = 0, query_again = 1, set_again = 2, not_mine = 3, verified = 4 };

    virtual ~command() = default;
    virtual command_message setter() const = 0;
    virtual command_message getter() const = 0;
    virtual VSR verify_setter(std::string_view message) = 0;
    virtual VGR verify_getter(std::string_view message) = 0;
    /// Value text captured from the last accepted getter reply.
    virtual std::string_view result() const = 0;
    /// Human-readable description used in log lines.
    virtual std::string_view name() const = 0;

    /// True when the texts of this command or its replies carry a secret (a passcode);
    /// the engine then logs them only in redacted form.
    virtual bool carries_secret() const noexcept { return false; }
    /// The mnemonic that marks this command's secret texts (empty for none): the
    /// engine redacts every later text that begins with it, also a late reply.
    virtual std::string_view secret_mnemonic() const noexcept { return {}; }
    /// The form of a sent or received text that may be written to the log.
    virtual std::string redact(std::string_view text) const { return std::string(text); }
};

}  // namespace vyk
