#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyk::mini_pals {

/// UTF-8 form of a UTF-16 string (as USB string descriptors carry it).
/// An unpaired surrogate becomes U+FFFD; an empty input gives an empty string.
std::string to_utf8(std::u16string_view text);

/// UTF-8 form of a wide string of this platform (wchar_t holds one UTF-32 code
/// point, as hidapi hands out its strings). No value when a character is not a
/// Unicode scalar value (a surrogate or beyond U+10FFFF).
std::optional<std::string> wide_to_utf8(std::wstring_view text);

}  // namespace vyk::mini_pals
