/*
 * Implements three property kinds that differ in what a write produces. The static kind keeps the
 * value only when settable and hands back no generator. The command kind returns a one-setter
 * generator. The query kind discards the value and sends each stored text, each followed by a
 * query.
 */
#include "device/fixed_properties.h"

#include <utility>

#include "device/commands/command_generators.h"

namespace vyk {

static_property_impl::static_property_impl(std::string_view key, property_value v, bool settable)
    : key_(key), value_(std::move(v)), settable_(settable) {}

std::unique_ptr<command_generator> static_property_impl::set_value(property_value v) {
    if (settable_) {
        value_ = std::move(v);
    }
    // Null means there is nothing to send, so callers of set_value must accept a null generator.
    return nullptr;
}

command_property::command_property(std::string_view key, std::string mnemonic)
    : key_(key), mnemonic_(std::move(mnemonic)) {}

std::unique_ptr<command_generator> command_property::check_value() { return make_basic_command_generator(); }

std::unique_ptr<command_generator> command_property::set_value(property_value v) {
    auto generator = make_basic_command_generator();
    generator->add_raw(3, key_, mnemonic_ + property_value_to_string(v));
    value_ = std::move(v);
    return generator;
}

query_property::query_property(std::string_view key, std::vector<std::string> texts, std::string query_mnemonic)
    : key_(key), texts_(std::move(texts)), query_mnemonic_(std::move(query_mnemonic)) {}

std::unique_ptr<command_generator> query_property::check_value() { return make_basic_command_generator(); }

std::unique_ptr<command_generator> query_property::set_value(property_value) {
    auto generator = make_basic_command_generator();
    for (const auto& text : texts_) {
        generator->add_raw(3, key_, text);
        // query_mnemonic_ is reused for every text, so the device is asked the same question after
        // each command; an empty texts_ gives a generator with nothing added.
        generator->add_query(0, key_, query_mnemonic_);
    }
    return generator;
}

}  // namespace vyk
