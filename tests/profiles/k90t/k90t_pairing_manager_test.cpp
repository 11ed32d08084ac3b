/*
 * Tests the k90t pairing manager: what its command lists put on the wire, and how replies to their
 * queries update a k90t_pairing_manager_context. wires and names rewind a generator and walk it to
 * the end, so one list can be inspected, answered, then inspected again. answer feeds replies in
 * order through verify_getter, which is where parsed state reaches the context. Name writing is
 * checked for front padding to 14 characters and for removal of characters that would end or
 * change the command. A context of another family is expected to raise std::bad_cast.
 */
#include "profiles/k90t/k90t_pairing_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "device/commands/command_kinds.h"

using vyk::command;
using vyk::SPEAKER_ID;
using vyk::keelsons_90t_detail::k90t_pairing_manager;
using vyk::keelsons_90t_detail::k90t_pairing_manager_context;
using strings = std::vector<std::string>;

namespace {

// What one command puts on the wire and how it waits.
struct wire {
    std::string setter;
    bool setter_awaited;
    std::string getter;
    bool getter_awaited;
    // Taken from the setter part only; wires() never reads the getter's timeout.
    std::int64_t timeout_ms;

    // Defaulted comparison lets whole lists compare with EXPECT_EQ; the operator<< below prints
    // them on a mismatch.
    bool operator==(const wire&) const = default;
};

std::ostream& operator<<(std::ostream& os, const wire& w) {
    return os << "{'" << w.setter << "' " << w.setter_awaited << ", '" << w.getter << "' " << w.getter_awaited << ", "
              << w.timeout_ms << "}";
}

std::vector<wire> wires(vyk::command_generator& g) {
    std::vector<wire> out;
    // Rewinding first makes the result independent of where an earlier walk left the generator.
    g.rewind();
    while (g.has_next()) {
        const command& c = g.next();
        const auto s = c.setter();
        const auto q = c.getter();
        out.push_back({std::string(s.text), s.wait_for_reply, std::string(q.text), q.wait_for_reply, s.timeout_ms});
    }
    return out;
}

strings names(vyk::command_generator& g) {
    strings out;
    g.rewind();
    while (g.has_next()) out.emplace_back(g.next().name());
    return out;
}

// Answers every query of a list as a device would, in order.
void answer(vyk::command_generator& g, const strings& replies) {
    g.rewind();
    for (const auto& reply : replies) {
        ASSERT_TRUE(g.has_next());
        // ASSERT_TRUE inside this void helper ends only the helper, so the calling test keeps
        // running when there are more replies than commands.
        EXPECT_EQ(g.next().verify_getter(reply), command::VGR::verified) << reply;
    }
}

struct pairing_manager : ::testing::Test {
    // A fresh manager for each test; all read state lives in contexts.
    k90t_pairing_manager manager;
};

}  // namespace

TEST_F(pairing_manager, a_new_context_is_an_unpaired_left_speaker_named_k90t) {
    const k90t_pairing_manager_context context;
    EXPECT_FALSE(manager.is_paired(context));
    EXPECT_FALSE(manager.is_right(context));
    EXPECT_EQ(manager.display_name(context), "k90t");
    // 14 is also the width that set_name_and_type_commands pads names to.
    EXPECT_EQ(manager.max_name_length(context), 14);
    EXPECT_EQ(manager.type_names(), (strings{"Left", "Right"}));
}

TEST_F(pairing_manager, side_one_is_the_front_right_place_and_any_other_the_front_left) {
    // Only 1 maps to the right place; 0 and an unused value such as 7 both map to left.
    EXPECT_EQ(manager.type_options(1), std::vector<SPEAKER_ID>{SPEAKER_ID::FRONT_RIGHT});
    EXPECT_EQ(manager.type_options(0), std::vector<SPEAKER_ID>{SPEAKER_ID::FRONT_LEFT});
    EXPECT_EQ(manager.type_options(7), std::vector<SPEAKER_ID>{SPEAKER_ID::FRONT_LEFT});
}

TEST_F(pairing_manager, the_query_reads_pairing_flag_channel_and_name_into_its_new_context) {
    auto [commands, context] = manager.query_commands();
    ASSERT_TRUE(commands && context);
    // Queries only: no setter text, each reply awaited, 5000 ms each.
    EXPECT_EQ(wires(*commands), (std::vector<wire>{{"", true, "BTPAIR?;", true, 5000},
                                                   {"", true, "CHAN?;", true, 5000},
                                                   {"", true, "IDF?;", true, 5000}}));
    EXPECT_EQ(names(*commands), (strings{"pairing check", "primary l/r check", "friendly name check"}));
    // Replies reach the context only through verify_getter, so it stays default until answer runs.
    EXPECT_FALSE(manager.is_paired(*context)) << "nothing read yet";

    // Replies carry the mnemonic before the value; "CHANR" sets channel R, and the name keeps its
    // trailing blanks.
    answer(*commands, {"BTPAIR1", "CHANR", "IDF   Kitchen  "});
    EXPECT_TRUE(manager.is_paired(*context));
    EXPECT_TRUE(manager.is_right(*context));
    EXPECT_EQ(manager.display_name(*context), "Kitchen  ") << "only the blanks in front go";
}

TEST_F(pairing_manager, a_reply_the_parsers_refuse_fails_its_query_and_leaves_the_context_alone) {
    auto [commands, context] = manager.query_commands();
    commands->rewind();
    // A word in place of the pairing digit is rejected.
    EXPECT_EQ(commands->next().verify_getter("BTPAIRyes"), command::VGR::rejected);
    command& channel = commands->next();
    // Two channel letters and no letter are both rejected; the same command may be verified more
    // than once.
    EXPECT_EQ(channel.verify_getter("CHANLR"), command::VGR::rejected);
    EXPECT_EQ(channel.verify_getter("CHAN"), command::VGR::rejected);
    EXPECT_FALSE(manager.is_paired(*context));
    EXPECT_FALSE(manager.is_right(*context));
}

TEST_F(pairing_manager, the_display_name_drops_only_blanks_in_front) {
    // Only spaces count as blanks: a leading tab stays, and an all-space name shows as empty.
    const std::pair<const char*, const char*> cases[] = {
        {"   Kitchen", "Kitchen"}, {"Kitchen   ", "Kitchen   "}, {"\tKitchen", "\tKitchen"},
        {"   ", ""},               {"", ""},                     {" A B ", "A B "},
    };
    k90t_pairing_manager_context context;
    for (const auto& [stored, shown] : cases) {
        context.name = stored;
        EXPECT_EQ(manager.display_name(context), shown) << '"' << stored << '"';
    }
}

TEST_F(pairing_manager, the_tone_plays_on_the_connected_speaker_by_its_side) {
    // L plays on the l side; R and any other letter, such as X, play on the r side.
    const std::pair<char, const char*> sides[] = {{'L', "l"}, {'R', "r"}, {'X', "r"}};
    for (const auto& [channel, p] : sides) {
        SCOPED_TRACE(channel);
        k90t_pairing_manager_context context;
        context.channel = channel;
        const std::string prefix = p;
        auto commands = manager.play_id_tone_commands(context);
        ASSERT_TRUE(commands);
        // Power-on waits for its reply, with 30000 ms. Tone start and stop are sent without
        // waiting for a reply, but each is read back.
        EXPECT_EQ(wires(*commands), (std::vector<wire>{
                                        {prefix + "Z1POW1;", true, prefix + "Z1POW?;", true, 30000},
                                        {prefix + "TSS1;", false, prefix + "TSS?;", true, 5000},
                                        {"", false, "IDS?;", true, 5000},
                                        {prefix + "TSS0;", false, prefix + "TSS?;", true, 5000},
                                    }));
        EXPECT_EQ(names(*commands), (strings{"power on", "Start Tone", "Play tone for 1.5s", "Stop Tone"}));
        commands->rewind();
        for (int i = 0; i < 2; ++i) commands->next();
        // The third command is a sleep_command waiting 1500 ms; on the wire it appears as a query
        // of IDS.
        const auto* wait = dynamic_cast<const vyk::sleep_command*>(&commands->next());
        ASSERT_NE(wait, nullptr);
        EXPECT_EQ(wait->wait_ms(), 1500);
    }
}

TEST_F(pairing_manager, writing_sets_side_and_padded_name_forces_an_unpair_and_reads_the_pair_again) {
    k90t_pairing_manager_context context;
    auto steps = manager.set_name_and_type_commands(context, "Den", true);
    ASSERT_EQ(steps.size(), 4u);
    // Per step {reconnect_after, may_fail}: all but the last step reconnect, and only the unpair
    // may fail.
    const std::pair<bool, bool> flags[] = {{true, false}, {true, false}, {true, true}, {false, false}};
    // Right writes CHANR; Den is padded in front to 14 characters.
    const char* texts[] = {"CHANR;", "IDF           Den;", "BTRST;"};
    const char* step_names[] = {"set l/r", "set name", "force unpair"};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps[i].reconnect_after, flags[i].first);
        EXPECT_EQ(steps[i].may_fail, flags[i].second);
        // The last step is a query list, checked separately below.
        if (i == 3) break;
        EXPECT_EQ(wires(*steps[i].commands), (std::vector<wire>{{texts[i], false, "", false, 5000}}))
            << "nothing awaited";
        EXPECT_EQ(names(*steps[i].commands), strings{step_names[i]});
    }

    auto& re_pair = *steps[3].commands;
    // A 3 s wait, then the same three queries that query_commands sends.
    EXPECT_EQ(wires(re_pair), (std::vector<wire>{{"", false, "IDS?;", true, 5000},
                                                 {"", true, "BTPAIR?;", true, 5000},
                                                 {"", true, "CHAN?;", true, 5000},
                                                 {"", true, "IDF?;", true, 5000}}));
    re_pair.rewind();
    const auto* wait = dynamic_cast<const vyk::sleep_command*>(&re_pair.next());
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->wait_ms(), 3000);
    EXPECT_EQ(wait->name(), "Waiting for 3s for auto re-pair");

    // The last step reads the new state into the context it was given.
    re_pair.rewind();
    re_pair.next();
    EXPECT_EQ(re_pair.next().verify_getter("BTPAIR1"), command::VGR::verified);
    EXPECT_EQ(re_pair.next().verify_getter("CHANR"), command::VGR::verified);
    EXPECT_EQ(re_pair.next().verify_getter("IDF           Den"), command::VGR::verified);
    EXPECT_TRUE(manager.is_paired(context));
    EXPECT_TRUE(manager.is_right(context));
    EXPECT_EQ(manager.display_name(context), "Den");
}

TEST_F(pairing_manager, the_side_written_is_left_unless_right_is_asked) {
    k90t_pairing_manager_context context;
    context.channel = 'R';
    auto steps = manager.set_name_and_type_commands(context, "Den", false);
    // The side comes from the argument; the context's channel R is ignored.
    EXPECT_EQ(wires(*steps[0].commands).at(0).setter, "CHANL;");
}

TEST_F(pairing_manager, a_name_is_padded_in_front_to_fourteen_and_never_cut) {
    // Names shorter than 14 gain spaces in front; longer ones are sent whole.
    const std::pair<std::string, std::string> cases[] = {
        {"Den", std::string(11, ' ') + "Den"},
        {"Fourteen chars", "Fourteen chars"},
        {"Twenty characters!!!", "Twenty characters!!!"},
        {"", std::string(14, ' ')},
        {"  Den  ", std::string(7, ' ') + "  Den  "},  // its own blanks stay
    };
    k90t_pairing_manager_context context;
    for (const auto& [name, field] : cases) {
        auto steps = manager.set_name_and_type_commands(context, name, false);
        EXPECT_EQ(wires(*steps[1].commands).at(0).setter, "IDF" + field + ";") << '"' << name << '"';
    }
}

TEST_F(pairing_manager, a_name_cannot_end_the_setter_or_turn_it_into_a_query) {
    // Each name loses ';', '?', CR, LF, DEL and tab before padding; "Den;BTRST" becomes DenBTRST,
    // 8 characters, padded with 6 spaces.
    const std::pair<std::string, std::string> cases[] = {
        {"Den;BTRST", "      DenBTRST"},
        {"Den;CHANL;IDF", "   DenCHANLIDF"},
        {"Den?", std::string(11, ' ') + "Den"},
        {"Is it?;", std::string(9, ' ') + "Is it"},
        {"Den\r\nBTRST\x7f\t", "      DenBTRST"},
        {"A long;name;of twenty", "A longnameof twenty"},  // shorter by what went, still not cut
    };
    k90t_pairing_manager_context context;
    for (const auto& [name, field] : cases) {
        auto steps = manager.set_name_and_type_commands(context, name, false);
        const std::string sent = wires(*steps[1].commands).at(0).setter;
        EXPECT_EQ(sent, "IDF" + field + ";") << '"' << name << '"';
        // The only ';' left is the terminator.
        EXPECT_EQ(sent.find(';'), sent.size() - 1) << "one command, ended once";
        EXPECT_EQ(sent.find('?'), std::string::npos);
    }
}

TEST_F(pairing_manager, a_context_of_another_family_is_refused) {
    // Derives from the base context but not from k90t_pairing_manager_context, so each call below
    // must refuse it with std::bad_cast.
    struct foreign : vyk::pairing_manager_context {};
    foreign context;
    EXPECT_THROW((void)manager.is_right(context), std::bad_cast);
    EXPECT_THROW((void)manager.play_id_tone_commands(context), std::bad_cast);
    EXPECT_THROW((void)manager.set_name_and_type_commands(context, "Den", true), std::bad_cast);
}
