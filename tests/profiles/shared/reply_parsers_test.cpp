/*
 * Checks the reply parsers, each of which writes a parsed reply into a bound variable and returns
 * whether it accepted the reply. They cover hexadecimal flags, decimal numbers, bounded selections
 * for enums and plain integers, single letters and whole texts. A rejected reply must leave the
 * bound variable as it was, which each test checks by starting from a known value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "profiles/shared/reply_parsers.h"

namespace {

struct flag_case {
    const char* text;
    bool accepted;
    bool value;  // when accepted
};

struct number_case {
    const char* text;
    bool accepted;
    double value;  // when accepted
};

}  // namespace

TEST(reply_parsers, a_flag_is_a_whole_hexadecimal_number_that_is_not_zero) {
    // Leading blanks, a 0x prefix and a minus sign are accepted. A trailing blank, a bare prefix,
    // a lone sign or a non-hex digit is refused. Twenty F digits are still simply non-zero.
    for (const auto& c : {flag_case{"0", true, false}, flag_case{"1", true, true}, flag_case{"A", true, true},
                          flag_case{"00", true, false}, flag_case{" 1", true, true}, flag_case{"0x1", true, true},
                          flag_case{"-0", true, false}, flag_case{"-1", true, true},
                          flag_case{"FFFFFFFFFFFFFFFFFFFF", true, true}, flag_case{"", false, false},
                          flag_case{"1 ", false, false}, flag_case{"G", false, false}, flag_case{"0x", false, false},
                          flag_case{"+", false, false}}) {
        // Each case runs from both false and true, so a refused reply is seen to keep either
        // value.
        for (const bool before : {false, true}) {
            bool member = before;
            const auto parse = vyk::make_bool_reply_parser(member);
            EXPECT_EQ(parse(c.text), c.accepted) << '"' << c.text << '"';
            EXPECT_EQ(member, c.accepted ? c.value : before) << '"' << c.text << '"';
        }
    }
}

TEST(reply_parsers, a_number_is_a_whole_finite_decimal_number) {
    // Leading blanks, a plus sign, an exponent and a leading dot are accepted. Refused are
    // infinities, NaN, 1e400 (which overflows a double), hexadecimal, a doubled sign, a second dot
    // and anything trailing.
    for (const auto& c : {number_case{"40", true, 40.0}, number_case{"-5.5", true, -5.5},
                          number_case{" 12", true, 12.0}, number_case{"+3", true, 3.0},
                          number_case{"1e2", true, 100.0}, number_case{".5", true, 0.5}, number_case{"", false, 0},
                          number_case{"40;", false, 0}, number_case{"40 ", false, 0}, number_case{"inf", false, 0},
                          number_case{"nan", false, 0}, number_case{"1e400", false, 0}, number_case{"0x10", false, 0},
                          number_case{"+-1", false, 0}, number_case{"-", false, 0}, number_case{"1.2.3", false, 0}}) {
        double member = 7.0;
        const auto parse = vyk::make_number_reply_parser(member);
        EXPECT_EQ(parse(c.text), c.accepted) << '"' << c.text << '"';
        EXPECT_EQ(member, c.accepted ? c.value : 7.0) << '"' << c.text << '"';
    }
}

TEST(reply_parsers, a_long_hexadecimal_text_keeps_a_large_magnitude_instead_of_wrapping) {
    // Nine hex digits exceed 32 bits; 0x100000005 would wrap to 5 in 32 bits, so the magnitude
    // must stay above 5.
    const auto wraps_in_32_bits = vyk::read_hex_reply("100000005");
    ASSERT_TRUE(wraps_in_32_bits);
    EXPECT_GT(wraps_in_32_bits->magnitude, 5u);
    // Two hundred F digits exceed any standard integer width, yet the reply is read, with a
    // magnitude above the 32-bit maximum.
    const auto huge = vyk::read_hex_reply(std::string(200, 'F'));
    ASSERT_TRUE(huge);
    EXPECT_GT(huge->magnitude, 0xFFFFFFFFu);
    // The sign and the 0x prefix are split off, leaving negative set and a magnitude of 31.
    const auto negative = vyk::read_hex_reply("-0x1f");
    ASSERT_TRUE(negative);
    EXPECT_TRUE(negative->negative);
    EXPECT_EQ(negative->magnitude, 31u);
}

namespace {

// unset lies beyond the limit used below, so a refused parse shows up as the enum keeping unset.
enum class two_way { first, second, unset };

}  // namespace

TEST(reply_parsers, one_selection_parser_serves_enumerations_and_plain_numbers_alike) {
    const struct {
        const char* text;
        bool accepted;
        int value;  // when accepted
    } cases[] = {{"0", true, 0}, {"2", true, 2},     {" 0x2", true, 2},  {"-0", true, 0},  {"3", false, 0},
                 {"-1", false, 0}, {"", false, 0},   {"1 ", false, 0},   {"100000001", false, 0}};
    // With limit 2, only 0 to 2 are accepted, and "-0" counts as 0. 3, -1 and 0x100000001, which
    // would wrap to 1 in 32 bits, are all refused.
    for (const auto& c : cases) {
        auto scoped = two_way::unset;
        // The same selection_parser call serves a scoped enum and a std::int32_t, and the two must
        // agree on every case.
        const auto parse_scoped = vyk::selection_parser(scoped, 2);
        EXPECT_EQ(parse_scoped(c.text), c.accepted) << '"' << c.text << '"';
        EXPECT_EQ(scoped, c.accepted ? static_cast<two_way>(c.value) : two_way::unset) << '"' << c.text << '"';
        std::int32_t plain = 7;
        const auto parse_plain = vyk::selection_parser(plain, 2);
        EXPECT_EQ(parse_plain(c.text), c.accepted) << '"' << c.text << '"';
        EXPECT_EQ(plain, c.accepted ? c.value : 7) << '"' << c.text << '"';
    }
}

TEST(reply_parsers, a_letter_is_a_text_of_exactly_one_character) {
    struct letter_case {
        const char* text;
        bool accepted;
    };
    for (const auto& c : {letter_case{"R", true}, letter_case{"L", true}, letter_case{" ", true},
                          letter_case{"", false}, letter_case{"LR", false}, letter_case{"R ", false}}) {
        char member = '?';
        const auto parse = vyk::make_char_reply_parser(member);
        EXPECT_EQ(parse(c.text), c.accepted) << '"' << c.text << '"';
        // A lone blank is a valid letter, but a letter followed by a blank is two characters and
        // is refused.
        EXPECT_EQ(member, c.accepted ? c.text[0] : '?') << '"' << c.text << '"';
    }
}

TEST(reply_parsers, a_text_is_taken_whole_blanks_included) {
    // An empty text, surrounding blanks and an embedded NUL are each accepted and stored byte for
    // byte.
    for (const std::string& text : {std::string(), std::string("   Kitchen  "), std::string("a\0b", 3)}) {
        std::string member = "old";
        const auto parse = vyk::make_text_reply_parser(member);
        EXPECT_TRUE(parse(text));
        EXPECT_EQ(member, text);
    }
}
