#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/version.h"

namespace vyk {

/// Rules by which texts from a device become values. Every reader answers
/// "not a value" with an empty optional and never throws. Numbers are read
/// with fixed-width types and independently of the process locale.

/// "0" is false, a single character "1" to "9" true; anything else is no bool.
std::optional<bool> read_device_bool(std::string_view text);

/// A leading base-10 number after optional white space and sign; trailing
/// characters are ignored. No digits, or a number outside 32 bits, is no int.
std::optional<std::int32_t> read_device_int(std::string_view text);

/// A leading real number after optional white space ('.' is the decimal
/// point whatever the locale); trailing characters are ignored. No number, or
/// one outside the range of double, is no double.
std::optional<double> read_device_double(std::string_view text);

/// Exactly "x.y.z" (see version_t::parse).
std::optional<version_t> read_device_version(std::string_view text);

/// Any non-empty text.
std::optional<std::string> read_device_text(std::string_view text);

/// Parses a fixed version literal of a device family, its terminating NUL
/// included. Throws std::invalid_argument "version strings must have format
/// x.y.z" for a malformed literal.
template <std::size_t N>
version_t make_version_from_literal(const char (&literal)[N]) {
    return version_t::parse(std::string_view(literal, N));
}

}  // namespace vyk
