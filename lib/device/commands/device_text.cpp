/*
 * Reads device reply texts into values. The number readers share number_start, which strips the
 * blanks and '+' that std::from_chars refuses. from_chars then reads a leading number
 * independently of the locale. Every failure is reported as an empty optional.
 */
#include "device/commands/device_text.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace vyk {
namespace {

// White space as the C locale knows it.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Drops leading white space and a '+' sign; a '+' must be followed by a
// digit or '.' so that "+-5" stays rejected.
std::optional<std::string_view> number_start(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) {
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || !(is_digit(text.front()) || text.front() == '.')) {
            return std::nullopt;
        }
    }
    return text;
}

}  // namespace

std::optional<bool> read_device_bool(std::string_view text) {
    // Only a single digit counts, so "10" and "" are no bool.
    if (text.size() != 1 || !is_digit(text.front())) {
        return std::nullopt;
    }
    return text.front() != '0';
}

std::optional<std::int32_t> read_device_int(std::string_view text) {
    const auto start = number_start(text);
    if (!start) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    // from_chars stops at the first non-digit, so "42V" reads 42. It still takes a leading '-',
    // and a value outside 32 bits makes ec non-zero.
    const auto [end, ec] = std::from_chars(start->data(), start->data() + start->size(), value, 10);
    if (ec != std::errc{}) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> read_device_double(std::string_view text) {
    const auto start = number_start(text);
    if (!start) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] =
        std::from_chars(start->data(), start->data() + start->size(), value, std::chars_format::general);
    if (ec != std::errc{}) {
        return std::nullopt;
    }
    return value;
}

std::optional<version_t> read_device_version(std::string_view text) {
    // version_t::parse reports a malformed text by throwing std::invalid_argument; other
    // exceptions pass through to the caller.
    try {
        return version_t::parse(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::optional<std::string> read_device_text(std::string_view text) {
    // An empty text is the only one refused.
    if (text.empty()) {
        return std::nullopt;
    }
    return std::string(text);
}

}  // namespace vyk
