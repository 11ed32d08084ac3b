#include "device/commands/basic_command.h"

#include <utility>

namespace vyk {
namespace {

// Keeps `kept_prefix` when the text begins with it and a trailing "?;" or ";", and hides
// everything else.
std::string redact_value(std::string_view text, std::string_view kept_prefix) {
    std::string out;
    std::string_view rest = text;
    if (!kept_prefix.empty() && rest.starts_with(kept_prefix)) {
        out.assign(kept_prefix);
        rest.remove_prefix(kept_prefix.size());
    }
    std::string_view tail;
    if (rest.ends_with("?;")) {
        tail = "?;";
    } else if (rest.ends_with(';')) {
        tail = ";";
    }
    rest.remove_suffix(tail.size());
    if (!rest.empty()) out += "<redacted>";
    out += tail;
    return out;
}

}  // namespace

bool carries_secret_of(std::string_view text, std::string_view mnemonic) {
    if (mnemonic.empty()) return false;
    if (text.starts_with(mnemonic)) return true;
    if (!text.starts_with('!')) return false;
    // The device's refusal of a passcode echoes it behind "!" or "!" and an error letter.
    return text.substr(1).starts_with(mnemonic) || (text.size() >= 2 && text.substr(2).starts_with(mnemonic));
}

std::string redact_secret_of(std::string_view text, std::string_view mnemonic) {
    return redact_value(text, mnemonic);
}

basic_command::basic_command(int reply_mode, std::string name, std::string mnemonic, std::string value,
                             reply_checker checker, std::optional<std::int64_t> timeout_ms)
    : mnemonic_(std::move(mnemonic)),
      setter_text_(mnemonic_ + value + ";"),
      getter_text_(mnemonic_ + "?;"),
      name_(std::move(name)),
      checker_(checker != nullptr ? checker : default_reply_checker),
      timeout_ms_(timeout_ms.value_or(default_timeout_ms)),
      reply_mode_(reply_mode) {}

basic_command::basic_command(int reply_mode, std::string name, std::string mnemonic, std::string value,
                             std::optional<std::int64_t> timeout_ms)
    : basic_command(reply_mode, std::move(name), std::move(mnemonic), std::move(value), default_reply_checker,
                    timeout_ms) {}

basic_command::basic_command(pure_query_t, int reply_mode, std::string name, std::string mnemonic)
    : mnemonic_(std::move(mnemonic)), getter_text_(mnemonic_ + "?;"), name_(std::move(name)), reply_mode_(reply_mode) {}

basic_command::basic_command(raw_setter_t, int reply_mode, std::string name, std::string text)
    : mnemonic_(std::move(text)), setter_text_(mnemonic_ + ";"), name_(std::move(name)), reply_mode_(reply_mode) {}

command_message basic_command::setter() const {
    return {setter_text_, timeout_ms_, reply_mode_ == 0 || reply_mode_ == 2};
}

command_message basic_command::getter() const {
    return {getter_text_, timeout_ms_, reply_mode_ == 0 || reply_mode_ == 1};
}

bool basic_command::acknowledges_setter(std::string_view message) const {
    if (message.empty() || message == mnemonic_) return true;
    const std::string_view setter{setter_text_};
    // The echo of the setter, or any leading part of it.
    if (!setter.empty() && setter.substr(0, setter.size() - 1).starts_with(message)) return true;
    return message.starts_with(setter);
}

// A refusal only ever wraps an acknowledgement, so the text behind the "!" is checked
// for that alone: judging it in full again would take time exponential in the number
// of leading "!" a device sends.
command::VSR basic_command::judge_setter_reply(std::string_view message) const {
    if (acknowledges_setter(message)) return VSR::confirmed;
    if (message.front() != '!') return VSR::not_mine;
    if (acknowledges_setter(message.substr(1))) return VSR::rejected;
    if (message.size() <= 2) return VSR::not_mine;
    // "!" and an error letter in front of the echo.
    return acknowledges_setter(message.substr(2)) ? VSR::rejected : VSR::not_mine;
}

command::VSR basic_command::verify_setter(std::string_view message) {
    return judge_setter_reply(message);
}

command::VGR basic_command::verify_getter(std::string_view message) {
    if (message.starts_with('!') && message.ends_with('?')) {
        if (message.substr(1).starts_with(mnemonic_) ||
            (message.size() >= 2 && message.substr(2).starts_with(mnemonic_))) {
            return VGR::rejected;
        }
    }
    const bool mine = message.starts_with(mnemonic_);
    if (mine) result_text_.assign(message.substr(mnemonic_.size()));
    if (setter_text_.empty()) return mine ? VGR::verified : VGR::not_mine;
    if (checker_(message, setter_text_)) return VGR::verified;
    return mine ? VGR::query_again : VGR::not_mine;
}

std::string basic_command::redact(std::string_view text) const {
    if (!secret_) return std::string(text);
    // A raw setter's mnemonic is its whole text, value included, so it is not kept.
    return redact_value(text, getter_text_.empty() ? std::string_view{} : std::string_view{mnemonic_});
}

}  // namespace vyk
