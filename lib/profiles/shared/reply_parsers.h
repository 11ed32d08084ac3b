#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/version.h"

namespace vyk {

/// A reply's value text read as one hexadecimal number: the magnitude of the
/// digits (it stops growing once it passes 2^32, so a long text cannot wrap
/// into a small value) and whether a minus sign stood in front.
struct hex_reply_number {
    std::uint64_t magnitude = 0;
    bool negative = false;
};

/// The value text read whole as the C library's base-16 conversion of an
/// unsigned number reads it in the "C" locale: leading white space, a sign,
/// and a "0x" prefix in front of a digit are allowed; the digits must use up
/// the rest of the text. Nothing when they do not, or when there is no digit.
/// Written out because the program's locale need not be "C".
std::optional<hex_reply_number> read_hex_reply(std::string_view text);

/// The value text read whole as a decimal real number: leading white space and
/// one sign, then digits with an optional '.' and exponent. Nothing for
/// anything left over, for the names of infinity and NaN, and for a number
/// outside the range of double.
std::optional<double> read_decimal_reply(std::string_view text);

/// The parser type of a query whose reply fills one value in place.
using reply_parser = std::function<bool(std::string_view)>;

/// Sets `member` to whether the hexadecimal value is not 0; a text that does
/// not read leaves it alone and fails. `member` must outlive the parser.
reply_parser make_bool_reply_parser(bool& member);

/// Stores the decimal value in `member`; a text that does not read leaves it
/// alone and fails. `member` must outlive the parser.
reply_parser make_number_reply_parser(double& member);

/// The value text read whole as read_hex_reply reads it, when the number lies
/// between 0 and `largest`; nothing otherwise. The whole magnitude is compared,
/// so a text that would only wrap into the range ("100000005") is refused, and
/// a minus sign leaves only -0.
std::optional<std::int32_t> read_selection_reply(std::string_view text, std::int32_t largest);

/// The receivers' enumerated settings, one form for every receiver family:
/// stores the value in `member` when read_selection_reply accepts it with
/// `largest`, and otherwise leaves `member` as it was and fails, so that a
/// value the screens cannot show never enters a context. `member` must outlive
/// the parser.
template <class E>
reply_parser selection_parser(E& member, std::int32_t largest) {
    return [&member, largest](std::string_view text) {
        const auto value = read_selection_reply(text, largest);
        if (!value) {
            return false;
        }
        member = static_cast<E>(*value);
        return true;
    };
}

/// Stores a value text that is exactly "x.y.z" (decimal components, nothing
/// after the last one) in `member`; anything else leaves it alone and fails.
/// `member` must outlive the parser.
reply_parser make_version_reply_parser(version_t& member);

/// Stores a value text of exactly one character in `member`; any other length
/// leaves it alone and fails. `member` must outlive the parser.
reply_parser make_char_reply_parser(char& member);

/// Stores the whole value text in `member`; never fails. `member` must outlive
/// the parser.
reply_parser make_text_reply_parser(std::string& member);

}  // namespace vyk
