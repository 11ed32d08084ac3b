/*
 * Tests the helpers that turn names and times into device command text, and the builders that wrap
 * that text in commands. fit_to_width squeezes a name into a byte width: blanks go before anything
 * is cut, and no multi-byte character is split. drop_command_breaks and sanitize_device_text strip
 * the characters that could end a command or turn it into a query. The builders are checked for
 * their setter and getter text, display name, timeout and reply mode. A fixture sets TZ, because
 * the upload-time text comes from local time.
 */
#include "device/command_builders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using vyk::command;

namespace {

// One row of a table-driven test: the input and the text expected back. Each EXPECT streams `in`,
// so a failure names its row.
struct fit_case {
    const char* in;
    const char* out;
};

// 2026-03-05 07:09:30 UTC.
const std::chrono::system_clock::time_point march_fifth = std::chrono::system_clock::from_time_t(1772694570);

// Runs with a fixed time zone, restoring the process's own afterwards.
struct time_zone : ::testing::Test {
    // The caller's TZ. `had` tells a TZ that was set apart from one that was not, so TearDown can
    // remove the variable rather than set it.
    std::string saved;
    bool had = false;
    // SetUp only records the zone. Each test picks its zone itself through use.
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) {
            had = true;
            saved = tz;
        }
    }
    // tzset is called again after restoring, because the C library keeps the zone it last read.
    // Without it, later tests in the process would go on formatting times in this test's zone.
    void TearDown() override {
        if (had) {
            ::setenv("TZ", saved.c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    // setenv alone does not reach the time conversions; tzset makes them read TZ again.
    static void use(const char* tz) {
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
};

}  // namespace

// At width 16, "Living Room Speakers" (20 bytes) loses its blanks, which leaves 18 bytes, and is
// then cut to 16. "A B C D E F G H" is 15 bytes and fits, so its blanks stay. Trailing blanks are
// trimmed even from a short text.
TEST(fit_to_width, squeezes_long_texts_and_keeps_short_ones) {
    const fit_case cases[] = {
        {"Living Room Speakers", "LivingRoomSpeake"}, {"Den  ", "Den"}, {"A B C D E F G H", "A B C D E F G H"},
        {"Exactly sixteen.", "Exactly sixteen."},     {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(vyk::fit_to_width(c.in, 16), c.out) << c.in;
}

TEST(fit_to_width, names_cannot_end_a_command_or_turn_it_into_a_query) {
    const fit_case cases[] = {
        {"Den;Z1POW1", "DenZ1POW1"},
        {"Bad\r\nName\x7f\t", "BadName"},
        {"Cinema?", "Cinema"},
        {"Is it ? ?", "Is it"},
        {"Where is the bass?", "Whereisthebass"},
        {"Question mark at sixteen?", "Questionmarkatsi"},
        {"Fifteen chars ??", "Fifteen chars"},
    };
    for (const auto& c : cases) EXPECT_EQ(vyk::fit_to_width(c.in, 16), c.out) << c.in;
}

// In the first row, 15 ASCII bytes plus a 2-byte character make 17 bytes. The whole character is
// dropped, leaving 15. In the last row, "Küche und Esszimmer" is 20 bytes, 18 without blanks, then
// cut to 16.
TEST(fit_to_width, counts_bytes_and_never_cuts_a_character_in_half) {
    const fit_case cases[] = {
        {"ABCDEFGHIJKLMNO\xC3\xBC", "ABCDEFGHIJKLMNO"},        // ü would straddle the 16th byte
        {"ABCDEFGHIJKLMN\xE2\x82\xAC", "ABCDEFGHIJKLMN"},      // € too
        {"ABCDEFGHIJKLM\xF0\x9F\x8E\xB5", "ABCDEFGHIJKLM"},    // a 4-byte character
        {"ABCDEFGHIJKLMN\xC3\xBC", "ABCDEFGHIJKLMN\xC3\xBC"},  // ends exactly on a whole character
        {"K\xC3\xBC"
         "che und Esszimmer",
         "K\xC3\xBC"
         "cheundEsszimm"},  // spaces go first
    };
    for (const auto& c : cases) EXPECT_EQ(vyk::fit_to_width(c.in, 16), c.out) << c.in;
}

// Unlike fit_to_width, there is no width here and no trimming. Only breaks and control characters
// go, and input made only of breaks comes back empty.
TEST(drop_command_breaks, drops_separators_queries_and_control_characters_and_nothing_else) {
    const fit_case cases[] = {
        {"Den;IDFx", "DenIDFx"},
        {"Is it?;BTRST", "Is itBTRST"},
        {"\tTab\r\nand\x7f\x01"
         "del",
         "Tabanddel"},
        {"  Kitchen  ", "  Kitchen  "},                    // blanks stay where they are
        {"A much longer name than any field", "A much longer name than any field"},  // never cut
        {"K\xC3\xBC"
         "che",
         "K\xC3\xBC"
         "che"},
        {";?;", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(vyk::drop_command_breaks(c.in), c.out) << c.in;
}

// Besides letters, digits, blank, dash, dot and slash, '#', parentheses and the non-ASCII
// character all go. "Living Room" at width 8 loses its blank, giving 10 bytes, and is cut to 8.
// The dated text drops its blanks, going from 20 to 17 bytes, and is cut to 16.
TEST(sanitize_device_text, keeps_letters_digits_blank_dash_dot_and_slash) {
    EXPECT_EQ(vyk::sanitize_device_text("Kino #1 (S\xC3\xBC"
                                        "d)",
                                        16),
              "Kino 1 Sd");
    EXPECT_EQ(vyk::sanitize_device_text("Den;IDS?", 16), "DenIDS");
    EXPECT_EQ(vyk::sanitize_device_text("05/03/26 07.09 - a/b", 16), "05/03/2607.09-a/");
    EXPECT_EQ(vyk::sanitize_device_text("Living Room", 8), "LivingRo");
}

// The input is 40 bytes, but only the first 32 are written, two upper-case digits each. "\xff"
// gives "FF", with no sign spread into extra digits.
TEST(to_hex_string, writes_the_first_32_bytes_in_upper_case) {
    EXPECT_EQ(vyk::to_hex_string("AB"), "4142");
    EXPECT_EQ(vyk::to_hex_string("\xff\x01"), "FF01");
    std::string expected;
    for (int i = 0; i < 32; ++i) expected += "61";
    EXPECT_EQ(vyk::to_hex_string(std::string(32, 'a') + std::string(8, 'b')), expected);
}

// The plain form writes a colon in the time and uses reply mode 0. The dotted and hex forms write
// a dot and use mode 1. Every getter is the prefix followed by "?;".
TEST_F(time_zone, upload_time_is_local_time_in_the_three_forms) {
    use("UTC0");
    const auto plain = vyk::make_upload_time_command("Z1VYKUPL", march_fifth);
    EXPECT_EQ(plain.setter().text, "Z1VYKUPL05/03/26 07:09;");
    EXPECT_EQ(plain.getter().text, "Z1VYKUPL?;");
    EXPECT_EQ(plain.name(), "Setting upload time to 05/03/26 07:09");
    EXPECT_EQ(plain.reply_mode(), 0);

    const auto dotted = vyk::make_upload_time_command_dotted("Z1VYKUPL", march_fifth);
    EXPECT_EQ(dotted.setter().text, "Z1VYKUPL05/03/26 07.09;");
    EXPECT_EQ(dotted.name(), "Setting upload time to 05/03/26 07.09");
    EXPECT_EQ(dotted.reply_mode(), 1);

    const auto hex = vyk::make_upload_time_command_dotted_getter("Z1VYKUPL", march_fifth);
    EXPECT_EQ(hex.setter().text, "Z1VYKUPL30352F30332F32362030372E3039;");
    EXPECT_EQ(hex.name(), "Setting upload time to 30352F30332F32362030372E3039");
    EXPECT_EQ(hex.reply_mode(), 1);

    // Adding 14 hours gives 21:09 in UTC on the fifth. Ten hours east of that is 07:09, so the day
    // field turns from 05 to 06.
    use("XYZ-10");  // ten hours east: the date moves on
    EXPECT_EQ(vyk::make_upload_time_command("Z1VYKUPL", march_fifth + std::chrono::hours(14)).setter().text,
              "Z1VYKUPL06/03/26 07:09;");
}

// The plain builder fits the name as fit_to_width does. The sanitized builder keeps single blanks
// in a short name. The last case shows that an embedded ";" is removed, so "Z1VYKVAL1" stays
// inside the name value instead of starting a second command.
TEST(correction_name_commands, fit_or_sanitize_the_name) {
    const auto plain = vyk::make_correction_name_command("Z1VYKNAM", "Living Room Speakers");
    EXPECT_EQ(plain.setter().text, "Z1VYKNAMLivingRoomSpeake;");
    EXPECT_EQ(plain.name(), "Setting the VYK name to LivingRoomSpeake");
    EXPECT_EQ(plain.reply_mode(), 0);

    const auto sanitized = vyk::make_correction_name_command_sanitized("Z1VYKNAM",
                                                                       "Kino #1 (S\xC3\xBC"
                                                                       "d)");
    EXPECT_EQ(sanitized.setter().text, "Z1VYKNAMKino 1 Sd;");
    EXPECT_EQ(sanitized.name(), "Setting the VYK name to Kino 1 Sd");
    EXPECT_EQ(sanitized.reply_mode(), 1);

    EXPECT_EQ(vyk::make_correction_name_command("Z1VYKNAM", "x;Z1VYKVAL1").setter().text, "Z1VYKNAMxZ1VYKVAL1;");
}

// The second argument is in seconds and ends up as the setter's timeout in milliseconds: 30 gives
// 30000. The first argument becomes the reply mode. The generator form appends one command of that
// kind.
TEST(power_on, waits_as_long_as_asked_for_the_device_to_come_on) {
    const auto cmd = vyk::make_power_on_command(0, 30);
    EXPECT_EQ(cmd->setter().text, "Z1POW1;");
    EXPECT_EQ(cmd->getter().text, "Z1POW?;");
    EXPECT_EQ(cmd->name(), "power on");
    EXPECT_EQ(cmd->setter().timeout_ms, 30000);
    EXPECT_EQ(cmd->reply_mode(), 0);

    vyk::basic_command_generator gen;
    vyk::make_power_on_generator(gen, 1, 15);
    ASSERT_EQ(gen.size(), 1u);
    auto& appended = dynamic_cast<vyk::basic_command&>(gen.next());
    EXPECT_EQ(appended.setter().text, "Z1POW1;");
    EXPECT_EQ(appended.timeout_ms(), 15000);
    EXPECT_EQ(appended.reply_mode(), 1);
}

// The checker receives only the value after the "VYKCLS" prefix ("75"), and its bool decides
// between verified and rejected. A check command only queries, so its setter text is empty.
TEST(check_commands, the_family_parser_judges_the_reply) {
    std::string seen;
    auto level = vyk::make_reference_level_check_command(
        [&](std::string_view v) {
            seen = v;
            return v == "75";
        },
        0);
    EXPECT_EQ(level->getter().text, "VYKCLS?;");
    EXPECT_TRUE(level->setter().text.empty());
    EXPECT_EQ(level->name(), "reference level check");
    EXPECT_EQ(level->verify_getter("VYKCLS75"), command::VGR::verified);
    EXPECT_EQ(seen, "75");
    EXPECT_EQ(level->verify_getter("VYKCLS80"), command::VGR::rejected);

    vyk::basic_pcommand_generator gen;
    vyk::make_valid_check_parser_command(
        gen, [](std::string_view v) { return v == "1"; }, 0);
    ASSERT_EQ(gen.size(), 1u);
    auto& valid = gen.next();
    EXPECT_EQ(valid.getter().text, "VYKVAL?;");
    EXPECT_EQ(valid.name(), "vyk valid check");
    EXPECT_EQ(valid.verify_getter("VYKVAL1"), command::VGR::verified);
    EXPECT_EQ(valid.verify_getter("VYKVAL0"), command::VGR::rejected);
}
