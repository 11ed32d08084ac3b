/*
 * Tests how basic_command and its derived kinds judge device replies, which texts and reply modes
 * they build, and how they redact secrets. Setter verdicts are checked twice: once against
 * hand-picked replies, and once against recursive_setter_verdict over every short reply built from
 * a five-character alphabet. Getter verdicts also update result(), so the getter rows run in order
 * and each expected result depends on the rows before it. The last test drives a
 * basic_command_generator through conditional_skip_x_command to show that the skip stops at the
 * generator's end.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "device/commands/basic_command.h"
#include "device/commands/command_generators.h"
#include "device/commands/command_kinds.h"

using vyk::basic_command;
using VSR = vyk::command::VSR;
using VGR = vyk::command::VGR;

namespace {

// One setter reply and the verdict verify_setter must give for it.
struct setter_case {
    const char* message;
    VSR verdict;
};

// One getter reply, its verdict, and result() afterwards; a row whose reply stores nothing expects
// the value left by earlier rows.
struct getter_case {
    const char* message;
    VGR verdict;
    const char* result;
};

}  // namespace

TEST(basic_command, setter_verdicts_for_z1vol_minus_20) {
    basic_command c(0, "volume", "Z1VOL", "-20");
    const std::vector<setter_case> cases = {
        {"Z1VOL-20", VSR::confirmed},   // the echo
        {"Z1VOL", VSR::confirmed},      // the mnemonic alone
        {"", VSR::confirmed},           // an empty message
        {"Z1V", VSR::confirmed},        // a leading part of the echo
        {"Z1VOL-20;X", VSR::confirmed}, // begins with the whole setter text
        {"!Z1VOL-20", VSR::rejected},
        {"!", VSR::rejected},
        {"!EZ1VOL-20", VSR::rejected},  // "!" and one further character
        {"Z1MUT0", VSR::not_mine},
        {"!Z1MUT0", VSR::not_mine},
        {"!E", VSR::not_mine},
        {"Z1VOL-25", VSR::not_mine},
    };
    // The message is streamed into each failure so a failing row names its reply.
    for (const auto& k : cases) EXPECT_EQ(c.verify_setter(k.message), k.verdict) << k.message;
}

namespace {

// The setter rules as first written, recursing into the text behind every "!": kept
// here only as the reference the one-pass judgement must agree with.
VSR recursive_setter_verdict(std::string_view mnemonic, std::string_view setter, std::string_view message) {
    // The empty reply and the bare mnemonic both count as the command's own echo.
    if (message.empty() || message == mnemonic) return VSR::confirmed;
    // The setter text minus its last character (the ";") must begin with the message, so "Z1V"
    // confirms against "Z1VOL-20;"; the emptiness test keeps size() - 1 from wrapping.
    if (!setter.empty() && setter.substr(0, setter.size() - 1).starts_with(message)) return VSR::confirmed;
    // With an empty setter this matches every message, so a command without setter text confirms
    // every reply.
    if (message.starts_with(setter)) return VSR::confirmed;
    // Only a reply starting with "!" can still be a refusal.
    if (message.front() != '!') return VSR::not_mine;
    // A "!" followed by a confirming text is a refusal; "!" alone leaves the empty rest, which
    // confirms, so it is rejected.
    if (recursive_setter_verdict(mnemonic, setter, message.substr(1)) == VSR::confirmed) return VSR::rejected;
    // At most one character may sit between the mark and the echo; "!E" leaves no rest after two
    // characters and is not_mine.
    if (message.size() <= 2) return VSR::not_mine;
    // Each level strips one or two characters: "!!Z1VOL-20" gives "!Z1VOL-20" (rejected, not
    // confirmed) and then "Z1VOL-20" (confirmed), so it is rejected.
    return recursive_setter_verdict(mnemonic, setter, message.substr(2)) == VSR::confirmed ? VSR::rejected
                                                                                            : VSR::not_mine;
}

}  // namespace

TEST(basic_command, setter_verdicts_agree_with_the_recursive_rules_on_all_short_replies) {
    std::vector<basic_command> commands = {
        basic_command(0, "set", "Z", "1"),                // setter "Z1;"
        basic_command(vyk::pure_query, 1, "query", "Z"),  // no setter text
        basic_command(vyk::raw_setter, 3, "raw", "Z1"),   // the mnemonic is the whole setter
        basic_command(0, "odd", "!", "E"),                // a mnemonic that looks like a refusal
    };
    // The five characters make up every mnemonic, value and setter text above, plus the refusal
    // mark and the letter after it.
    const std::string_view alphabet = "!EZ1;";
    for (auto& c : commands) {
        const std::string setter(c.setter().text);
        // Every reply of up to 8 characters, counting in base 5 over the alphabet.
        std::string m;
        // Lengths 0 to 8 give 1 + 5 + ... + 5^8 = 488281 replies per command; length 0 checks only
        // the empty reply.
        for (std::size_t length = 0; length <= 8; ++length) {
            // Each length starts at the all-"!" reply, the counter's zero.
            m.assign(length, alphabet[0]);
            for (;;) {
                if (c.verify_setter(m) != recursive_setter_verdict(c.mnemonic(), setter, m)) {
                    FAIL() << "mnemonic " << c.mnemonic() << ", reply '" << m << "'";
                }
                // Odometer step: index 0 is the lowest digit, and a digit that wraps from ';' back
                // to '!' carries into the next index.
                std::size_t i = 0;
                for (; i < length; ++i) {
                    const auto digit = alphabet.find(m[i]) + 1;
                    m[i] = alphabet[digit % alphabet.size()];
                    // No wrap means no carry, so this increment is finished.
                    if (digit < alphabet.size()) break;
                }
                // The carry ran off the top digit, so every reply of this length has been tried.
                if (i == length) break;
            }
        }
    }
}

// The run of marks must be judged without a step per mark; only two characters may precede the
// echo, so 10000 marks followed by the full echo are still not_mine.
TEST(basic_command, a_long_run_of_refusal_marks_is_judged) {
    basic_command c(0, "volume", "Z1VOL", "-20");
    std::string marks(10000, '!');
    EXPECT_EQ(c.verify_setter(marks), VSR::not_mine);
    marks.append("Z1VOL-20");
    EXPECT_EQ(c.verify_setter(marks), VSR::not_mine);
}

// A query_again reply still stores its value, while refusals and foreign replies leave the stored
// "-25".
TEST(basic_command, getter_verdicts_and_captured_results) {
    basic_command c(0, "volume", "Z1VOL", "-20");
    const std::vector<getter_case> cases = {
        {"Z1VOL-20", VGR::verified, "-20"},
        {"Z1VOL-25", VGR::query_again, "-25"},  // still updates the result
        {"!Z1VOL?", VGR::rejected, "-25"},
        {"!EZ1VOL?", VGR::rejected, "-25"},
        {"!Z1VOL", VGR::not_mine, "-25"},  // no final "?": not a rejection
        {"Z1MUT0", VGR::not_mine, "-25"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(c.verify_getter(k.message), k.verdict) << k.message;
        EXPECT_EQ(c.result(), k.result) << k.message;
    }
}

// For a pure query, any reply starting with the mnemonic is verified and its remainder becomes the
// result: "" for "Z1VOL" and "X" for "Z1VOLX".
TEST(basic_command, pure_query_verdicts) {
    basic_command q(vyk::pure_query, 1, "volume?", "Z1VOL");
    EXPECT_EQ(q.verify_getter("Z1VOL"), VGR::verified);
    EXPECT_EQ(q.result(), "");
    EXPECT_EQ(q.verify_getter("Z1VOLX"), VGR::verified);
    EXPECT_EQ(q.result(), "X");
    EXPECT_EQ(q.verify_getter("IDS"), VGR::not_mine);
    EXPECT_EQ(q.verify_getter("!Z1VOL?"), VGR::rejected);
}

// A normal command's setter is mnemonic + value + ";" and its getter is mnemonic + "?;".
// raw_setter has a setter only and pure_query a getter only.
TEST(basic_command, texts_timeouts_and_reply_modes) {
    const basic_command c(0, "n", "Z1VOL", "-20");
    EXPECT_EQ(c.setter().text, "Z1VOL-20;");
    EXPECT_EQ(c.getter().text, "Z1VOL?;");
    EXPECT_EQ(c.setter().timeout_ms, 5000);
    EXPECT_EQ(c.getter().timeout_ms, 5000);

    const basic_command raw(vyk::raw_setter, 3, "raw", "PRGS0");
    EXPECT_EQ(raw.setter().text, "PRGS0;");
    EXPECT_TRUE(raw.getter().text.empty());
    EXPECT_EQ(raw.mnemonic(), "PRGS0");

    const basic_command q(vyk::pure_query, 1, "q", "IDS");
    EXPECT_TRUE(q.setter().text.empty());
    EXPECT_EQ(q.getter().text, "IDS?;");

    // A fifth numeric argument sets the timeout; without it, 5000 ms is used.
    const basic_command timed(0, "n", "A", "1", 250);
    EXPECT_EQ(timed.getter().timeout_ms, 250);

    // mode -> {setter awaited, getter awaited}
    const bool expected[4][2] = {{true, true}, {false, true}, {true, false}, {false, false}};
    // From the table: mode 1 drops the setter wait, mode 2 the getter wait, and mode 3 both.
    for (int mode = 0; mode < 4; ++mode) {
        const basic_command m(mode, "n", "A", "1");
        EXPECT_EQ(m.setter().wait_for_reply, expected[mode][0]) << mode;
        EXPECT_EQ(m.getter().wait_for_reply, expected[mode][1]) << mode;
    }
}

// The default checker needs the whole expected text without its final ";". The prefix checker
// accepts a non-empty leading part such as "Z1VOL-2".
TEST(reply_checkers, default_and_prefix) {
    EXPECT_TRUE(vyk::default_reply_checker("Z1VOL-20", "Z1VOL-20;"));
    EXPECT_FALSE(vyk::default_reply_checker("Z1VOL-2", "Z1VOL-20;"));
    EXPECT_FALSE(vyk::default_reply_checker("Z1VOL-20", "Z1VOL-20X"));  // no final ";"
    EXPECT_TRUE(vyk::prefix_reply_checker("Z1VOL-2", "Z1VOL-20;"));
    EXPECT_FALSE(vyk::prefix_reply_checker("", "Z1VOL-20;"));
    EXPECT_FALSE(vyk::prefix_reply_checker("Z1VOL?", "Z1VOL?;"));

    // With the prefix checker, a shortened value that the default checker answers with query_again
    // is verified.
    basic_command c(0, "n", "Z1VOL", "-20", vyk::prefix_reply_checker);
    EXPECT_EQ(c.verify_getter("Z1VOL-2"), VGR::verified);

    // A null checker (also what a literal 0 timeout turns into) judges like the default one.
    basic_command unchecked(0, "n", "Z1VOL", "-20", 0);
    EXPECT_EQ(unchecked.verify_getter("Z1VOL-20"), VGR::verified);
    EXPECT_EQ(unchecked.verify_getter("Z1VOL-2"), VGR::query_again);
}

// Results are per object: reading a reply into a leaves b with the empty result it had when
// copied.
TEST(basic_command, copies_are_independent) {
    basic_command a(0, "n", "Z1VOL", "-20");
    basic_command b = a;
    a.verify_getter("Z1VOL-25");
    EXPECT_EQ(a.result(), "-25");
    EXPECT_EQ(b.result(), "");
    EXPECT_EQ(b.setter().text, "Z1VOL-20;");
}

// Marking the command secret changes only what redact() shows, never the setter text sent. redact
// keeps the mnemonic and any final ";" around the hidden value, leaves a query alone, and hides a
// whole refusal reply.
TEST(basic_command, secret_commands_redact_their_value_but_not_the_wire_text) {
    basic_command pass(0, "passcode", "PASS", "1234");
    EXPECT_FALSE(pass.carries_secret());
    pass.mark_secret();
    EXPECT_EQ(pass.setter().text, "PASS1234;");
    EXPECT_EQ(pass.redact("PASS1234;"), "PASS<redacted>;");
    EXPECT_EQ(pass.redact("PASS?;"), "PASS?;");
    EXPECT_EQ(pass.redact("PASS1234"), "PASS<redacted>");
    EXPECT_EQ(pass.redact("!PASS1234"), "<redacted>");

    // For a raw setter the mnemonic is the whole value, so only the ";" survives.
    basic_command raw(vyk::raw_setter, 3, "unlock", "UNLK9876");
    raw.mark_secret();
    EXPECT_EQ(raw.redact("UNLK9876;"), "<redacted>;");
}

// The parser's callback receives the text after the mnemonic, and its answer selects verified or
// rejected.
TEST(command_kinds, parser_callback_and_skip) {
    std::string seen;
    vyk::command_parser_impl parser([&](std::string_view v) { seen = v; return v == "7"; }, 1, "p", "VYKVAL");
    EXPECT_EQ(parser.getter().text, "VYKVAL?;");
    EXPECT_EQ(parser.verify_getter("VYKVAL7"), VGR::verified);
    EXPECT_EQ(seen, "7");
    EXPECT_EQ(parser.verify_getter("VYKVAL8"), VGR::rejected);
    EXPECT_EQ(parser.verify_getter("OTHER"), VGR::not_mine);

    // Any reply starting with the mnemonic gets the callback's verdict, even set_again.
    vyk::callback_command cb(vyk::pure_query, 1, "cb", "IDS", [] { return VGR::set_again; });
    EXPECT_EQ(cb.verify_getter("IDSX"), VGR::set_again);
    EXPECT_EQ(cb.verify_getter("NOPE"), VGR::not_mine);

    // The last argument is the wait in milliseconds after a verified reply; no recorder is
    // installed here, so the default wait runs.
    vyk::sleep_command sleeper(1, "Wait for target to power on", "IDS", 1);
    EXPECT_EQ(sleeper.verify_getter("IDSABC"), VGR::verified);

    vyk::basic_command_generator gen;
    // add() returns the generator, so the three commands chain; position() starts at 0.
    gen.add(0, "a", "A", "1").add(0, "b", "B", "1").add(0, "c", "C", "1");
    // A reply of exactly mnemonic + value moves the generator on by 2, held at its size of 3: 0,
    // then 2, then 3.
    vyk::conditional_skip_x_command skip(1, "checking power state", "Z1POW", "1", &gen, 2);
    EXPECT_EQ(skip.verify_getter("Z1POW1 "), VGR::verified);  // trailing blank: no skip
    EXPECT_EQ(gen.position(), 0u);
    EXPECT_EQ(skip.verify_getter("Z1POW1"), VGR::verified);
    EXPECT_EQ(gen.position(), 2u);
    EXPECT_EQ(skip.verify_getter("Z1POW1"), VGR::verified);
    EXPECT_EQ(gen.position(), 3u) << "never past the end";
}
