/*
 * Checks the kvr_q2 profiles' command lists, and the reply rules of some commands, for types 9, 2
 * and 5, plus quick level-offset cases on types 0, 8 and 5. `listing` flattens a generator into
 * "name|setter|getter" strings for exact comparison. `pre_measurement_list` builds the expected
 * pre-measurement golden list from a type's context queries and repeated blocks of speaker checks.
 * Profiles come from profile_of_type.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "device/commands/basic_command.h"
#include "model/speaker.h"
#include "profiles/harness/engine_runner.h"
#include "profiles/harness/golden_list.h"
#include "profiles/kvr_q2/kvr_q2.h"
#include "profiles/kvr_q2/kvr_q2_commands.h"
#include "profiles/kvr_q2/kvr_q2_measurement_context.h"
#include "profiles/kvr_q2/kvr_q2_test_support.h"

namespace {

using kvr_q2_test::profile_of_type;

namespace s = vyk::speakers;
using VSR = vyk::command::VSR;
using VGR = vyk::command::VGR;
using strings = std::vector<std::string>;
using golden = vyk::test::golden_command;
using goldens = std::vector<golden>;

// Each command as "name|setter|getter".
strings listing(vyk::command_generator& generator) {
    strings out;
    // Rewinding first lets a generator that was already read, in full or in part, be listed from
    // its start.
    generator.rewind();
    while (generator.has_next()) {
        auto& c = generator.next();
        out.push_back(std::string(c.name()) + "|" + std::string(c.setter().text) + "|" + std::string(c.getter().text));
    }
    return out;
}

// Slot 12: power on and enter VYK mode, the context's own queries, one block
// of speaker checks per entry, then leave VYK mode again.
goldens pre_measurement_list(const goldens& context_queries, const goldens& entry_checks, int entries) {
    goldens list{{"Z1POW1;", "Z1POW?;", "power on"}, {"VYKREQ1;", "VYKREQ?;", "enter VYK mode"}};
    list.insert(list.end(), context_queries.begin(), context_queries.end());
    // For type 2, four entries of six checks give 24 queries between the context queries and the
    // VYK-mode exit.
    for (int i = 0; i < entries; ++i) list.insert(list.end(), entry_checks.begin(), entry_checks.end());
    list.push_back({"VYKREQ0;", "VYKREQ?;", "exit VYK mode"});
    return list;
}

}  // namespace

TEST(kvr_q2_commands, golden_lists_of_the_first_second_and_compact_series) {
    // One context serves every case, so the sweep lists vary only by type and speaker.
    const vyk::kvr_q2::kvr_measurement_context any(2);
    const struct {
        int type;
        goldens pre_measurement;
        strings start;
        strings enter;
    } cases[] = {
        {9,
         pre_measurement_list({{"", "IDS?;", "release version check"}, {"", "VYKCLS0?;", "reference level check"}},
                              {{"", "VYKSES04?;", "subwoofers speaker check"},
                               {"", "VYKSES01?;", "centers speaker check"},
                               {"", "VYKSES02?;", "surrounds speaker check"},
                               {"", "VYKSES03?;", "back speaker check"}},
                              2),
         {"|Z1MUT1;|Z1MUT?;", "|VYKCRP0001;|VYKCRP?;", "|VYKCRP0;|VYKCRP?;", "|Z1MUT0;|Z1MUT?;",
          "Start log chirp|VYKCRP0001;|VYKCRP?;"},
         {"power on|Z1POW1;|Z1POW?;", "mute|Z1MUT1;|Z1MUT?;", "enter VYK mode|VYKREQ1;|VYKREQ?;",
          "un-mute|Z1MUT0;|Z1MUT?;"}},
        {2,
         pre_measurement_list({{"", "IDS?;", "release version check"},
                               {"", "VYKCLS0?;", "reference level check"},
                               {"", "VYKBAS?;", "back amp selection"},
                               {"", "VYKH2A?;", "height 2 amp selection"},
                               {"", "VYKH1S?;", "height 1 selection"},
                               {"", "VYKH2S?;", "height 2 selection"}},
                              {{"", "VYKSES04?;", "subwoofers speaker check"},
                               {"", "VYKSES01?;", "centers speaker check"},
                               {"", "VYKSES02?;", "surrounds speaker check"},
                               {"", "VYKSES03?;", "back speaker check"},
                               {"", "VYKSES05?;", "heights 1 speaker check"},
                               {"", "VYKSES06?;", "heights 2 speaker check"}},
                              4),
         {"Start log chirp|VYKCRP0001;|VYKCRP?;"},
         {"power on|Z1POW1;|Z1POW?;", "enter VYK mode|VYKREQ1;|VYKREQ?;"}},
        {5,
         pre_measurement_list({},
                              {{"", "VYKSES07x?;", "subwoofers speaker check"},
                               {"", "VYKSES02x?;", "wireless surrounds speaker check"}},
                              1),
         {"Start log chirp|VYKCRP0001;|VYKCRP?;"},
         {"power on|Z1POW1;|Z1POW?;", "enter VYK mode|VYKREQ1;|VYKREQ?;"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.type);
        // The quick preparation, exit, poke and stop lists are the same for all three types; the
        // rest differ as the cases give.
        const auto& profile = profile_of_type(tc.type);
        auto [pre, context] = profile.pre_measurement_commands();
        vyk::test::expect_golden_list(pre.get(), tc.pre_measurement);

        auto [quick, quick_context] = profile.pre_quick_measurement_commands();
        EXPECT_EQ(listing(*quick), (strings{"power on|Z1POW1;|Z1POW?;", "enter VYK mode|VYKREQ1;|VYKREQ?;",
                                            "release version check||IDS?;", "reference level check||VYKCLS0?;"}));

        // Type 9 precedes the named start with unnamed steps: mute, the same start code, VYKCRP0
        // and un-mute. Types 2 and 5 send the start alone.
        EXPECT_EQ(listing(*profile.sweep_commands(any, s::front_left(), false)), tc.start);
        // Each speaker has its own code: front_left 0001, center 0002, subwoofer 0080 and
        // height_2_right 0800.
        EXPECT_EQ(listing(*profile.sweep_commands(any, s::height_2_right(), false)).back(),
                  "Start log chirp|VYKCRP0800;|VYKCRP?;");
        EXPECT_EQ(listing(*profile.sweep_commands(any, s::subwoofer(), false)).back(),
                  "Start log chirp|VYKCRP0080;|VYKCRP?;");
        const strings stop{"Stop log chirp|VYKCRP0000;|VYKCRP?;"};
        // s::none() and a true third argument both give the single stop with code 0000; left_wide
        // has no code and throws std::invalid_argument.
        EXPECT_EQ(listing(*profile.sweep_commands(any, s::none(), false)), stop);
        EXPECT_EQ(listing(*profile.sweep_commands(any, s::front_left(), true)), stop);
        EXPECT_THROW((void)profile.sweep_commands(any, s::left_wide(), false), std::invalid_argument);

        EXPECT_EQ(listing(*profile.measurement_mode_commands(true, false, nullptr)), tc.enter);
        EXPECT_EQ(listing(*profile.measurement_mode_commands(false, true, nullptr)), strings{"exit VYK mode|VYKREQ0;|VYKREQ?;"});
        EXPECT_EQ(listing(*profile.poke_commands()), strings{"poke||IDS?;"});

        EXPECT_EQ(listing(*quick_context->cleanup_commands(false, nullptr)), stop);
        EXPECT_EQ(listing(*quick_context->sweep_commands(false, nullptr, s::center())),
                  strings{"Start log chirp|VYKCRP0002;|VYKCRP?;"});
        const auto prepare = listing(*quick_context->prepare_commands(false, nullptr));
        // Only type 9's quick context prepares anything, four commands, and no type reports a
        // level offset.
        EXPECT_EQ(prepare.size(), tc.type == 9 ? 4u : 0u);
        EXPECT_FALSE(quick_context->has_level_offset(nullptr));
    }
}

TEST(kvr_q2_commands, leaving_vyk_mode_takes_any_reply_but_a_rejection) {
    // The exit command confirms "Z1POW1" as well as its own echo, and rejects the reply with a
    // leading '!'. The enter command treats "Z1POW1" as not its own.
    auto exit = vyk::kvr_q2::kvr_exit_vyk_mode_command();
    EXPECT_EQ(exit->verify_setter("VYKREQ0"), VSR::confirmed);
    EXPECT_EQ(exit->verify_setter("Z1POW1"), VSR::confirmed);
    EXPECT_EQ(exit->verify_setter("!VYKREQ0"), VSR::rejected);
    auto enter = vyk::kvr_q2::kvr_enter_vyk_mode_command();
    EXPECT_EQ(enter->verify_setter("Z1POW1"), VSR::not_mine);
}

TEST(kvr_q2_commands, a_sweep_start_waits_1_5_s_after_its_exact_echo_only) {
    const struct {
        std::string reply;
        bool accepted;
    } cases[] = {{"VYKCRP0001", true}, {"VYKCRP0001;", false}, {"VYKCRP0002", false}, {"VYKCRP000", false}};
    for (const auto& tc : cases) {
        vyk::test::recorded_reply_waits waits;
        EXPECT_EQ(vyk::kvr_q2::start_chirp_reply(tc.reply, "VYKCRP0001;"), tc.accepted) << tc.reply;
        // An accepted reply waits 1500 ms once, and a refused one never waits.
        EXPECT_EQ(waits.waits, tc.accepted ? std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(1500)}
                                           : std::vector<std::chrono::milliseconds>{})
            << tc.reply;
    }
}

TEST(kvr_q2_commands, the_quick_offset_follows_the_firmware_rule) {
    // Each tuple is type, firmware minor version and expected offset. Type 0 gets -2 at minor 5
    // and 0 at minor 4, type 8 gets -2 at minor 0, and type 5 keeps 0 at minor 9.
    for (const auto& [type, minor, offset] : {std::tuple{0, 4u, 0.0}, std::tuple{0, 5u, -2.0},
                                               std::tuple{8, 0u, -2.0}, std::tuple{5, 9u, 0.0}}) {
        auto [list, context] = profile_of_type(type).pre_quick_measurement_commands();
        auto& quick = dynamic_cast<vyk::kvr_q2::kvr_q2_quick_measurement_context_implementation&>(*context);
        // The first two commands, power on and enter VYK mode, are passed over. The third and
        // fourth are the version and reference-level checks whose replies feed the quick context.
        list->next();
        list->next();
        EXPECT_EQ(list->next().verify_getter("IDS1." + std::to_string(minor) + ".0"), VGR::verified);
        EXPECT_EQ(list->next().verify_getter("VYKCLS0-2"), VGR::verified);
        EXPECT_EQ(quick.level_offset(false, nullptr, s::front_left()), offset) << type << " " << minor;
    }
}

TEST(kvr_q2_commands, lists_handed_out_never_share_a_command) {
    // A command keeps its last reply; lists run on different threads at once.
    const auto& profile = profile_of_type(2);
    // Two calls must yield separate command objects: a reply verified on the first list's command
    // leaves the second list's result empty.
    auto one = profile.measurement_mode_commands(false, false, nullptr);
    auto two = profile.measurement_mode_commands(false, false, nullptr);
    EXPECT_EQ(one->next().verify_getter("VYKREQ0"), VGR::verified);
    EXPECT_EQ(two->next().result(), "");
}
