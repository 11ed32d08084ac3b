#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/commands/command.h"
#include "device/target_property.h"

namespace vyk {

/// A property read and written through commands of the device text protocol.
class base_basic_property_impl : public target_property {
public:
    /// Reads `received` into a value and stores it with store_value. When
    /// `expected` is not empty the received text must also match it:
    /// textually for bools, texts and versions, numerically for numbers.
    using parser = std::function<bool(base_basic_property_impl& property, std::string_view expected,
                                      std::string_view received)>;

    /// Stores a value locally (no device traffic).
    virtual void store_value(property_value v) = 0;

    static bool parse_bool(base_basic_property_impl& p, std::string_view expected, std::string_view received);
    static bool parse_text(base_basic_property_impl& p, std::string_view expected, std::string_view received);
    static bool parse_int(base_basic_property_impl& p, std::string_view expected, std::string_view received);
    static bool parse_real(base_basic_property_impl& p, std::string_view expected, std::string_view received);
    static bool parse_version(base_basic_property_impl& p, std::string_view expected, std::string_view received);

    /// True: write by a setter whose echo is read back and compared (the
    /// usual form). False: send the setter unawaited and store whatever the
    /// following query reports.
    bool write_with_readback = true;
};

/// The general command-backed property: a mnemonic, a parser, and commands
/// run before and after the read query.
class basic_property_impl : public base_basic_property_impl {
public:
    using shared_commands = std::vector<std::shared_ptr<command>>;
    /// Pause after a successful write; replaceable so that callers need not
    /// really wait.
    using pause_function = std::function<void(std::chrono::milliseconds)>;

    basic_property_impl(std::string_view key, std::string mnemonic, parser parse, shared_commands before,
                        shared_commands after);
    /// parse_int, no before/after commands, the given write form.
    basic_property_impl(std::string_view key, std::string mnemonic, bool readback);

    std::unique_ptr<command_generator> check_value() override;
    std::unique_ptr<command_generator> set_value(property_value v) override;
    const property_value* value() const override { return &value_; }
    std::string_view key() const override { return key_; }
    bool handle_message(std::string_view message) override;
    void store_value(property_value v) override { value_ = std::move(v); }

    /// The value as the text that follows the mnemonic in a setter.
    virtual std::string value_text(const property_value& v) const;

    const std::string& mnemonic() const noexcept { return mnemonic_; }
    /// Pause in ms after the reply to a write was parsed (0: none).
    std::int64_t settle_ms = 0;
    /// The value is a secret (a passcode): every command the property makes is
    /// marked so, and the command engine keeps the value out of the log.
    bool secret = false;
    pause_function pause;

protected:
    std::unique_ptr<command> make_parser_query(int reply_mode);
    /// Runs the parser; pauses settle_ms after a successful write.
    bool parse_reply(std::string_view expected, std::string_view received, bool after_write);

    std::string key_;
    property_value value_{invalid_property{}};
    std::string mnemonic_;
    parser parser_;
    shared_commands before_;
    shared_commands after_;
};

/// A free text written after its mnemonic. A ";" would end the command
/// early, a control character breaks the line protocol and a trailing "?"
/// turns the setter into a query, so such a value is refused with
/// std::invalid_argument before anything is built or sent.
class text_property_impl : public basic_property_impl {
public:
    using basic_property_impl::basic_property_impl;
    std::string value_text(const property_value& v) const override;
};

/// A real setting the device keeps in whole units: the setter carries the
/// value rounded to a whole number without a sign for a raise ("{:0.0f}"),
/// as a fraction is not a text the device accepts.
class whole_real_property_impl : public basic_property_impl {
public:
    whole_real_property_impl(std::string_view key, std::string mnemonic, shared_commands before,
                             shared_commands after);
    /// An empty text for a value that is not a real.
    std::string value_text(const property_value& v) const override;
};

/// Read only: set_value sends nothing.
class readonly_property_impl : public basic_property_impl {
public:
    readonly_property_impl(std::string_view key, std::string mnemonic, parser parse);
    std::unique_ptr<command_generator> set_value(property_value v) override;
};

/// Read only; the device sends the text as hexadecimal pairs of UTF-8 bytes.
class utf8_encoded_readonly_property : public readonly_property_impl {
public:
    using readonly_property_impl::readonly_property_impl;
    /// Expects a string of hex pairs and stores the decoded bytes; an odd
    /// length or a pair that is not hex stores "Error". A value that is not a
    /// string throws std::bad_variant_access.
    void store_value(property_value v) override;
};

/// Writes its value through a format string with one argument.
class formated_basic_property_impl : public basic_property_impl {
public:
    formated_basic_property_impl(std::string_view key, std::string mnemonic, parser parse, shared_commands before,
                                 shared_commands after, std::string format);
    /// Strings, numbers and bools go through the format; the other
    /// alternatives give an empty text.
    std::string value_text(const property_value& v) const override;

private:
    std::string format_;
};

/// Writes a double value through a formatter function.
class custom_formated_basic_property_impl : public basic_property_impl {
public:
    custom_formated_basic_property_impl(std::string_view key, std::string mnemonic, parser parse,
                                        shared_commands before, shared_commands after,
                                        std::function<std::string(double)> formatter);
    std::string value_text(const property_value& v) const override;

private:
    std::function<std::string(double)> formatter_;
};

/// An int selection that the device counts from 1 and the program from 0.
class ofsset_selection : public basic_property_impl {
public:
    ofsset_selection(std::string_view key, std::string mnemonic);
    /// Throws std::bad_variant_access for a value that is not an int.
    std::string value_text(const property_value& v) const override;
    void store_value(property_value v) override;
};

/// A version read through several mnemonics; its value is the lowest of them.
class synced_version_t_property_impl : public base_basic_property_impl {
public:
    synced_version_t_property_impl(std::string_view key, std::vector<std::string> mnemonics);

    std::unique_ptr<command_generator> check_value() override;
    std::unique_ptr<command_generator> set_value(property_value v) override;
    const property_value* value() const override { return &value_; }
    std::string_view key() const override { return key_; }
    /// Accepts only a version (otherwise std::bad_variant_access).
    void store_value(property_value v) override;

private:
    std::string key_;
    std::vector<version_t> versions_;
    version_t current_{};
    property_value value_{version_t{}};
    std::vector<std::string> mnemonics_;
};

}  // namespace vyk
