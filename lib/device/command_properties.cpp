/*
 * Implements device properties that are read and written through text-protocol commands, plus the
 * shared parsers that turn a reply into a stored value. check_value yields a generator that runs
 * the before commands, then one parser query, then the after commands. set_value turns the value
 * into setter text with value_text and builds one of two write forms: a setter whose reply is read
 * back and compared, or a raw setter followed by a query. handle_message parses unsolicited device
 * messages that begin with the mnemonic. Subclasses change only how a value is written
 * (value_text) or stored (store_value); the synced version property instead stores the lowest of
 * several queried versions.
 */
#include "device/command_properties.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "device/commands/basic_command.h"
#include "device/commands/command_generators.h"
#include "device/commands/hex_text.h"
#include "device/commands/command_kinds.h"
#include "device/commands/device_text.h"
#include "device/commands/reply_checkers.h"
#include "device/commands/reply_wait.h"

namespace vyk {
namespace {

// The default pause behind basic_property_impl::pause; settle pauses go through reply_wait.
void real_pause(std::chrono::milliseconds ms) { reply_wait(ms); }

/// The write of the usual form: the setter is echoed and the getter reply is
/// compared with the written text by the property's parser.
class property_set_command final : public basic_command {
public:
    // The base is built from a copy of `text` before text_ takes the original by move; base
    // classes are initialised before members, so the setter text is complete.
    property_set_command(basic_property_impl& property, std::string text,
                         std::function<bool(std::string_view expected, std::string_view received)> parse)
        : basic_command(0, "set value", property.mnemonic(), text, prefix_reply_checker),
          text_(std::move(text)),
          parse_(std::move(parse)) {}

    // Rejections, replies that are not for this command, and requests to query again all come from
    // the base judgement unchanged.
    VGR verify_getter(std::string_view message) override {
        const VGR verdict = basic_command::verify_getter(message);
        if (verdict != VGR::verified) {
            return verdict;
        }
        // Only a reply the base already verified reaches the parser: the written text is passed as
        // expected and result() as received. A parse failure turns that verified reply into
        // rejected.
        return parse_(text_, result()) ? VGR::verified : VGR::rejected;
    }

private:
    std::string text_;
    std::function<bool(std::string_view, std::string_view)> parse_;
};

}  // namespace

// ---- shared parsers ---------------------------------------------------------

bool base_basic_property_impl::parse_bool(base_basic_property_impl& p, std::string_view expected,
                                          std::string_view received) {
    const auto v = read_device_bool(received);
    // Here expected and received are compared as texts, so a reply that reads as the same bool but
    // is spelled differently still fails.
    if (!v || (!expected.empty() && expected != received)) {
        return false;
    }
    p.store_value(*v);
    return true;
}

bool base_basic_property_impl::parse_text(base_basic_property_impl& p, std::string_view expected,
                                          std::string_view received) {
    auto v = read_device_text(received);
    if (!v || (!expected.empty() && expected != received)) {
        return false;
    }
    // Nothing is stored unless the text reads and also matches expected.
    p.store_value(std::move(*v));
    return true;
}

bool base_basic_property_impl::parse_int(base_basic_property_impl& p, std::string_view expected,
                                         std::string_view received) {
    const auto v = read_device_int(received);
    if (!v) {
        return false;
    }
    // Both texts are compared as read numbers, not as text, so two spellings that read to the same
    // integer match.
    if (!expected.empty()) {
        const auto e = read_device_int(expected);
        if (!e || *e != *v) {
            return false;
        }
    }
    p.store_value(static_cast<int>(*v));
    return true;
}

bool base_basic_property_impl::parse_real(base_basic_property_impl& p, std::string_view expected,
                                          std::string_view received) {
    const auto v = read_device_double(received);
    if (!v) {
        return false;
    }
    if (!expected.empty()) {
        const auto e = read_device_double(expected);
        // The two doubles are compared exactly.
        if (!e || *e != *v) {
            return false;
        }
    }
    p.store_value(*v);
    return true;
}

bool base_basic_property_impl::parse_version(base_basic_property_impl& p, std::string_view expected,
                                             std::string_view received) {
    const auto v = read_device_version(received);
    if (!v || (!expected.empty() && expected != received)) {
        return false;
    }
    p.store_value(*v);
    return true;
}

// ---- basic_property_impl ----------------------------------------------------

basic_property_impl::basic_property_impl(std::string_view key, std::string mnemonic, parser parse,
                                         shared_commands before, shared_commands after)
    : pause(real_pause),
      key_(key),
      mnemonic_(std::move(mnemonic)),
      parser_(std::move(parse)),
      before_(std::move(before)),
      after_(std::move(after)) {}

basic_property_impl::basic_property_impl(std::string_view key, std::string mnemonic, bool readback)
    : basic_property_impl(key, std::move(mnemonic), parse_int, {}, {}) {
    // A delegating constructor may not initialise other members, so the write form is set in the
    // body.
    write_with_readback = readback;
}

bool basic_property_impl::parse_reply(std::string_view expected, std::string_view received, bool after_write) {
    // A property without a parser fails every reply instead of calling an empty std::function.
    if (!parser_ || !parser_(*this, expected, received)) {
        return false;
    }
    // Only a successful reply to a write waits; a failed parse and a plain read return at once.
    if (after_write && settle_ms > 0 && pause) {
        pause(std::chrono::milliseconds(settle_ms));
    }
    return true;
}

std::unique_ptr<command> basic_property_impl::make_parser_query(int reply_mode) {
    // set_value's raw write form asks for reply mode 1, so that follow-up query is treated as the
    // read after a write and gets the settle pause. check_value asks for mode 0, which does not
    // pause.
    const bool after_write = reply_mode == 1;
    auto query = std::make_unique<command_parser_impl>(
        [this, after_write](std::string_view received) { return parse_reply({}, received, after_write); },
        reply_mode, "check state", mnemonic_);
    if (secret) query->mark_secret();
    return query;
}

std::unique_ptr<command_generator> basic_property_impl::check_value() {
    // The before and after lists are copied as shared pointers, so every generator this returns
    // runs the same command objects in the order before, query, after.
    shared_commands list = before_;
    list.push_back(make_parser_query(0));
    list.insert(list.end(), after_.begin(), after_.end());
    return std::make_unique<shared_command_generator>(std::move(list));
}

std::unique_ptr<command_generator> basic_property_impl::set_value(property_value v) {
    // value_text runs first, so a subclass that throws (text_property_impl) stops the write before
    // any command exists.
    std::string text = value_text(v);
    shared_commands list;
    if (write_with_readback) {
        auto write = std::make_shared<property_set_command>(
            *this, std::move(text), [this](std::string_view expected, std::string_view received) {
                return parse_reply(expected, received, true);
            });
        if (secret) write->mark_secret();
        list.push_back(std::move(write));
    } else {
        // The raw setter is sent as mnemonic + text + ";". In reply mode 3, basic_command marks
        // neither its setter nor its getter as expecting a reply, so the value is confirmed only
        // by the query that follows.
        auto write = std::make_shared<basic_command>(raw_setter, 3, "set value", mnemonic_ + text);
        if (secret) write->mark_secret();
        list.push_back(std::move(write));
        list.push_back(make_parser_query(1));
    }
    return std::make_unique<shared_command_generator>(std::move(list));
}

bool basic_property_impl::handle_message(std::string_view message) {
    if (!message.starts_with(mnemonic_)) {
        return false;
    }
    // The value is copied before parsing because the parser stores the new value itself.
    const property_value before = value_;
    if (!parser_ || !parser_(*this, {}, message.substr(mnemonic_.size()))) {
        return false;
    }
    // A message that parses to the value already held is consumed but reports no change. With
    // value 5, a message of the mnemonic followed by "5" returns false; one followed by "6"
    // returns true.
    return !property_value_equals(before, value_);
}

std::string basic_property_impl::value_text(const property_value& v) const { return property_value_to_string(v); }

// ---- family members ---------------------------------------------------------

std::string text_property_impl::value_text(const property_value& v) const {
    std::string text = basic_property_impl::value_text(v);
    // 0x7F counts as a control character here. Bytes from 0x80 up pass, so UTF-8 text is allowed.
    const bool unsafe = std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c == ';' || u < 0x20 || u == 0x7F;
    });
    if (unsafe || (!text.empty() && text.back() == '?')) {
        throw std::invalid_argument(fmt::format("property {}: the value may not hold ';', a control character or a "
                                                "trailing '?'",
                                                key_));
    }
    return text;
}

whole_real_property_impl::whole_real_property_impl(std::string_view key, std::string mnemonic,
                                                   shared_commands before, shared_commands after)
    : basic_property_impl(key, std::move(mnemonic), parse_real, std::move(before), std::move(after)) {}

std::string whole_real_property_impl::value_text(const property_value& v) const {
    const double* d = std::get_if<double>(&v);
    // "{:0.0f}" rounds to no decimals: 12.7 becomes "13" and -3.2 becomes "-3".
    return d ? fmt::format("{:0.0f}", *d) : std::string();
}

readonly_property_impl::readonly_property_impl(std::string_view key, std::string mnemonic, parser parse)
    : basic_property_impl(key, std::move(mnemonic), std::move(parse), {}, {}) {}

std::unique_ptr<command_generator> readonly_property_impl::set_value(property_value) { return nullptr; }

void utf8_encoded_readonly_property::store_value(property_value v) {
    const std::string& hex = std::get<std::string>(v);
    std::vector<std::uint8_t> bytes;
    // Checking for an odd length first rejects a dangling half byte before any decoding; six hex
    // digits decode to three bytes.
    if (hex.size() % 2 != 0 || !hex_text::decode_pairs(hex, bytes)) {
        readonly_property_impl::store_value(std::string("Error"));
        return;
    }
    readonly_property_impl::store_value(std::string(bytes.begin(), bytes.end()));
}

formated_basic_property_impl::formated_basic_property_impl(std::string_view key, std::string mnemonic, parser parse,
                                                           shared_commands before, shared_commands after,
                                                           std::string format)
    : basic_property_impl(key, std::move(mnemonic), std::move(parse), std::move(before), std::move(after)),
      format_(std::move(format)) {}

std::string formated_basic_property_impl::value_text(const property_value& v) const {
    // A variant left valueless by an earlier exception is refused with the same exception
    // std::visit itself would raise.
    if (v.valueless_by_exception()) {
        throw std::bad_variant_access();
    }
    return std::visit(
        [this](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, double> || std::is_same_v<T, int> ||
                          std::is_same_v<T, bool>) {
                // fmt::runtime defers the format check to run time, so a format that does not suit
                // the alternative (for example "{:d}" applied to a string) throws
                // fmt::format_error here.
                return fmt::format(fmt::runtime(format_), x);
            } else {
                return {};
            }
        },
        v);
}

custom_formated_basic_property_impl::custom_formated_basic_property_impl(std::string_view key, std::string mnemonic,
                                                                         parser parse, shared_commands before,
                                                                         shared_commands after,
                                                                         std::function<std::string(double)> formatter)
    : basic_property_impl(key, std::move(mnemonic), std::move(parse), std::move(before), std::move(after)),
      formatter_(std::move(formatter)) {}

std::string custom_formated_basic_property_impl::value_text(const property_value& v) const {
    const double* d = std::get_if<double>(&v);
    // Without a formatter, or for a value that is not a double, the setter carries no value text.
    return d && formatter_ ? formatter_(*d) : std::string();
}

ofsset_selection::ofsset_selection(std::string_view key, std::string mnemonic)
    : basic_property_impl(
          key, std::move(mnemonic),
          [](base_basic_property_impl& p, std::string_view expected, std::string_view received) {
              // The device's smallest int has no program-side selection below it.
              const auto v = read_device_int(received);
              // parse_int calls store_value, which is virtual, so ofsset_selection::store_value
              // subtracts 1 from the device count. Excluding the int32 minimum keeps that
              // subtraction within int. The expected text from value_text is already in device
              // counting, so both compared numbers count from 1.
              return v && *v != std::numeric_limits<std::int32_t>::min() && parse_int(p, expected, received);
          },
          {}, {}) {}

std::string ofsset_selection::value_text(const property_value& v) const {
    // Widening to long long keeps the INT_MAX + 1 step from overflowing. Program selection 2 is
    // written as "3".
    return fmt::format("{}", static_cast<long long>(std::get<int>(v)) + 1);
}

// Device count 3 is stored as program selection 2.
void ofsset_selection::store_value(property_value v) { basic_property_impl::store_value(std::get<int>(v) - 1); }

// ---- synced version ---------------------------------------------------------

synced_version_t_property_impl::synced_version_t_property_impl(std::string_view key,
                                                               std::vector<std::string> mnemonics)
    : key_(key), versions_(mnemonics.size()), mnemonics_(std::move(mnemonics)) {}

std::unique_ptr<command_generator> synced_version_t_property_impl::check_value() {
    basic_property_impl::shared_commands list;
    // One query per mnemonic, all in reply mode 0. An empty mnemonic list yields an empty
    // generator, and nothing is stored.
    for (std::size_t i = 0; i < mnemonics_.size(); ++i) {
        list.push_back(std::make_shared<command_parser_impl>(
            [this, i](std::string_view received) {
                const auto v = read_device_version(received);
                if (!v) {
                    return false;
                }
                // Each slot keeps its last read version across runs of check_value.
                versions_[i] = *v;
                // The value is stored only when the last mnemonic's query succeeds. versions_ then
                // has at least one element, so min_element never returns end.
                if (i + 1 == mnemonics_.size()) {
                    store_value(*std::min_element(versions_.begin(), versions_.end()));
                }
                return true;
            },
            0, "check state", mnemonics_[i]));
    }
    return std::make_unique<shared_command_generator>(std::move(list));
}

std::unique_ptr<command_generator> synced_version_t_property_impl::set_value(property_value) { return nullptr; }

void synced_version_t_property_impl::store_value(property_value v) {
    // current_ and value_ are kept in step; a value that is not a version_t throws from std::get
    // before either changes.
    current_ = std::get<version_t>(v);
    value_ = current_;
}

}  // namespace vyk
