/*
 * Prepares text for device commands and builds the commands that carry it. Free text is cleaned in
 * stages. Characters that would end or garble a command are removed. Text that is still too long
 * first loses its spaces and is then cut to the field width. A UTF-8 character split by the cut is
 * dropped, and trailing spaces and question marks go. The public builders pair a mnemonic with
 * such text under a fixed description and reply mode, or wrap a caller's parse callback in a
 * parser command.
 */
#include "device/command_builders.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "device/commands/hex_text.h"

namespace vyk {
namespace {

// Characters that would end a command early or garble the device's display.
bool breaks_a_command(unsigned char c) { return c == ';' || c < 0x20 || c == 0x7F; }

// A UTF-8 continuation byte has the bit pattern 10xxxxxx.
bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes of the sequence a lead byte opens; 1 for ASCII and for bytes that open
// nothing (they stand alone).
std::size_t sequence_length(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// A cut may end inside a multi-byte character; a device would show garbage
// for the half, so the half goes.
void drop_incomplete_tail(std::string& text) {
    // Steps back over at most three continuation bytes; the byte before them should lead the last
    // character. For example, a three-byte lead followed by one continuation gives continuations 1
    // against a length of 3, so both bytes are erased.
    std::size_t lead = text.size();
    std::size_t continuations = 0;
    while (lead > 0 && continuations < 3 && is_continuation(static_cast<unsigned char>(text[lead - 1]))) {
        --lead;
        ++continuations;
    }
    // The text is empty or made only of continuation bytes, so there is no lead to judge.
    if (lead == 0) return;
    // A complete sequence or a lone ASCII byte leaves the text unchanged; only a lead whose
    // sequence needs more bytes than follow it is cut off.
    if (continuations + 1 < sequence_length(static_cast<unsigned char>(text[lead - 1]))) text.erase(lead - 1);
}

// Only ASCII letters, digits, space, hyphen, dot and slash pass; every other byte is removed,
// including each byte of a multi-byte character.
bool device_text_char(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
           c == '.' || c == '/';
}

// tm_mon counts from 0, hence the +1. The double modulo keeps the two-digit year within 0..99 even
// if tm_year % 100 is negative.
std::string upload_time_text(std::chrono::system_clock::time_point now, char minute_separator) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return fmt::format("{:02}/{:02}/{:02} {:02}{}{:02}", local.tm_mday, local.tm_mon + 1,
                       (local.tm_year % 100 + 100) % 100, local.tm_hour, minute_separator, local.tm_min);
}

basic_command upload_time_command(int reply_mode, std::string mnemonic, std::string value) {
    std::string name = "Setting upload time to " + value;
    return basic_command(reply_mode, std::move(name), std::move(mnemonic), std::move(value));
}

basic_command correction_name_command(int reply_mode, std::string mnemonic, std::string value) {
    std::string name = "Setting the VYK name to " + value;
    return basic_command(reply_mode, std::move(name), std::move(mnemonic), std::move(value));
}

}  // namespace

// Only removes characters; unlike fit_to_width it never shortens the text to a width.
std::string drop_command_breaks(std::string text) {
    // A "?" anywhere would turn the setter into a query of the same mnemonic.
    std::erase_if(text, [](char c) { return c == '?' || breaks_a_command(static_cast<unsigned char>(c)); });
    return text;
}

// With width 8, "ab cd efgh ij" (13 bytes) loses its spaces to "abcdefghij" (10) and is cut to
// "abcdefgh". Text already within the width keeps its spaces.
std::string fit_to_width(std::string text, std::size_t width) {
    std::erase_if(text, [](char c) { return breaks_a_command(static_cast<unsigned char>(c)); });
    if (text.size() > width) {
        std::erase(text, ' ');
        if (text.size() > width) text.resize(width);
    }
    // This runs after the cut, so a character split by resize is dropped whole and the result may
    // end up shorter than the width.
    drop_incomplete_tail(text);
    while (!text.empty() && (text.back() == ' ' || text.back() == '?')) text.pop_back();
    return text;
}

// Filtering first means fit_to_width only has to shorten; no multi-byte character is left for its
// tail check.
std::string sanitize_device_text(std::string text, std::size_t width) {
    std::erase_if(text, [](char c) { return !device_text_char(static_cast<unsigned char>(c)); });
    return fit_to_width(std::move(text), width);
}

// At most the first 32 bytes of the text reach the encoder.
std::string to_hex_string(std::string text) {
    constexpr std::size_t max_bytes = 32;
    return hex_text::encode_upper(std::string_view(text).substr(0, max_bytes));
}

basic_command make_upload_time_command(std::string mnemonic, std::chrono::system_clock::time_point now) {
    // Uses reply mode 0 and a colon separator; fit_to_width keeps the colon because it does not
    // break a command.
    return upload_time_command(0, std::move(mnemonic), fit_to_width(upload_time_text(now, ':'), device_field_width));
}

// Uses reply mode 1 and a dot separator, because sanitizing would delete a colon while the slashes
// and dot survive it.
basic_command make_upload_time_command_dotted(std::string mnemonic, std::chrono::system_clock::time_point now) {
    return upload_time_command(1, std::move(mnemonic),
                               sanitize_device_text(upload_time_text(now, '.'), device_field_width));
}

// The same dotted text is hex-encoded instead of being fitted to device_field_width.
basic_command make_upload_time_command_dotted_getter(std::string mnemonic, std::chrono::system_clock::time_point now) {
    return upload_time_command(1, std::move(mnemonic), to_hex_string(upload_time_text(now, '.')));
}

basic_command make_correction_name_command(std::string mnemonic, std::string name) {
    return correction_name_command(0, std::move(mnemonic), fit_to_width(std::move(name), device_field_width));
}

basic_command make_correction_name_command_sanitized(std::string mnemonic, std::string name) {
    return correction_name_command(1, std::move(mnemonic), sanitize_device_text(std::move(name), device_field_width));
}

// The last argument is seconds times 1000, computed in 64 bits so that a large count cannot
// overflow int.
std::unique_ptr<basic_command> make_power_on_command(int reply_mode, int seconds) {
    return std::make_unique<basic_command>(reply_mode, "power on", "Z1POW", "1",
                                           static_cast<std::int64_t>(seconds) * 1000);
}

basic_command_generator& make_power_on_generator(basic_command_generator& generator, int reply_mode, int seconds) {
    return generator.add(*make_power_on_command(reply_mode, seconds));
}

std::unique_ptr<command_parser_impl> make_reference_level_check_command(command_parser_impl::parser parse,
                                                                        int reply_mode) {
    return std::make_unique<command_parser_impl>(std::move(parse), reply_mode, "reference level check", "VYKCLS");
}

// Unlike the reference-level builder, this adds the parser command to the given generator instead
// of returning it.
basic_pcommand_generator& make_valid_check_parser_command(basic_pcommand_generator& generator,
                                                          command_parser_impl::parser parse, int reply_mode) {
    return generator.add(
        std::make_unique<command_parser_impl>(std::move(parse), reply_mode, "vyk valid check", "VYKVAL"));
}

}  // namespace vyk
