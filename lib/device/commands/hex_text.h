#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vyk::hex_text {

/// The value of one hexadecimal digit (either case), or -1.
int digit_value(char c) noexcept;

/// Strict: `text` is one hexadecimal number of digits only (either case), no
/// sign, prefix or blanks, that fits 32 bits. No value otherwise.
std::optional<std::uint32_t> parse_strict(std::string_view text);

/// Lenient: the field read as the C format "%08X%c" reads it, which must make
/// exactly one conversion (at most 8 characters; leading blanks, a sign and a
/// "0x" prefix are accepted, a minus sign negates modulo 2^32; nothing may
/// follow the number). A field holding a NUL is refused. No value otherwise.
std::optional<std::uint32_t> parse_lenient(std::string_view text);

/// Decodes consecutive pairs of hexadecimal digits (either case) into `out`.
/// False, with `out` emptied, when a pair is not two digits; a last unpaired
/// character is ignored.
bool decode_pairs(std::string_view text, std::vector<std::uint8_t>& out);

/// Decodes consecutive pairs of characters, each read like `parse_lenient`
/// (so " F" and "+F" are bytes too); the byte is the number's low 8 bits.
/// False, with `out` emptied, when a pair does not read.
bool decode_pairs_lenient(std::string_view text, std::vector<std::uint8_t>& out);

/// Two upper-case hexadecimal digits per byte.
std::string encode_upper(std::span<const std::uint8_t> bytes);
std::string encode_upper(std::string_view bytes);

}  // namespace vyk::hex_text
