/*
 * Converts UTF-16 and UTF-32 wide text to UTF-8: UTF-16 joins surrogate pairs and replaces lone
 * surrogates with U+FFFD, while wide text with any invalid code point is rejected outright.
 */
#include "pals/to_utf8.h"

namespace vyk::mini_pals {
namespace {

// Encodes one code point by range, e.g. U+00E9 gives 0xC3 0xA9; callers keep cp at or below
// 0x10FFFF.
void append_code_point(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

constexpr bool is_high_surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool is_low_surrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr char32_t replacement_character = 0xFFFD;

}  // namespace

std::string to_utf8(std::u16string_view text) {
    std::string out;
    // Each unit yields at least one byte, so the input length is a lower bound for the output.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (is_high_surrogate(unit) && i + 1 < text.size() && is_low_surrogate(text[i + 1])) {
            const char32_t low = text[++i];
            // E.g. D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, encoded as four bytes.
            append_code_point(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else if (is_high_surrogate(unit) || is_low_surrogate(unit)) {
            append_code_point(out, replacement_character);
        } else {
            append_code_point(out, unit);
        }
    }
    return out;
}

std::optional<std::string> wide_to_utf8(std::wstring_view text) {
    static_assert(sizeof(wchar_t) == 4, "wide strings are expected to hold UTF-32");
    std::string out;
    out.reserve(text.size());
    for (const wchar_t w : text) {
        const auto cp = static_cast<char32_t>(w);
        // Unlike to_utf8, the whole conversion fails here rather than substituting U+FFFD.
        if (cp > 0x10FFFF || is_high_surrogate(cp) || is_low_surrogate(cp)) return std::nullopt;
        append_code_point(out, cp);
    }
    return out;
}

}  // namespace vyk::mini_pals
