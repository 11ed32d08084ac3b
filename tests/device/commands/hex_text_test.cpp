/*
 * Checks the hex_text helpers. parse_strict accepts one to eight hex digits and nothing else.
 * parse_lenient also allows leading blanks, a sign and a 0x prefix, but must still consume the
 * whole text. decode_pairs turns digit pairs into bytes and empties its output on failure, while
 * encode_upper writes upper-case pairs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "device/commands/hex_text.h"

using namespace std::string_literals;
namespace hex = vyk::hex_text;

TEST(hex_text, strict_and_lenient_numbers_read_as_their_rules_say) {
    struct row {
        std::string text;
        std::optional<std::uint32_t> strict;
        std::optional<std::uint32_t> lenient;
    };
    // In these rows "-1" is negated in 32 bits to give 0xFFFFFFFF. The whole view is read, so the
    // NUL and "zz" after "1" fail both readings.
    const row rows[] = {
        {"0", 0u, 0u},
        {"1f", 0x1Fu, 0x1Fu},
        {"DEADBEEF", 0xDEADBEEFu, 0xDEADBEEFu},
        {"123456789", std::nullopt, std::nullopt},  // beyond 32 bits / 8 characters
        {"", std::nullopt, std::nullopt},
        {" 1F", std::nullopt, 0x1Fu},  // blanks, sign and prefix: lenient only
        {"+1F", std::nullopt, 0x1Fu},
        {"-1", std::nullopt, 0xFFFFFFFFu},
        {"0x1F", std::nullopt, 0x1Fu},
        {"0X1f", std::nullopt, 0x1Fu},
        {"1F ", std::nullopt, std::nullopt},  // nothing may follow the number
        {"1G", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"  ", std::nullopt, std::nullopt},
        {"0x", std::nullopt, 0u},  // the C library reads a bare prefix as 0
        {"-0x", std::nullopt, 0u},
        {"1\0zz"s, std::nullopt, std::nullopt},  // an embedded NUL ends nothing early
    };
    for (const row& r : rows) {
        EXPECT_EQ(hex::parse_strict(r.text), r.strict) << '"' << r.text << '"';
        EXPECT_EQ(hex::parse_lenient(r.text), r.lenient) << '"' << r.text << '"';
    }
}

TEST(hex_text, pairs_decode_strictly_or_as_lenient_fields) {
    // The output starts non-empty to show that decode_pairs replaces its contents rather than
    // appending.
    std::vector<std::uint8_t> out{9};
    EXPECT_TRUE(hex::decode_pairs("00fF7a", out));
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0x00, 0xFF, 0x7A}));
    EXPECT_TRUE(hex::decode_pairs("ABC", out));  // a last lone digit is ignored
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0xAB}));
    EXPECT_FALSE(hex::decode_pairs("AB F", out));
    EXPECT_TRUE(out.empty());

    // The lenient form reads two-character fields "AB", " F" and "-1", each as a lenient number
    // cut to a byte: 0xAB, 0x0F and 0xFF.
    EXPECT_TRUE(hex::decode_pairs_lenient("AB F-1", out));
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0xAB, 0x0F, 0xFF}));
    // "xZ" is not a number, so the call fails and out is emptied.
    EXPECT_FALSE(hex::decode_pairs_lenient("ABxZ", out));
    EXPECT_TRUE(out.empty());
}

TEST(hex_text, bytes_encode_as_upper_case_pairs) {
    // These are the ASCII codes of "Demo".
    EXPECT_EQ(hex::encode_upper(std::string_view("Demo")), "44656D6F");
    const std::uint8_t bytes[] = {0x00, 0x0A, 0xFF};
    EXPECT_EQ(hex::encode_upper(std::span<const std::uint8_t>(bytes)), "000AFF");
    EXPECT_EQ(hex::encode_upper(std::string_view()), "");
}
