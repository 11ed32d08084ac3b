#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "device/commands/command.h"
#include "device/commands/reply_checkers.h"

namespace vyk {

/// Selects the pure-query constructor of basic_command (getter only).
struct pure_query_t {
    explicit pure_query_t() = default;
};
inline constexpr pure_query_t pure_query{};

/// Selects the raw-setter constructor of basic_command (the whole text is the setter).
struct raw_setter_t {
    explicit raw_setter_t() = default;
};
inline constexpr raw_setter_t raw_setter{};

/// True when a text belongs to the secret command of `mnemonic` (a passcode) whatever
/// command is pending: it begins with the mnemonic, or with "!" (and possibly one
/// error letter) followed by it.
bool carries_secret_of(std::string_view text, std::string_view mnemonic);
/// The form of such a text that may be written to the log: as the secret command
/// redacts its own texts.
std::string redact_secret_of(std::string_view text, std::string_view mnemonic);

/// The concrete command every other command kind derives from.
///
/// reply_mode: 0 both replies awaited, 1 getter only, 2 setter only, 3 none.
class basic_command : public command {
public:
    static constexpr std::int64_t default_timeout_ms = 5000;

    /// Setter mnemonic + value + ";", getter mnemonic + "?;", judged by `checker`
    /// (a null checker stands for the default one).
    basic_command(int reply_mode, std::string name, std::string mnemonic, std::string value,
                  reply_checker checker, std::optional<std::int64_t> timeout_ms = std::nullopt);
    /// As above with the default reply checker.
    basic_command(int reply_mode, std::string name, std::string mnemonic, std::string value,
                  std::optional<std::int64_t> timeout_ms = std::nullopt);
    /// A query only: getter mnemonic + "?;", no setter.
    basic_command(pure_query_t, int reply_mode, std::string name, std::string mnemonic);
    /// A raw setter: text + ";", no getter; the mnemonic is the text.
    basic_command(raw_setter_t, int reply_mode, std::string name, std::string text);

    basic_command(const basic_command&) = default;
    basic_command& operator=(const basic_command&) = default;
    basic_command(basic_command&&) = default;
    basic_command& operator=(basic_command&&) = default;

    command_message setter() const override;
    command_message getter() const override;
    VSR verify_setter(std::string_view message) override;
    VGR verify_getter(std::string_view message) override;
    std::string_view result() const override { return result_text_; }
    std::string_view name() const override { return name_; }

    /// Marks the value of this command as secret (for example a passcode): the engine
    /// logs its texts and replies with the value replaced. The bytes sent are unchanged.
    basic_command& mark_secret() noexcept {
        secret_ = true;
        return *this;
    }
    bool carries_secret() const noexcept override { return secret_; }
    /// A raw setter's mnemonic is its whole text, value included, so it names none.
    std::string_view secret_mnemonic() const noexcept override {
        return secret_ && !getter_text_.empty() ? std::string_view(mnemonic_) : std::string_view();
    }
    /// Keeps the mnemonic and a trailing "?;" or ";" and hides everything else.
    std::string redact(std::string_view text) const override;

    std::string_view mnemonic() const noexcept { return mnemonic_; }
    int reply_mode() const noexcept { return reply_mode_; }
    std::int64_t timeout_ms() const noexcept { return timeout_ms_; }

private:
    VSR judge_setter_reply(std::string_view message) const;
    bool acknowledges_setter(std::string_view message) const;

    std::string mnemonic_;
    std::string setter_text_;
    std::string getter_text_;
    std::string result_text_;
    std::string name_;
    reply_checker checker_ = default_reply_checker;
    std::int64_t timeout_ms_ = default_timeout_ms;
    int reply_mode_ = 0;
    bool secret_ = false;
};

}  // namespace vyk
