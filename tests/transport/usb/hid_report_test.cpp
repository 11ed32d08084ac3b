/*
 * Checks the HID report helpers. parse_hid_command turns hex command text into bytes, or into an
 * error with a message and a place. encode_hid_report packs bytes into a 64-byte report.
 * decode_hid_report validates a received report against the byte count read, and hid_reply_text
 * turns the payload back into hex text ending in ";".
 */
#include <gtest/gtest.h>

#include <string>

#include "transport/usb/hid_report.h"

using namespace vyk::mini_pals::discovery_and_connection;

TEST(HidReport, CommandTextToBytes) {
    struct ok_case {
        const char* text;
        std::vector<std::uint8_t> bytes;
    };
    // The single trailing ";" is optional, empty text gives no bytes, and lower-case hex digits
    // are accepted.
    for (const auto& c : {ok_case{"1603;", {0x16, 0x03}}, ok_case{"1603", {0x16, 0x03}}, ok_case{"", {}},
                          ok_case{";", {}}, ok_case{"ff0a", {0xFF, 0x0A}}}) {
        const auto r = parse_hid_command(c.text);
        EXPECT_FALSE(r.error) << c.text;
        EXPECT_EQ(r.bytes, c.bytes) << c.text;
    }
}

TEST(HidReport, CommandTextErrors) {
    struct bad_case {
        std::string text;
        std::string message;
        std::string where;
    };
    // 124 hex digits make 62 bytes, the most allowed. Adding "00" makes 63 and is refused, while
    // adding ";" still parses.
    const std::string longest(124, 'A');
    const bad_case cases[] = {
        {"160", "bad tx length", "sendBytes"},
        {"1603;;", "bad tx length", "sendBytes"},  // only one final ";" is dropped
        {"1G", "PARSER ERROR (read uint8 failed)", "read_uint8_t"},
        {"01162 ", "PARSER ERROR (read uint8 failed)", "read_uint8_t"},
        // more than 62 bytes is refused rather than cut
        {longest + "00", "bad tx length", "sendBytes"},
    };
    for (const auto& c : cases) {
        const auto r = parse_hid_command(c.text);
        ASSERT_TRUE(r.error) << c.text;
        EXPECT_EQ(r.error.message, c.message) << c.text;
        EXPECT_EQ(r.error.where, c.where) << c.text;
        EXPECT_TRUE(r.bytes.empty());
    }
    EXPECT_FALSE(parse_hid_command(longest + ";").error);
}

TEST(HidReport, EncodesReports) {
    const std::uint8_t two[] = {0x16, 0x03};
    // Report layout: byte 0 is 1, byte 1 is the payload length, the payload starts at byte 2, and
    // the rest stays zero.
    hid_report expected{};
    expected[0] = 1;
    expected[1] = 2;
    expected[2] = 0x16;
    expected[3] = 0x03;
    EXPECT_EQ(encode_hid_report(two, 2), expected);

    hid_report empty{};
    empty[0] = 1;
    EXPECT_EQ(encode_hid_report(nullptr, 0), empty);

    // 70 bytes are cut to 62, so the length byte is 62 and the last payload byte lands at index 63
    // (2 + 62 - 1).
    std::vector<std::uint8_t> many(70, 0xAB);
    const auto cut = encode_hid_report(many.data(), many.size());
    EXPECT_EQ(cut[1], 62);
    EXPECT_EQ(cut[63], 0xAB);
}

TEST(HidReport, DecodesReplies) {
    hid_report r{};
    r[0] = 1;
    r[1] = 3;
    r[2] = 0x16;
    r[3] = 0x16;
    r[4] = 0x41;
    const auto payload = decode_hid_report(r, 64);
    ASSERT_TRUE(payload);
    EXPECT_EQ(*payload, (std::vector<std::uint8_t>{0x16, 0x16, 0x41}));
    // Each byte becomes two upper-case hex digits, then ";" is appended; an empty payload gives
    // just ";".
    EXPECT_EQ(hid_reply_text(*payload), "161641;");
    EXPECT_EQ(hid_reply_text({}), ";");

    EXPECT_FALSE(decode_hid_report(r, 0));   // nothing arrived
    EXPECT_FALSE(decode_hid_report(r, -1));  // failed read
    // Counts of 0, -1 and 65 are each rejected, even though the report itself is valid.
    EXPECT_FALSE(decode_hid_report(r, 65));
    // Length bytes 0 and above 62 are rejected; 62 is accepted, as the check below shows.
    for (int n : {0, 63, 255}) {
        r[1] = static_cast<std::uint8_t>(n);
        EXPECT_FALSE(decode_hid_report(r, 64)) << n;
    }
    r[1] = 62;
    EXPECT_EQ(decode_hid_report(r, 64)->size(), 62u);
}
