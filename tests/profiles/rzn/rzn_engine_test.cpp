// The multi-zone lists run through the real command engine against a
// scripted amplifier (there is no demo multi-zone device).
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/harness/engine_runner.h"
#include "profiles/rzn/rzn.h"
#include "profiles/rzn/rzn_measurement_context.h"
#include "profiles/rzn/rzn_quick.h"

namespace {

using namespace vyk::rzn_internal;
using strings = std::vector<std::string>;
using namespace std::chrono_literals;

// A four-zone amplifier: registers per mnemonic (zone prefix included),
// setters echoed and read back as they were set, the identity query
// answered; a query of anything else is refused.
struct scripted_amplifier {
    // Register values keyed by mnemonic without the trailing "?;". A query of a present key is
    // answered as the mnemonic followed by its value. Any setter body that starts with a key and
    // is longer than it overwrites that key's value with the rest of the body.
    std::map<std::string, std::string> registers;
    // Mnemonics whose query is answered with the stored text plus ";" in place of a register
    // value. They are checked before the registers, so an entry here hides a register of the same
    // name.
    std::map<std::string, std::string> refused_queries;
    // Every setter body received, in order and without its ";". It also answers queries of
    // mnemonics that have no register, using the newest body that starts with the mnemonic.
    strings set;

    // Fills zones Z1 to Z4 with default registers. Only the odd zones get a BSUB register, so a
    // query of Z2BSUB or Z4BSUB falls through to the setter history or is refused. IDS answers the
    // identity query.
    scripted_amplifier() {
        for (int n = 1; n <= 4; ++n) {
            const std::string z = "Z" + std::to_string(n);
            registers[z + "BRG"] = "0";
            if (n % 2 == 1) registers[z + "BSUB"] = "0";
            registers[z + "IPM"] = "s";
            registers[z + "SUB"] = "0";
            registers[z + "NAM"] = "Room " + std::to_string(n);
            registers[z + "COFF"] = "0.0";
            registers[z + "VYKVAL"] = "0";
        }
        registers["IDS"] = "1.2.3";
    }

    // The callable captures this, so the amplifier must outlive every run that uses it. Edits to
    // registers made between runs are seen by the next run.
    vyk::test::device_script script() {
        return [this](const std::string& sent) -> strings {
            // A text ending in "?;" is a query. Anything else is a setter, and only its last
            // character is dropped as the terminator.
            if (sent.ends_with("?;")) {
                const std::string mnemonic = sent.substr(0, sent.size() - 2);
                if (const auto refused = refused_queries.find(mnemonic); refused != refused_queries.end()) {
                    return {refused->second + ";"};
                }
                const auto it = registers.find(mnemonic);
                if (it != registers.end()) return {mnemonic + it->second + ";"};
                // Searching from the newest setter backwards makes a mnemonic set twice answer
                // with its latest value: after "Z2VYKEN1" and then "Z2VYKEN0", a query of Z2VYKEN
                // returns "Z2VYKEN0;".
                for (auto b = set.rbegin(); b != set.rend(); ++b) {
                    if (b->starts_with(mnemonic)) return {*b + ";"};
                }
                // A query that matches no refusal, register or earlier setter gets the refusal
                // form "!<mnemonic>?;".
                return {"!" + mnemonic + "?;"};
            }
            const std::string body = sent.substr(0, sent.size() - 1);
            set.push_back(body);
            // Every register whose name is a strict prefix of the body is overwritten. A body
            // exactly equal to a register name changes nothing but is still recorded and echoed.
            for (auto& [mnemonic, value] : registers) {
                if (body.starts_with(mnemonic) && body.size() > mnemonic.size()) {
                    value = body.substr(mnemonic.size());
                }
            }
            return {body + ";"};
        };
    }
};

// The third model, the zone amplifier with four zones.
const vyk::rzn& zone_amplifier_four() { return dynamic_cast<const vyk::rzn&>(*vyk::rzn_profiles().at(2)); }

// Keeps the profiles' order, so a comparison also checks the zone order.
strings names_of(const std::vector<const vyk::speaker_profile*>& profiles) {
    strings names;
    for (const auto* p : profiles) names.emplace_back(p->name());
    return names;
}

}  // namespace

TEST(rzn_engine, the_zone_queries_fill_the_context) {
    scripted_amplifier amp;
    amp.registers["Z2IPM"] = "l";
    amp.registers["Z2COFF"] = "-4.5";
    amp.registers["Z3BSUB"] = "1";
    amp.registers["Z3SUB"] = "1";
    // The list and the context come as a pair: running the list fills this context, and zones is
    // zero-based, so zones[1] holds the Z2 answers and zones[3] the Z4 ones.
    auto [list, context] = zone_amplifier_four().pre_measurement_commands();
    const auto run = vyk::test::run_through_engine(*list, amp.script());
    ASSERT_TRUE(run.ok);
    // The exact count pins the length of the four-zone query list, so adding or dropping a query
    // changes this number.
    EXPECT_EQ(run.sent.size(), 22u);
    const auto& c = dynamic_cast<const measurement_context_implementation&>(*context);
    EXPECT_EQ(c.zones[1].mode, audio_mode_t::left);
    EXPECT_EQ(c.zones[1].chirp_level_offset, -4.5);
    EXPECT_EQ(c.zones[3].name, "Room 4");
    // Z3BSUB lands in zones[2], the third zone.
    EXPECT_TRUE(c.zones[2].bridged_sub);

    amp.registers["Z4IPM"] = "q";  // not a mode: the list fails, the zone keeps its mode
    // A new pair is built for the second run, so the zone 4 mode seen below comes only from this
    // failed run and not from the first run's context.
    auto [again, fresh] = zone_amplifier_four().pre_measurement_commands();
    EXPECT_FALSE(vyk::test::run_through_engine(*again, amp.script()).ok);
    EXPECT_EQ(dynamic_cast<const measurement_context_implementation&>(*fresh).zones[3].mode, audio_mode_t::stereo);
}

TEST(rzn_engine, a_retried_quick_list_keeps_the_zone_profiles_it_handed_out) {
    scripted_amplifier amp;
    // Zone 1 bridged folds zone 2 into it, so the quick list offers three profiles, for Rooms 1, 3
    // and 4.
    amp.registers["Z1BRG"] = "1";
    auto [list, context] = zone_amplifier_four().pre_quick_measurement_commands();
    auto& quick = dynamic_cast<quick_measurement_context_implementation&>(*context);
    auto run = vyk::test::run_through_engine(*list, amp.script());
    ASSERT_TRUE(run.ok);
    // The identity query is the last command of the quick list.
    EXPECT_EQ(run.sent.back(), "IDS?;");
    const auto first = quick.speaker_profiles();
    EXPECT_EQ(names_of(first), (strings{"Room 1", "Room 3", "Room 4"}));
    // The second profile offered is Room 3, at zone_index 2, because zone 2 is folded away.
    EXPECT_EQ(quick.zone_of(first[1]).zone_index, 2u);

    // The retry reads the unbridged amplifier: the profiles handed out stay
    // the same objects, renamed for the zones now at their places.
    amp.registers["Z1BRG"] = "0";
    // Rewinding lets the same list run again against the same quick context, which keeps its
    // profile objects between runs.
    list->rewind();
    ASSERT_TRUE(vyk::test::run_through_engine(*list, amp.script()).ok);
    const auto second = quick.speaker_profiles();
    ASSERT_EQ(second.size(), 4u);
    // The first three pointers are the same objects as before, now renamed for zones 1, 2 and 3,
    // and a fourth object is added for Room 4.
    EXPECT_EQ(std::vector(second.begin(), second.begin() + 3), first);
    EXPECT_EQ(names_of(second), (strings{"Room 1", "Room 2", "Room 3", "Room 4"}));

    // Bridged again: three are offered, the fourth is kept alive.
    amp.registers["Z1BRG"] = "1";
    list->rewind();
    ASSERT_TRUE(vyk::test::run_through_engine(*list, amp.script()).ok);
    // Bridging again offers exactly the first three pointers, while second[3] stays valid and
    // keeps its name.
    EXPECT_EQ(quick.speaker_profiles(), first);
    EXPECT_EQ(second[3]->name(), "Room 4");
    EXPECT_EQ(names_of(first), (strings{"Room 1", "Room 3", "Room 4"}));
}

TEST(rzn_engine, the_upload_waits_three_seconds_and_then_takes_the_zones_power_reply_whatever_it_is) {
    scripted_amplifier amp;
    // The zone's power query is refused, yet the run below must still succeed.
    amp.refused_queries["Z2POW"] = "!Z2POW?";
    measurement_context_implementation context(false);
    // Index 1 is the second zone, so every zone command of the upload uses the Z2 prefix.
    context.measured_zone_index = 1;
    const vyk::profile_levels levels;
    vyk::profile_customizations customizations;
    customizations.insert_or_assign(vyk::speaker_profiles::profile_1(), vyk::customization_info{});
    vyk::profile_flags enables;
    enables.insert_or_assign(vyk::speaker_profiles::profile_1(), true);
    auto list = zone_amplifier_four().upload_commands(context, {"Den", levels, 1, {}, {}, customizations, {}, enables, {}});
    const auto run = vyk::test::run_through_engine(*list, amp.script());
    ASSERT_TRUE(run.ok);
    // The whole upload contains exactly one pause, of 3000 ms.
    EXPECT_EQ(run.waits, (std::vector<std::chrono::milliseconds>{3000ms}));
    EXPECT_EQ(run.sent.front(), "PRGS21;");
    EXPECT_EQ(run.sent.back(), "Z2VYKEN?;");
    for (const auto& text : run.sent) EXPECT_FALSE(text.starts_with("CTRL")) << text;
}

TEST(rzn_engine, measurement_mode_and_the_quick_cleanup_run_through_the_engine) {
    scripted_amplifier amp;
    // Entering measurement mode starts with the "Z0POW1" power command.
    auto enter = zone_amplifier_four().measurement_mode_commands(true, true, nullptr);
    auto run = vyk::test::run_through_engine(*enter, amp.script());
    EXPECT_TRUE(run.ok);
    EXPECT_EQ(run.sent.front(), "Z0POW1;");

    quick_measurement_context_implementation quick(false);
    // A quick context whose zones were never read still gives a cleanup list that runs, with a
    // single 2000 ms pause.
    auto cleanup = quick.cleanup_commands(true, nullptr);
    run = vyk::test::run_through_engine(*cleanup, amp.script());
    EXPECT_TRUE(run.ok);
    EXPECT_EQ(run.waits, (std::vector<std::chrono::milliseconds>{2000ms}));
}
