/*
 * Declares the property builders, grouped as static values fixed at construction, read-only and
 * settable mnemonic-backed properties, formatted writers, and bare command and query properties.
 * Every settable builder defaults `before` and `after` to empty shared_commands, so such a
 * property can be built from a key and a mnemonic alone.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/command_properties.h"
#include "device/fixed_properties.h"

namespace vyk {

using shared_commands = basic_property_impl::shared_commands;

// A static property holds `v` from construction on. Of the typed wrappers, only the bool and
// _flagged int variants let the caller make it settable.
std::shared_ptr<target_property> make_static_property(std::string_view key, property_value v, bool settable);
std::shared_ptr<target_property> make_static_bool_property(std::string_view key, bool v, bool settable);
// Never settable; use make_static_int_property_flagged when the int must be writable.
std::shared_ptr<target_property> make_static_int_property(std::string_view key, int v);
std::shared_ptr<target_property> make_static_int_property_flagged(std::string_view key, int v, bool settable);
std::shared_ptr<target_property> make_static_double_property(std::string_view key, double v);
// The list and string-list wrappers take rvalue references, so the caller's vector is moved into
// the property rather than copied.
std::shared_ptr<target_property> make_static_list_property(std::string_view key, std::vector<int>&& v);
std::shared_ptr<target_property> make_static_string_property(std::string_view key, std::vector<std::string>&& v);

// Unlike the settable builders, it takes the parser explicitly and accepts no before or after
// commands.
std::shared_ptr<readonly_property_impl> make_readonly_property(std::string_view key, std::string mnemonic,
                                                               base_basic_property_impl::parser parse);
std::shared_ptr<basic_property_impl> make_flag_property(std::string_view key, std::string mnemonic,
                                                        shared_commands before = {}, shared_commands after = {});
std::shared_ptr<basic_property_impl> make_number_property(std::string_view key, std::string mnemonic,
                                                          shared_commands before = {}, shared_commands after = {});
/// Refuses a value holding ";", a control character or a trailing "?"
/// (std::invalid_argument, nothing sent).
std::shared_ptr<basic_property_impl> make_text_property(std::string_view key, std::string mnemonic,
                                                        shared_commands before = {}, shared_commands after = {});
/// Real values written through `format`.
std::shared_ptr<formated_basic_property_impl> make_formatted_property(std::string format, std::string_view key,
                                                                      std::string mnemonic,
                                                                      shared_commands before = {},
                                                                      shared_commands after = {});
/// Int values written through `format`.
std::shared_ptr<formated_basic_property_impl> make_formated_property(std::string format, std::string_view key,
                                                                     std::string mnemonic,
                                                                     shared_commands before = {},
                                                                     shared_commands after = {});
/// A level trim: "{:+0.0f}" above 0, "{:0.0f}" otherwise.
std::shared_ptr<custom_formated_basic_property_impl> make_stupid_kvr_formated_trim(
    properties::property_type<double> key, std::string mnemonic, shared_commands before = {},
    shared_commands after = {});
/// A level trim written with "{:0.0f}".
std::shared_ptr<custom_formated_basic_property_impl> make_stupid_kvr_formated_trim_q1(
    properties::property_type<double> key, std::string mnemonic, shared_commands before = {},
    shared_commands after = {});
/// A real setting written through shared commands: `before` and `after` run
/// around the read query; the setter carries the whole value ("{:0.0f}").
std::shared_ptr<basic_property_impl> make_command_property(std::string_view key, std::string mnemonic,
                                                           shared_commands before = {}, shared_commands after = {});
// The resulting command property holds only its key and mnemonic.
std::shared_ptr<command_property> make_command_property_from_mnemonic(std::string_view key, std::string mnemonic);
// `texts` is taken by rvalue reference, so callers must pass a temporary or an explicitly moved
// vector.
std::shared_ptr<query_property> make_query_property(std::string_view key, std::vector<std::string>&& texts,
                                                    std::string query_mnemonic);

}  // namespace vyk
