/*
 * Converts between hexadecimal text and numbers or bytes. The strict readers use digit_value and
 * std::from_chars, which refuse signs, prefixes and blanks. The lenient readers go through sscanf,
 * so they accept what the C format accepts. encode_upper writes upper-case digits through a lookup
 * table.
 */
#include "device/commands/hex_text.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace vyk::hex_text {
namespace {

constexpr char upper_digits[] = "0123456789ABCDEF";

}  // namespace

int digit_value(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::uint32_t> parse_strict(std::string_view text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
    // The stop check refuses trailing characters, for example "1FZ". An empty text fails inside
    // from_chars.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::optional<std::uint32_t> parse_lenient(std::string_view text) {
    if (text.size() > 8) return std::nullopt;
    // The C conversion would stop at a NUL and take what stands before it.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    // The buffer is zero-filled and longer than the 8 characters allowed, so the field always
    // reaches sscanf NUL-terminated.
    std::array<char, 16> buffer{};
    text.copy(buffer.data(), text.size());
    unsigned int value = 0;
    char trailing = 0;
    // Exactly one conversion: the number took the whole field. The C library's
    // own reading keeps its rules for blanks, signs and prefixes.
    if (std::sscanf(buffer.data(), "%08X%c", &value, &trailing) != 1) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

bool decode_pairs(std::string_view text, std::vector<std::uint8_t>& out) {
    out.clear();
    out.reserve(text.size() / 2);
    // The condition i + 1 < size stops before a last odd character, so "ABC" decodes to the single
    // byte 0xAB.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = digit_value(text[i]);
        const int lo = digit_value(text[i + 1]);
        if (hi < 0 || lo < 0) {
            out.clear();
            return false;
        }
        // For example, "7f" gives 7 * 16 + 15 = 127.
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return true;
}

bool decode_pairs_lenient(std::string_view text, std::vector<std::uint8_t>& out) {
    out.clear();
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const auto value = parse_lenient(text.substr(i, 2));
        if (!value) {
            out.clear();
            return false;
        }
        // A pair like "-1" reads as 0xFFFFFFFF, and the mask keeps 0xFF.
        out.push_back(static_cast<std::uint8_t>(*value & 0xFF));
    }
    return true;
}

std::string encode_upper(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        text.push_back(upper_digits[b >> 4]);
        text.push_back(upper_digits[b & 0x0F]);
    }
    return text;
}

std::string encode_upper(std::string_view bytes) {
    return encode_upper(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace vyk::hex_text
