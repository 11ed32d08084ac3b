#include <gtest/gtest.h>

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
    for (const auto& c : {flag_case{"0", true, false}, flag_case{"1", true, true}, flag_case{"A", true, true},
                          flag_case{"00", true, false}, flag_case{" 1", true, true}, flag_case{"0x1", true, true},
                          flag_case{"-0", true, false}, flag_case{"-1", true, true},
                          flag_case{"FFFFFFFFFFFFFFFFFFFF", true, true}, flag_case{"", false, false},
                          flag_case{"1 ", false, false}, flag_case{"G", false, false}, flag_case{"0x", false, false},
                          flag_case{"+", false, false}}) {
        for (const bool before : {false, true}) {
            bool member = before;
            const auto parse = vyk::make_bool_reply_parser(member);
            EXPECT_EQ(parse(c.text), c.accepted) << '"' << c.text << '"';
            EXPECT_EQ(member, c.accepted ? c.value : before) << '"' << c.text << '"';
        }
    }
}

TEST(reply_parsers, a_number_is_a_whole_finite_decimal_number) {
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
    const auto wraps_in_32_bits = vyk::read_hex_reply("100000005");
    ASSERT_TRUE(wraps_in_32_bits);
    EXPECT_GT(wraps_in_32_bits->magnitude, 5u);
    const auto huge = vyk::read_hex_reply(std::string(200, 'F'));
    ASSERT_TRUE(huge);
    EXPECT_GT(huge->magnitude, 0xFFFFFFFFu);
    const auto negative = vyk::read_hex_reply("-0x1f");
    ASSERT_TRUE(negative);
    EXPECT_TRUE(negative->negative);
    EXPECT_EQ(negative->magnitude, 31u);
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
        EXPECT_EQ(member, c.accepted ? c.text[0] : '?') << '"' << c.text << '"';
    }
}

TEST(reply_parsers, a_text_is_taken_whole_blanks_included) {
    for (const std::string& text : {std::string(), std::string("   Kitchen  "), std::string("a\0b", 3)}) {
        std::string member = "old";
        const auto parse = vyk::make_text_reply_parser(member);
        EXPECT_TRUE(parse(text));
        EXPECT_EQ(member, text);
    }
}
