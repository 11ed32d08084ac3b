/*
 * Factory functions that build each kind of device property object and return it as a shared
 * pointer, often upcast to the interface a caller needs. The static builders wrap a fixed value in
 * a static_property_impl. The others pair a key with a device mnemonic, a parser from
 * base_basic_property_impl and the optional `before` and `after` shared commands. The formatting
 * builders also supply the text form used when a value is written. No builder keeps state of its
 * own, and each call allocates a new object.
 */
#include "device/property_builders.h"

#include <utility>

#include <fmt/format.h>

namespace vyk {

using impl = base_basic_property_impl;

// Every other static builder funnels into this one. The stored alternative is whatever `v` already
// holds, so a caller passing a property_value directly chooses it.
std::shared_ptr<target_property> make_static_property(std::string_view key, property_value v, bool settable) {
    return std::make_shared<static_property_impl>(key, std::move(v), settable);
}
std::shared_ptr<target_property> make_static_bool_property(std::string_view key, bool v, bool settable) {
    return make_static_property(key, v, settable);
}
// The parameter type picks the alternative: an int lands in the int alternative (index 7), not in
// double or bool. Settable is always false here, unlike in the _flagged variant below.
std::shared_ptr<target_property> make_static_int_property(std::string_view key, int v) {
    return make_static_property(key, v, false);
}
std::shared_ptr<target_property> make_static_int_property_flagged(std::string_view key, int v, bool settable) {
    return make_static_property(key, v, settable);
}
// Stored in the double alternative (index 6) and never settable.
std::shared_ptr<target_property> make_static_double_property(std::string_view key, double v) {
    return make_static_property(key, v, false);
}
// The list is moved into the vector<int> alternative (index 3), so the caller's vector is left
// moved-from.
std::shared_ptr<target_property> make_static_list_property(std::string_view key, std::vector<int>&& v) {
    return make_static_property(key, std::move(v), false);
}
std::shared_ptr<target_property> make_static_string_property(std::string_view key, std::vector<std::string>&& v) {
    return make_static_property(key, std::move(v), false);
}

std::shared_ptr<readonly_property_impl> make_readonly_property(std::string_view key, std::string mnemonic,
                                                               impl::parser parse) {
    return std::make_shared<readonly_property_impl>(key, std::move(mnemonic), std::move(parse));
}
// The flag and number builders differ only in the parser they hand to basic_property_impl:
// parse_bool here, parse_int in make_number_property.
std::shared_ptr<basic_property_impl> make_flag_property(std::string_view key, std::string mnemonic,
                                                        shared_commands before, shared_commands after) {
    return std::make_shared<basic_property_impl>(key, std::move(mnemonic), impl::parse_bool, std::move(before),
                                                 std::move(after));
}
std::shared_ptr<basic_property_impl> make_number_property(std::string_view key, std::string mnemonic,
                                                          shared_commands before, shared_commands after) {
    return std::make_shared<basic_property_impl>(key, std::move(mnemonic), impl::parse_int, std::move(before),
                                                 std::move(after));
}
// Built as a text_property_impl but returned through its basic_property_impl base, so callers get
// the same type as from the flag and number builders.
std::shared_ptr<basic_property_impl> make_text_property(std::string_view key, std::string mnemonic,
                                                        shared_commands before, shared_commands after) {
    return std::make_shared<text_property_impl>(key, std::move(mnemonic), impl::parse_text, std::move(before),
                                                 std::move(after));
}
// This builder and make_formated_property below are near twins. This one parses replies with
// parse_real, the other with parse_int, and both pass `format` last to
// formated_basic_property_impl.
std::shared_ptr<formated_basic_property_impl> make_formatted_property(std::string format, std::string_view key,
                                                                      std::string mnemonic, shared_commands before,
                                                                      shared_commands after) {
    return std::make_shared<formated_basic_property_impl>(key, std::move(mnemonic), impl::parse_real,
                                                          std::move(before), std::move(after), std::move(format));
}
std::shared_ptr<formated_basic_property_impl> make_formated_property(std::string format, std::string_view key,
                                                                     std::string mnemonic, shared_commands before,
                                                                     shared_commands after) {
    return std::make_shared<formated_basic_property_impl>(key, std::move(mnemonic), impl::parse_int,
                                                          std::move(before), std::move(after), std::move(format));
}
// Only the text of the typed key is kept. The formatter gives "+3" for 2.6, "0" for 0.0 and "-3"
// for -3.0; the plus sign appears only above zero.
std::shared_ptr<custom_formated_basic_property_impl> make_stupid_kvr_formated_trim(
    properties::property_type<double> key, std::string mnemonic, shared_commands before, shared_commands after) {
    return std::make_shared<custom_formated_basic_property_impl>(
        key.key, std::move(mnemonic), impl::parse_real, std::move(before), std::move(after),
        [](double v) { return v > 0 ? fmt::format("{:+0.0f}", v) : fmt::format("{:0.0f}", v); });
}
// Same as the trim above but with no forced sign, so 2.6 gives "3".
std::shared_ptr<custom_formated_basic_property_impl> make_stupid_kvr_formated_trim_q1(
    properties::property_type<double> key, std::string mnemonic, shared_commands before, shared_commands after) {
    return std::make_shared<custom_formated_basic_property_impl>(key.key, std::move(mnemonic), impl::parse_real,
                                                                 std::move(before), std::move(after),
                                                                 [](double v) { return fmt::format("{:0.0f}", v); });
}
// No parser is passed here, unlike the other command-backed builders; whole_real_property_impl is
// built from the key, mnemonic and shared commands alone.
std::shared_ptr<basic_property_impl> make_command_property(std::string_view key, std::string mnemonic,
                                                           shared_commands before, shared_commands after) {
    return std::make_shared<whole_real_property_impl>(key, std::move(mnemonic), std::move(before), std::move(after));
}
// Takes only a key and a mnemonic, with no parser and no before or after commands.
std::shared_ptr<command_property> make_command_property_from_mnemonic(std::string_view key, std::string mnemonic) {
    return std::make_shared<command_property>(key, std::move(mnemonic));
}
// `texts` is moved into the query_property together with the mnemonic that queries it.
std::shared_ptr<query_property> make_query_property(std::string_view key, std::vector<std::string>&& texts,
                                                    std::string query_mnemonic) {
    return std::make_shared<query_property>(key, std::move(texts), std::move(query_mnemonic));
}

}  // namespace vyk
