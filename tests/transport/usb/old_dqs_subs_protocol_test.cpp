/*
 * Checks the parser for the older subwoofer command texts. It decides which pseudo command, if
 * any, a command text starts with. It finds which control values a VSR command sends. It decodes a
 * raw-send payload, which is a four-character count followed by that many two-digit hex bytes, or
 * rejects it with a message and the name of the step that failed.
 */
#include <gtest/gtest.h>

#include <string>

#include "transport/usb/old_dqs_subs_protocol.h"

using namespace vyk::usb_devices;

TEST(OldDqsSubsProtocol, ClassifiesPseudoCommands) {
    // Classification goes by the start of the text. "<SEND_VSR" counts even without a closing
    // bracket, but "<GET" needs its ">". Text with a leading blank, and empty text, are plain
    // commands.
    const std::pair<const char*, pseudo_command> cases[] = {
        {"<SEND_VSR_CLEAR>;", pseudo_command::send_vsr},
        {"<SEND_VSR", pseudo_command::send_vsr},
        {"<SEND_WITH_FAKE_RX_LF>u1;", pseudo_command::send_with_fake_rx_lf},
        {"<RAW_SEND>00010A;", pseudo_command::raw_send},
        {"<GET>", pseudo_command::get},
        {"<GET_IGNORE_FAILURE>", pseudo_command::get_ignore_failure},
        {"<GET_IGNORE_FAILURE_BUT_READ_500ms>", pseudo_command::get_ignore_failure_but_read_500ms},
        {"t0;", pseudo_command::plain},
        {"<GET", pseudo_command::plain},
        {"", pseudo_command::plain},
        {" <GET>", pseudo_command::plain},
    };
    // Each case streams its text, so a failure names the input that caused it.
    for (const auto& [text, kind] : cases) EXPECT_EQ(classify_pseudo_command(text), kind) << text;
}

TEST(OldDqsSubsProtocol, VsrControlValues) {
    // A reset sends three values in this order, so the list is compared as a sequence and not as a
    // set.
    EXPECT_EQ(vsr_control_values("<SEND_VSR_RESET_DSP>;"), (std::vector<std::uint16_t>{0, 0x80, 0x280}));
    EXPECT_EQ(vsr_control_values("<SEND_VSR_READY_SIGNAL_HIGH>;"), (std::vector<std::uint16_t>{0x80}));
    EXPECT_EQ(vsr_control_values("<SEND_VSR_CLEAR>;"), (std::vector<std::uint16_t>{0}));
    // Without the trailing ';' the command gives no values at all, not an empty list.
    EXPECT_FALSE(vsr_control_values("<SEND_VSR_CLEAR>"));
    EXPECT_FALSE(vsr_control_values("<SEND_VSR"));
}

TEST(OldDqsSubsProtocol, RawSendBytes) {
    struct ok_case {
        const char* text;
        std::vector<std::uint8_t> bytes;
    };
    // The trailing ';' is optional, a count of zero gives no bytes, and lowercase hex digits are
    // accepted.
    for (const auto& c : {ok_case{"00020A0B;", {0x0A, 0x0B}}, ok_case{"00020A0B", {0x0A, 0x0B}},
                          ok_case{"0000", {}}, ok_case{"0000;", {}}, ok_case{"0001ff", {0xFF}}}) {
        const auto r = parse_raw_send(c.text);
        EXPECT_FALSE(r.error) << c.text;
        EXPECT_EQ(r.bytes, c.bytes) << c.text;
    }
}

TEST(OldDqsSubsProtocol, RawSendErrors) {
    struct bad_case {
        const char* text;
        const char* message;
        const char* where;
    };
    // A text shorter than the four count characters fails in read_uint16. A count that disagrees
    // with the hex that follows fails in Perform_raw_send. A second ';' counts as extra length, as
    // "00020A0B;;" shows.
    const bad_case cases[] = {
        {"", "PARSER ERROR (bad length)", "read_uint16"},
        {"0", "PARSER ERROR (bad length)", "read_uint16"},
        {"00", "PARSER ERROR (bad length)", "read_uint16"},  // count parses, but is cut short
        {"001", "PARSER ERROR (bad length)", "read_uint16"},
        {"00G2", "PARSER ERROR (read uint16 failed)", "read_uint16"},
        {"00030A0B;", "PARSER ERROR (bad total length)", "Perform_raw_send"},
        {"00020A0B;;", "PARSER ERROR (bad total length)", "Perform_raw_send"},
        {"00020AXB", "PARSER ERROR (read uint8 failed)", "read_uint8_t"},
    };
    for (const auto& c : cases) {
        const auto r = parse_raw_send(c.text);
        ASSERT_TRUE(r.error) << c.text;
        EXPECT_STREQ(r.error.message, c.message) << c.text;
        EXPECT_STREQ(r.error.where, c.where) << c.text;
    }
}
