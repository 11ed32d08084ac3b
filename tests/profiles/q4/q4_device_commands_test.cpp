/*
 * Checks the command sequences the Q4 profiles build for entering and leaving measurement mode,
 * erasing, sweeping and poking. Each test either compares a generator's `listed` form with fixed
 * golden strings or steps through it with `next()` and feeds replies to `verify_getter`.
 * `after_power_check` answers only the first command, so a test can see how the power reply
 * changes the steps that follow. Several tests pick one profile by index from `q4_profiles()` and
 * pass it through `as_q4` to reach members that only Q4 profiles have.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/commands/command_kinds.h"
#include "model/speaker.h"
#include "profiles/q4/q4.h"
#include "profiles/q4/q4_device_commands.h"
#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_test_support.h"

using vyk::command;
using vyk::command_generator;
using VGR = vyk::command::VGR;

namespace {

using q4_test::as_q4;
using q4_test::listed;

// Answers the power-state check with `power` and lists what the generator
// would run after it; nothing else is answered, so no wait really waits.
std::vector<std::string> after_power_check(command_generator& g, const std::string& power) {
    // The first command handed out must be the power query; it is checked before it is answered.
    command& check = g.next();
    EXPECT_EQ(check.getter().text, "Z1POW?;");
    // A reply echoes the query's prefix followed by the value, so a power value of "1" arrives as
    // "Z1POW1".
    EXPECT_EQ(check.verify_getter("Z1POW" + power), VGR::verified);
    // The listing happens after the answer, so it shows the branch the reply chose. For example,
    // "1" leaves only `stabilize_wait` and `enter`.
    return listed(g);
}

// Golden rows for the steps below. An empty middle field, as in the check and wait rows, marks a
// command with no setter text.
const std::string check_power = "checking power state |  | Z1POW?;";
const std::string power_on = "power on | Z1POW1; | Z1POW?;";
const std::string power_on_wait = "Wait for target to power on |  | IDS?; | wait 15000";
const std::string stabilize_wait = "Wait for target to stabilize |  | IDS?; | wait 5000";
const std::string enter = "enter VYK mode | CTRL01; | CTRL0?;";
const std::string leave = "exit VYK mode | CTRL00; | CTRL0?;";

}  // namespace

// With no reply given, entry lists all five steps, including the power-on branch, for every model
// type. The exit call yields the single `leave` command.
TEST(q4_measurement_mode, entry_is_the_same_list_for_every_model_type) {
    for (const auto* profile : vyk::q4_profiles()) {
        SCOPED_TRACE(profile->model_name());
        // Nothing is answered here, so the listing keeps the full power-on path.
        auto g = profile->measurement_mode_commands(true, false, nullptr);
        EXPECT_EQ(listed(*g), (std::vector<std::string>{check_power, power_on, power_on_wait, stabilize_wait, enter}));
        auto exit = profile->measurement_mode_commands(false, true, nullptr);
        EXPECT_EQ(listed(*exit), std::vector<std::string>{leave});
    }
}

TEST(q4_measurement_mode, a_receiver_already_on_skips_power_on_and_its_wait_but_still_settles) {
    for (const auto* profile : vyk::q4_profiles()) {
        auto g = profile->measurement_mode_commands(true, false, nullptr);
        // A receiver reporting "1" drops `power_on` and `power_on_wait`, but `stabilize_wait`
        // still runs before `enter`.
        EXPECT_EQ(after_power_check(*g, "1"), (std::vector<std::string>{stabilize_wait, enter}))
            << profile->model_name();
    }
}

// Only the exact text "1" counts as on. A trailing blank, a leading zero and an empty value all
// fall back to the full four-step path, so the value is neither trimmed nor read as a number.
TEST(q4_measurement_mode, any_power_state_but_exactly_one_runs_the_whole_power_on) {
    // Standby, a trailing blank, a leading zero, an empty value.
    for (const std::string power : {"0", "1 ", "01", ""}) {
        // Index 5 assumes that `q4_profiles()` has at least six entries.
        auto g = as_q4(vyk::q4_profiles()[5]).measurement_mode_commands(true, false, nullptr);
        EXPECT_EQ(after_power_check(*g, power),
                  (std::vector<std::string>{power_on, power_on_wait, stabilize_wait, enter}))
            << "'" << power << "'";
    }
}

// Each call to a generator factory must create fresh command objects, so writing a reply into one
// generator's command leaves the other's result empty.
TEST(q4_measurement_mode, generators_do_not_share_command_objects) {
    // The engine writes each reply into its command; two connections running
    // their own generators must never see each other's replies.
    const auto& profile = as_q4(vyk::q4_profiles()[5]);
    auto first = profile.measurement_mode_commands(false, false, nullptr);
    auto second = profile.measurement_mode_commands(false, false, nullptr);
    // With the first flag false, the first command is the exit command. Its reply "CTRL00" stores
    // "0" as the result, which is the reply with the echoed "CTRL0" prefix removed.
    command& a = first->next();
    command& b = second->next();
    EXPECT_NE(&a, &b);
    ASSERT_EQ(a.verify_getter("CTRL00"), VGR::verified);
    EXPECT_EQ(a.result(), "0");
    EXPECT_EQ(b.result(), "");

    // An erase list starts by entering measurement mode, so its first command accepts "CTRL01".
    auto erase_1 = profile.erase_commands();
    auto erase_2 = profile.erase_commands();
    ASSERT_EQ(erase_1->next().verify_getter("CTRL01"), VGR::verified);
    EXPECT_EQ(erase_2->next().result(), "");
    auto enter_1 = profile.measurement_mode_commands(true, false, nullptr);
    auto enter_2 = profile.measurement_mode_commands(true, false, nullptr);
    // Four `next()` calls pass the power check, power on and the two waits, because nothing was
    // answered. The fifth command is therefore `enter`.
    for (int i = 0; i < 4; ++i) {
        enter_1->next();
        enter_2->next();
    }
    ASSERT_EQ(enter_1->next().verify_getter("CTRL01"), VGR::verified);
    EXPECT_EQ(enter_2->next().result(), "");
}

// Erase puts three writes between `enter` and `leave`. The name setter carries an empty name,
// which gives the trailing blank in "Setting the VYK name to " and the bare "Z1VYKNAM;".
TEST(q4_erase, clears_validity_time_and_name_inside_measurement_mode_on_every_model_type) {
    const std::vector<std::string> golden{
        enter,
        "Marking vyk as invalid... | Z1VYKVAL0; | Z1VYKVAL?;",
        "Upload Date | Z1VYKUPL; | Z1VYKUPL?;",
        "Setting the VYK name to  | Z1VYKNAM; | Z1VYKNAM?;",
        leave,
    };
    for (const auto* profile : vyk::q4_profiles()) {
        auto g = profile->erase_commands();
        EXPECT_EQ(listed(*g), golden) << profile->model_name();
    }
}

// Each of the five erase commands is checked in order. The setter is sent without waiting, and
// only the getter waits, for up to 5000 ms, for its echoed value.
TEST(q4_erase, every_command_waits_for_its_read_back_only) {
    auto g = as_q4(vyk::q4_profiles()[2]).erase_commands();
    const std::vector<std::string> replies{"CTRL01", "Z1VYKVAL0", "Z1VYKUPL", "Z1VYKNAM", "CTRL00"};
    for (const auto& reply : replies) {
        command& c = g->next();
        EXPECT_FALSE(c.setter().wait_for_reply) << reply;
        EXPECT_TRUE(c.getter().wait_for_reply) << reply;
        EXPECT_EQ(c.getter().timeout_ms, 5000) << reply;
        EXPECT_EQ(c.verify_getter(reply), VGR::verified) << reply;
        // A device that kept the old value is asked again.
        EXPECT_EQ(c.verify_getter(reply + "X"), VGR::query_again) << reply;
    }
}

// The map holds the eight-character value each speaker's chirp setter must carry. The two-channel
// unit's channel speakers reuse the value of Front Left or Front Right on the same side. Starting
// and stopping send the same chirp text; only starting adds `sweep_wait`.
TEST(q4_sweep, each_speaker_of_each_model_type_chirps_on_its_own_bit) {
    const std::map<std::string, std::string> bits{
        {"Subwoofer 1", "00000001"},       {"Subwoofer 2", "00000002"},         {"Subwoofer 3", "00000004"},
        {"Subwoofer 4", "00000008"},       {"Front Left", "00000010"},          {"Channel 1 (Speaker)", "00000010"},
        {"Channel 1 (Sub)", "00000010"},   {"Front Right", "00000020"},         {"Channel 2 (Speaker)", "00000020"},
        {"Channel 2 (Sub)", "00000020"},   {"Left Wide", "00000040"},           {"Right Wide", "00000080"},
        {"Center", "00000100"},            {"Surround Left", "00000200"},       {"Surround Right", "00000400"},
        {"Back Left", "00000800"},         {"Back Right", "00001000"},          {"Height 1 Left", "00002000"},
        {"Height 1 Right", "00004000"},    {"Height 2 Left", "00008000"},       {"Height 2 Right", "00010000"},
        {"Height 3 Left", "00020000"},     {"Height 3 Right", "00040000"},
    };
    const std::string sweep_wait = "Wait for sweep start |  | IDS?; | wait 1700";
    for (const auto* profile : vyk::q4_profiles()) {
        const auto& p = as_q4(profile);
        const vyk::q4_priv::kvr_q4_measurement_context context(p.model_type());
        // Every speaker in the profile's DSP parameters must appear in `bits`. Otherwise `bits.at`
        // throws and the test errors rather than fails.
        for (const auto* spkr : p.dsp_parameters().speakers) {
            SCOPED_TRACE(std::string(p.model_name()) + " / " + std::string(spkr->name()));
            const std::string chirp = "Start/Stop log chirp | Z1VYKCRP" + bits.at(std::string(spkr->name())) +
                                      "; | Z1VYKCRP?;";
            auto start = p.sweep_commands(context, spkr, false);
            EXPECT_EQ(listed(*start), (std::vector<std::string>{chirp, sweep_wait}));
            auto stop = p.sweep_commands(context, spkr, true);
            EXPECT_EQ(listed(*stop), std::vector<std::string>{chirp});
        }
    }
}

// `none()` and a null speaker both produce the all-zero chirp value with no wait, whether or not a
// stop was asked for.
TEST(q4_sweep, none_stops_the_chirp_without_a_wait_even_when_not_stopping) {
    const auto& p = as_q4(vyk::q4_profiles()[5]);
    const vyk::q4_priv::kvr_q4_measurement_context context(p.model_type());
    const std::string chirp_off = "Start/Stop log chirp | Z1VYKCRP00000000; | Z1VYKCRP?;";
    for (const bool stop : {false, true}) {
        for (const vyk::speaker* spkr : {static_cast<const vyk::speaker*>(vyk::speakers::none()),
                                         static_cast<const vyk::speaker*>(nullptr)}) {
            auto g = p.sweep_commands(context, spkr, stop);
            EXPECT_EQ(listed(*g), std::vector<std::string>{chirp_off}) << stop;
        }
    }
    // A real speaker's chirp setter also goes out without waiting. Its getter is verified against
    // the value that speaker carries.
    auto g = p.sweep_commands(context, vyk::speakers::front_left(), false);
    command& chirp = g->next();
    EXPECT_FALSE(chirp.setter().wait_for_reply);
    EXPECT_EQ(chirp.verify_getter("Z1VYKCRP00000010"), VGR::verified);
}

// A speaker missing from the chirp table makes `sweep_commands` throw `std::invalid_argument` with
// this exact message. `FAIL` is reached only if nothing was thrown.
TEST(q4_sweep, a_speaker_without_a_chirp_bit_is_refused) {
    const auto& p = as_q4(vyk::q4_profiles()[5]);
    const vyk::q4_priv::kvr_q4_measurement_context context(p.model_type());
    try {
        p.sweep_commands(context, vyk::speakers::subwoofer_left(), false);
        FAIL() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid T specified");
    }
}

// Poke is a single `IDS?;` query with no setter. Any reply starting with "IDS" verifies, and a
// reply with another prefix is `not_mine`. `rewind` is called after listing so that `next()`
// starts again from the poke command.
TEST(q4_poke, is_one_identity_query_that_takes_any_ids_reply) {
    auto g = as_q4(vyk::q4_profiles()[0]).poke_commands();
    EXPECT_EQ(listed(*g), std::vector<std::string>{"poke |  | IDS?;"});
    g->rewind();
    command& poke = g->next();
    EXPECT_TRUE(poke.getter().wait_for_reply);
    EXPECT_EQ(poke.verify_getter("IDS00.99"), VGR::verified);
    EXPECT_EQ(poke.verify_getter("Z1POW1"), VGR::not_mine);
}

// The parser accepts exactly three dot-separated decimal fields. It rejects a missing or fourth
// field, trailing text or a trailing dot, empty input or empty fields, a leading blank or sign,
// and an oversized field.
TEST(q4_try_parse_version, takes_three_decimal_numbers_and_nothing_more) {
    using vyk::q4_priv::q4_try_parse_version;
    EXPECT_EQ(q4_try_parse_version("2.4.0"), (vyk::version_t{2, 4, 0}));
    EXPECT_EQ(q4_try_parse_version("1.103.116"), (vyk::version_t{1, 103, 116}));
    for (const std::string& bad : std::vector<std::string>{"1.2", "1.2.3x", "1.2.3.", "1.2.3.4", "", "..", "1..3", " 1.2.3", "+1.2.3",
                                  "1.2.99999999999", std::string("1.2.3\0", 6)}) {
        EXPECT_FALSE(q4_try_parse_version(bad).has_value()) << bad;
    }
}
