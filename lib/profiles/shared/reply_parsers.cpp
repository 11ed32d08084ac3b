/*
 * Parses device replies. read_hex_reply and read_decimal_reply are strict scanners: they skip
 * leading whitespace, take one sign, and then require every remaining character to belong to the
 * number, so trailing text or spaces fail. The make_*_reply_parser functions wrap them in
 * callables that return whether a reply was accepted and write the caller's variable by reference
 * only on success. That variable must outlive the callable.
 */
#include "profiles/shared/reply_parsers.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "device/commands/hex_text.h"

namespace vyk {
namespace {

// These are the characters std::isspace accepts in the C locale: space, and tab through carriage
// return.
bool is_c_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool is_decimal_part(char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'; }

// Accumulation stops once the magnitude is above 2^32. The value then stays above every 32-bit
// number and never wraps, since the most it reaches is 16 × 2^32 + 15.
constexpr std::uint64_t saturation = std::uint64_t{1} << 32;

}  // namespace

std::optional<hex_reply_number> read_hex_reply(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && is_c_space(text[i])) {
        ++i;
    }
    hex_reply_number number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number.negative = text[i] == '-';
        ++i;
    }
    // A prefix counts only before a digit: "0x" alone is the number 0 followed by "x".
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        hex_text::digit_value(text[i + 2]) >= 0) {
        i += 2;
    }
    const std::size_t first_digit = i;
    // Example: " -1F" skips the space, takes the sign and reads magnitude 31, negative. "1F "
    // fails on the trailing space.
    for (; i < text.size(); ++i) {
        const int digit = hex_text::digit_value(text[i]);
        if (digit < 0) {
            return std::nullopt;
        }
        if (number.magnitude <= saturation) {
            number.magnitude = number.magnitude * 16 + static_cast<std::uint64_t>(digit);
        }
    }
    // With no digits at all (empty, only whitespace, or only a sign), there is no number.
    if (i == first_digit) {
        return std::nullopt;
    }
    return number;
}

std::optional<double> read_decimal_reply(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && is_c_space(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // from_chars accepts a leading '-' itself, so a second sign must be refused below; "--5" would
    // otherwise come back as 5.
    const std::string_view rest = text.substr(i);
    // Only digits, point and exponent: from_chars would also take "inf" and "nan".
    if (rest.empty() || rest.front() == '+' || rest.front() == '-') {
        return std::nullopt;
    }
    for (const char c : rest) {
        if (!is_decimal_part(c)) {
            return std::nullopt;
        }
    }
    double value = 0.0;
    // The whole rest must be consumed, so "1e", which parses only as far as the 1, fails. A result
    // outside double's range fails on ec. Example: "  -2.5e1" gives -25.
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
    if (ec != std::errc{} || end != rest.data() + rest.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// Accepts 0 to `largest`. "-0" counts as 0, any other negative fails, and a negative `largest`
// rejects everything. Saturation keeps long replies above any int32 bound, so the cast cannot
// truncate.
std::optional<std::int32_t> read_selection_reply(std::string_view text, std::int32_t largest) {
    const auto number = read_hex_reply(text);
    if (!number || largest < 0 || number->magnitude > static_cast<std::uint64_t>(largest) ||
        (number->negative && number->magnitude != 0)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(number->magnitude);
}

reply_parser make_version_reply_parser(version_t& member) {
    // `member` is written only after parse succeeds, so a refused reply keeps the earlier version.
    // Exceptions other than std::invalid_argument pass through.
    return [&member](std::string_view text) {
        // The model's reader lets a final "." or NUL through (literals carry
        // one); a device reply must end on the last digit.
        if (text.empty() || text.back() == '.' || text.find('\0') != std::string_view::npos) {
            return false;
        }
        try {
            member = version_t::parse(text);
        } catch (const std::invalid_argument&) {
            return false;
        }
        return true;
    };
}

reply_parser make_bool_reply_parser(bool& member) {
    return [&member](std::string_view text) {
        // Any hex number is accepted: zero is false and anything else is true. The sign is
        // ignored, so "-1" is true.
        const auto number = read_hex_reply(text);
        if (!number) {
            return false;
        }
        member = number->magnitude != 0;
        return true;
    };
}

reply_parser make_number_reply_parser(double& member) {
    return [&member](std::string_view text) {
        // This reads decimal, unlike the bool parser, so "10" is ten, not sixteen.
        const auto value = read_decimal_reply(text);
        if (!value) {
            return false;
        }
        member = *value;
        return true;
    };
}

reply_parser make_char_reply_parser(char& member) {
    return [&member](std::string_view text) {
        // Exactly one character is required, and it is kept as is, with no trimming.
        if (text.size() != 1) {
            return false;
        }
        member = text.front();
        return true;
    };
}

reply_parser make_text_reply_parser(std::string& member) {
    // Every reply is accepted, empty included, and nothing is trimmed.
    return [&member](std::string_view text) {
        member.assign(text);
        return true;
    };
}

}  // namespace vyk
