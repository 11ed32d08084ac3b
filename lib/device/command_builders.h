#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "device/commands/basic_command.h"
#include "device/commands/command_generators.h"
#include "device/commands/command_kinds.h"

namespace vyk {

/// Texts and commands several device families send alike.
///
/// Device text fields are byte fields. Names come from users and project files,
/// and a ";" inside a value would end the command and start another, so every
/// fitted value first loses ";" and control characters, never ends inside a
/// UTF-8 sequence and never ends in "?" (which would read as a query).

/// Drops ";", "?" and control characters and nothing else: for a value that
/// keeps its length and blanks (a name the device lays out itself).
std::string drop_command_breaks(std::string text);

/// Drops ";" and control characters; a text longer than `width` bytes then loses
/// every space and is cut to `width` bytes (an incomplete trailing UTF-8
/// sequence is dropped, so the result may be shorter); trailing spaces and "?"
/// are removed last.
std::string fit_to_width(std::string text, std::size_t width);

/// Keeps only ASCII letters, digits, space, "-", "." and "/", then fits the text
/// as fit_to_width does.
std::string sanitize_device_text(std::string text, std::size_t width);

/// The first 32 bytes of the text, each as two upper-case hexadecimal digits.
std::string to_hex_string(std::string text);

/// The width of the name and time fields of the devices.
inline constexpr std::size_t device_field_width = 16;

/// Stores the upload time "dd/mm/yy HH:MM" (local time), reply mode 0.
basic_command make_upload_time_command(std::string mnemonic,
                                       std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
/// Stores the upload time "dd/mm/yy HH.MM", sanitized, reply mode 1.
basic_command make_upload_time_command_dotted(
    std::string mnemonic, std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
/// Stores the upload time "dd/mm/yy HH.MM" in hexadecimal, reply mode 1.
basic_command make_upload_time_command_dotted_getter(
    std::string mnemonic, std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

/// Stores the correction's name, fitted to the field, reply mode 0.
basic_command make_correction_name_command(std::string mnemonic, std::string name);
/// Stores the correction's name, sanitized, reply mode 1.
basic_command make_correction_name_command_sanitized(std::string mnemonic, std::string name);

/// "Z1POW" "1": waits up to `seconds` for the device to confirm it is on.
std::unique_ptr<basic_command> make_power_on_command(int reply_mode, int seconds);
/// Appends the power-on command.
basic_command_generator& make_power_on_generator(basic_command_generator& generator, int reply_mode, int seconds);

/// The query "VYKCLS" whose reply the family's parser judges.
std::unique_ptr<command_parser_impl> make_reference_level_check_command(command_parser_impl::parser parse,
                                                                        int reply_mode);
/// Appends the query "VYKVAL" whose reply the family's parser judges.
basic_pcommand_generator& make_valid_check_parser_command(basic_pcommand_generator& generator,
                                                          command_parser_impl::parser parse, int reply_mode);

}  // namespace vyk
