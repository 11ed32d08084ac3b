/*
 * Exercises the hx measurement context, its reply parsers and the correction switch property. The
 * boolean given to hx_measurement_context selects the single-unit form, which starts with only the
 * subwoofer flag set and measures the bass tower. The getter commands write straight into the
 * context or property they were built with. Several tests therefore pass a reply to verify_getter
 * and then read the parsed state back. Stored contexts are checked both ways: JSON from to_json
 * must read back as an equal context, and malformed stored values must throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/context_fixture.h"
#include "model/measurement_position.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/harness/golden_list.h"
#include "profiles/harness/short_names.h"
#include "profiles/hx/hx_contexts.h"

namespace {

namespace s = vyk::speakers;
using vyk::hx::hx_measurement_context;
using VGR = vyk::command::VGR;
using vyk::test::golden;
using speakers_t = std::vector<const vyk::speaker*>;

}  // namespace

// The regular form measures the two fronts at 5 positions. The single unit reports its bass tower
// under the FRONT_LEFT id, and its crossover list starts at 250 Hz, while the regular list has 181
// entries.
TEST(hx_measurement_context, fresh_contexts_measure_what_the_model_has) {
    const hx_measurement_context regular(false);
    EXPECT_EQ(regular.measured_speakers(), (speakers_t{s::front_left(), s::front_right()}));
    EXPECT_EQ(regular.number_of_positions(nullptr), 5u);
    const hx_measurement_context single(true);
    EXPECT_TRUE(single.has_subwoofer);
    EXPECT_FALSE(single.left);
    EXPECT_FALSE(single.right);
    EXPECT_EQ(single.measured_speakers(), speakers_t{s::bass_tower()});
    EXPECT_EQ(single.speaker_id(s::bass_tower(), nullptr), vyk::SPEAKER_ID::FRONT_LEFT);
    EXPECT_EQ(single.speaker_id(s::subwoofer(), nullptr), vyk::SPEAKER_ID::NONE);
    EXPECT_EQ(single.crossover_options(nullptr, nullptr).frequencies.front(), 250);
    EXPECT_EQ(regular.crossover_options(nullptr, nullptr).frequencies.size(), 181u);
}

TEST(hx_measurement_context, the_plan_goes_position_by_position) {
    hx_measurement_context right_only(false);
    right_only.left = false;
    // With left off, only the front right is planned, once per position 1 to 5, all with
    // profile_1.
    const auto plan = right_only.measurements();
    ASSERT_EQ(plan.size(), 5u);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].spkr, s::front_right());
        EXPECT_EQ(plan[i].position, vyk::measurement_positions::position(i + 1));
        EXPECT_EQ(plan[i].profile, vyk::speaker_profiles::profile_1());
    }
    hx_measurement_context all(false);
    all.has_subwoofer = true;
    all.set_positions(7);
    const auto full = all.measurements();
    // Three speakers at 7 positions give 21 entries. The plan runs position by position, so index
    // 3 is the first speaker at position 2, and index 20 = 6 * 3 + 2 is the subwoofer at position
    // 7.
    ASSERT_EQ(full.size(), 21u);
    EXPECT_EQ(full[3].spkr, s::front_left());
    EXPECT_EQ(full[3].position, vyk::measurement_positions::position(2));
    EXPECT_EQ(full[20].spkr, s::subwoofer());
    EXPECT_EQ(full[20].position, vyk::measurement_positions::position(7));
}

TEST(hx_measurement_context, speaker_ids_place_the_three_speakers) {
    const hx_measurement_context c(false);
    EXPECT_EQ(c.speaker_id(s::front_left(), nullptr), vyk::SPEAKER_ID::FRONT_LEFT);
    EXPECT_EQ(c.speaker_id(s::front_right(), nullptr), vyk::SPEAKER_ID::FRONT_RIGHT);
    EXPECT_EQ(c.speaker_id(s::subwoofer(), nullptr), vyk::SPEAKER_ID::SUBWOOFER_LEFT);
    EXPECT_EQ(c.speaker_id(s::center(), nullptr), vyk::SPEAKER_ID::NONE);
    EXPECT_EQ(c.profile_name(nullptr), "Measurement A");
    // The filter count asked for (10) is handed back unchanged.
    EXPECT_EQ(c.available_filter_count(nullptr, nullptr, c, 10), 10);
}

TEST(hx_measurement_context, equality_ignores_the_single_unit_flag) {
    hx_measurement_context single(true);
    hx_measurement_context regular(false);
    regular.left = regular.right = false;
    regular.has_subwoofer = true;
    // A single-unit context equals a regular one with the same flags and positions, so the
    // single-unit flag is not compared. A different position count, as set next, breaks equality.
    EXPECT_TRUE(single.equals(regular));
    regular.set_positions(6);
    EXPECT_FALSE(single.equals(regular));
    auto copy = regular.clone();
    EXPECT_TRUE(copy->equals(regular));
    // A project that switches to another family compares its old context.
    const vyk::testing::plan_context other_family;
    // A context of another family compares unequal, which a project switching families relies on.
    EXPECT_FALSE(regular.equals(other_family));
}

TEST(hx_measurement_context, the_stored_form_round_trips_and_positions_default_to_5) {
    hx_measurement_context c(false);
    c.has_subwoofer = true;
    c.right = false;
    c.set_positions(8);
    const auto j = c.to_json();
    // The stored form holds version 1, num_pos and the three flags under these keys.
    EXPECT_EQ(j, (nlohmann::json{{"version", 1}, {"num_pos", 8}, {"hassub", true}, {"left", true}, {"right", false}}));
    EXPECT_TRUE(hx_measurement_context(false, j).equals(c));
    const hx_measurement_context without(false, nlohmann::json{{"hassub", false}, {"left", true}, {"right", true}});
    // A missing num_pos reads as 5. A missing hassub, or a hassub that is a number and not a bool,
    // throws a JSON exception.
    EXPECT_EQ(without.positions(), 5u);
    EXPECT_THROW(hx_measurement_context(false, nlohmann::json{{"left", true}, {"right", true}}), nlohmann::json::exception);
    EXPECT_THROW(hx_measurement_context(false, nlohmann::json{{"hassub", 1}, {"left", true}, {"right", true}}),
                 nlohmann::json::exception);
}

TEST(hx_measurement_context, a_stored_count_of_positions_must_be_a_whole_number_in_range) {
    const auto stored = [](nlohmann::json num_pos) {
        return nlohmann::json{{"num_pos", std::move(num_pos)}, {"hassub", true}, {"left", true}, {"right", false}};
    };
    // num_pos may be any JSON number with a whole value, so 3.0 reads as 3. Negative or huge
    // values throw std::out_of_range, a fraction throws std::invalid_argument, and a string throws
    // a JSON exception.
    EXPECT_EQ(hx_measurement_context(false, stored(3.0)).positions(), 3u) << "3.0 is whole";
    EXPECT_THROW(hx_measurement_context(false, stored(-1)), std::out_of_range);
    EXPECT_THROW(hx_measurement_context(false, stored(1e300)), std::out_of_range);
    EXPECT_THROW(hx_measurement_context(false, stored(2.9)), std::invalid_argument);
    EXPECT_THROW(hx_measurement_context(false, stored("7")), nlohmann::json::exception);
}

TEST(hx_measurement_context, customize_offers_the_positions_and_the_room_speakers) {
    hx_measurement_context c(true);
    auto r = c.customize();
    // The single unit offers one general choice, the number of positions, and only its bass tower
    // as room speaker. A regular context with a subwoofer lists both fronts and the subwoofer.
    ASSERT_EQ(r.general.size(), 1u);
    EXPECT_EQ(r.general[0]->label.get(), "Number of positions");
    ASSERT_TRUE(r.device_speakers);
    EXPECT_EQ(r.device_speakers->get(), speakers_t{s::bass_tower()});
    hx_measurement_context regular(false);
    regular.has_subwoofer = true;
    EXPECT_EQ(regular.customize().device_speakers->get(),
              (speakers_t{s::front_left(), s::front_right(), s::subwoofer()}));
}

TEST(hx_configuration_replies, subwoofer_and_switch_values) {
    const struct {
        const char* value;
        bool accepted;
        bool subwoofer;
    } sub_rows[] = {{"1", true, true}, {"0", true, false}, {"2", false, false}, {"11", false, false}, {"", false, false}};
    // Only '1' and '0' are accepted as subwoofer states. Other or longer values are refused and
    // leave the flag as it was (false).
    for (const auto& r : sub_rows) {
        hx_measurement_context c(false);
        EXPECT_EQ(vyk::hx::apply_subwoofer_reply(r.value, c), r.accepted) << r.value;
        EXPECT_EQ(c.has_subwoofer, r.subwoofer) << r.value;
    }
    const struct {
        const char* value;
        bool accepted;
        bool left, right;
    } lsr_rows[] = {{"0", true, true, true},   {"1", true, true, false}, {"2", true, false, true},
                    {"3", true, true, true},   {"12", false, false, false}, {"4", false, false, false},
                    {"", false, false, false}};
    // Switch values 0 and 3 mean both sides, 1 left only and 2 right only; anything else is
    // refused. Both flags start false, so a refused value shows it left them untouched.
    for (const auto& r : lsr_rows) {
        hx_measurement_context c(false);
        c.left = c.right = false;
        EXPECT_EQ(vyk::hx::apply_switch_reply(r.value, c), r.accepted) << r.value;
        EXPECT_EQ(c.left, r.left) << r.value;
        EXPECT_EQ(c.right, r.right) << r.value;
    }
}

TEST(hx_configuration_replies, the_queries_judge_only_their_own_replies) {
    hx_measurement_context c(false);
    vyk::hx::subchecker_command sub(c);
    EXPECT_EQ(sub.getter().text, "SUB?;");
    // A reply with another mnemonic is not_mine. 'SUB2' is this query's reply but not a valid
    // state, so it is rejected and leaves has_subwoofer false.
    EXPECT_EQ(sub.verify_getter("IDS1.2.3"), VGR::not_mine);
    EXPECT_EQ(sub.verify_getter("SUB2"), VGR::rejected);
    EXPECT_FALSE(c.has_subwoofer);
    EXPECT_EQ(sub.verify_getter("SUB1"), VGR::verified);
    EXPECT_TRUE(c.has_subwoofer);
    vyk::hx::lrchecker_command lsr(c);
    EXPECT_EQ(lsr.getter().text, "LSR?;");
    // 'LSR2' selects the right side only.
    EXPECT_EQ(lsr.verify_getter("LSR2"), VGR::verified);
    EXPECT_FALSE(c.left);
    EXPECT_TRUE(c.right);
}

TEST(vyken_target_property_boolean, reads_both_reply_forms_and_anything_else_as_off) {
    const struct {
        const char* message;
        VGR verdict;
        bool value;
    } rows[] = {
        {"VYK1", VGR::verified, true},   {"VYKEN1", VGR::verified, true},  {"VYKEN0", VGR::verified, false},
        {"VYK0", VGR::verified, false},  {"IDS1.2.3", VGR::not_mine, false}, {"VYKEN7", VGR::verified, false},
        {"!VYKEN?", VGR::rejected, false},
    };
    for (const auto& r : rows) {
        vyk::vyken_target_property_boolean p;
        auto g = p.check_value();
        auto& c = g->next();
        // Each row first turns the value on with 'VYK1', so a false afterwards shows the row's
        // reply turned it off. By these rows, even a foreign reply, a rejected reply and 'VYKEN7'
        // leave the value off.
        ASSERT_EQ(c.verify_getter("VYK1"), VGR::verified);  // start from on
        EXPECT_EQ(c.getter().text, "VYKEN?;");
        EXPECT_EQ(c.verify_getter(r.message), r.verdict) << r.message;
        EXPECT_EQ(std::get<bool>(*p.value()), r.value) << r.message;
    }
}

TEST(vyken_target_property_boolean, writes_a_bool_and_nothing_else) {
    vyk::vyken_target_property_boolean p;
    EXPECT_EQ(p.key(), "vyk_eq");
    EXPECT_FALSE(std::get<bool>(*p.value()));
    // Setting from an int variant throws std::bad_variant_access; only a bool is taken.
    EXPECT_THROW(p.set_value(vyk::property_value(3)), std::bad_variant_access);
    auto g = p.set_value(vyk::property_value(true));
    vyk::test::expect_golden_list(g.get(), {golden{"VYKEN1;", "VYKEN?;", "Check VYKEN state", 0, 5000}});
    g->rewind();
    // The set list's read-back accepts the short 'VYK1' form and stores true. An unsolicited
    // 'VYKEN1' message is not handled.
    EXPECT_EQ(g->next().verify_getter("VYK1"), VGR::verified);
    EXPECT_TRUE(std::get<bool>(*p.value()));
    EXPECT_FALSE(p.handle_message("VYKEN1"));
}

TEST(hx_quick_measurement_context, offers_all_speakers_and_sweeps_like_the_profile) {
    const vyk::hx::quick_measurement_context_implementation regular(false);
    EXPECT_EQ(regular.speakers(nullptr), (speakers_t{s::front_left(), s::front_right(), s::subwoofer()}));
    EXPECT_EQ(regular.speaker_profiles(), std::vector<const vyk::speaker_profile*>{vyk::speaker_profiles::profile_1()});
    EXPECT_FALSE(regular.has_level_offset(nullptr));
    // The subwoofer sweeps with value 3. Cleanup stops the sweep with value 0, named for 'None',
    // before releasing control, and each command awaits both replies with the default 5000 ms.
    vyk::test::expect_golden_list(regular.sweep_commands(false, nullptr, s::subwoofer()).get(),
                                  {golden{"VYKCRP3;", "VYKCRP?;", "Starting the VYK sweep for speaker 'Subwoofer'"}});
    vyk::test::expect_golden_list(regular.prepare_commands(true, nullptr).get(),
                                  {golden{"CTRL1;", "CTRL?;", "exclusive control"}});
    vyk::test::expect_golden_list(regular.cleanup_commands(false, nullptr).get(),
                                  {golden{"VYKCRP0;", "VYKCRP?;", "Starting the VYK sweep for speaker 'None'"},
                                   golden{"CTRL0;", "CTRL?;", "exclusive control"}});
    const vyk::hx::quick_measurement_context_implementation single(true);
    EXPECT_EQ(single.speakers(nullptr), speakers_t{s::bass_tower()});
}

TEST(hx_firmware_setup, takes_exclusive_control_before_the_update) {
    // Unlike the firmware-only profiles, the hx setup takes control before the update and gives
    // back no list after it (null).
    auto [before, after, context] = vyk::hx::update_setup();
    vyk::test::expect_golden_list(before.get(), {golden{"CTRL1;", "CTRL?;", "Acquiring exclusive control..."}});
    EXPECT_EQ(after, nullptr);
    EXPECT_NE(context, nullptr);
}
