/*
 * Exercises kvr_measurement_context directly, with no device. It covers normalise() settling the
 * four placement selections and the group flags, the measurement plan and speaker lists, speaker
 * ids and filter counts. It also covers the firmware-gated chirp offset, equality, crossover
 * options, and the check commands from make_checks() together with how their replies are parsed
 * into the values. The selections helpers move the four selection values in and out as one struct,
 * so each table case compares in a single expectation and operator<< prints it on failure. Most
 * cases write values by hand and then call one query, so each query is checked against a known
 * state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device/commands/command_kinds.h"
#include "model/measurement_position.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/kvr_q2/kvr_q2_measurement_context.h"

namespace {

namespace s = vyk::speakers;
namespace c = vyk::speaker_combinations;
namespace p = vyk::speaker_profiles;
using vyk::SPEAKER_ID;
using vyk::kvr_q2::kvr_measurement_context;
using VGR = vyk::command::VGR;
using speaker_list = std::vector<const vyk::speaker*>;

// Field order matches the tables below: back amp, height 2 amp, height 1, height 2. The defaulted
// == compares all four.
struct selections {
    int back_amp, height2_amp, height1, height2;
    bool operator==(const selections&) const = default;
};

void set(kvr_measurement_context& context, selections sel) {
    auto& v = context.values();
    v.back_amp_selection = sel.back_amp;
    v.height2_amp_selection = sel.height2_amp;
    v.height1_selection = sel.height1;
    v.height2_selection = sel.height2;
}

selections get(const kvr_measurement_context& context) {
    const auto& v = context.values();
    return {v.back_amp_selection, v.height2_amp_selection, v.height1_selection, v.height2_selection};
}

// Sits in the same anonymous namespace as selections, so argument-dependent lookup finds it when
// gtest prints a failing case.
std::ostream& operator<<(std::ostream& os, const selections& s) {
    return os << "{" << s.back_amp << ", " << s.height2_amp << ", " << s.height1 << ", " << s.height2 << "}";
}

}  // namespace

// Each row gives the model type, the selections written and those expected after normalise(). Rows
// that already hold allowed values, such as the last three, come out unchanged, so normalise()
// rewrites only what is out of place.
TEST(kvr_q2_context, normalising_settles_the_assignments_and_placements_step_by_step) {
    const struct {
        int type;
        selections in;
        selections out;
    } cases[] = {
        {2, {2, 0, 0, 3}, {0, 0, 0, 3}},    // type 2 has no back amp value 2
        {1, {2, 0, 0, 3}, {2, 0, 0, 3}},    // type 1 has
        {1, {3, 2, 0, 3}, {0, 0, 0, 3}},
        {0, {0, 0, 0, 3}, {3, 2, 0, 3}},    // no assignments: the fixed values
        {3, {1, 1, 0, 3}, {3, 2, 0, 3}},
        {2, {1, 1, 0, 3}, {1, 0, 0, 3}},    // Zone 2 takes only one pair
        {2, {0, 0, 11, 0}, {0, 0, 9, 6}},   // height 1 out of range becomes Off, which turns height 2 off
        {2, {0, 0, -1, 7}, {0, 0, 9, 6}},   // with height 1 Off, height 2 is Off as well
        {2, {0, 0, 0, 8}, {0, 0, 0, 6}},    // height 2 out of range
        {2, {0, 0, 9, 3}, {0, 0, 9, 6}},
        {2, {0, 0, 4, 1}, {0, 0, 4, 6}},    // middle height 1 leaves no middle height 2
        {2, {0, 0, 4, 3}, {0, 0, 4, 3}},
        {2, {0, 0, 7, 3}, {0, 0, 7, 6}},    // back height 1 leaves no height 2
        {2, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {2, {0, 0, 0, 7}, {0, 0, 0, 7}},
        {2, {0, 0, 10, 2}, {0, 0, 10, 2}},
    };
    // A fresh context per case keeps one case's values from leaking into the next.
    for (const auto& tc : cases) {
        kvr_measurement_context context(tc.type);
        set(context, tc.in);
        // normalise() works in place on values(), and get() reads the result back.
        context.normalise();
        EXPECT_EQ(get(context), tc.out) << "type " << tc.type << " from " << tc.in;
    }
}

// Each row sets the placements and the surrounds and heights 1 flags on every entry, and gives the
// three flags expected after normalise(). Backs falls with surrounds. Heights 1 falls when Height
// 1 is 9 or 10 or when it was already false. Heights 2 falls with heights 1 or when Height 2 is 6.
TEST(kvr_q2_context, normalising_clears_groups_that_have_nothing_to_hang_on) {
    const struct {
        int height1, height2;
        bool surrounds, heights_1;
        bool backs_after, heights_1_after, heights_2_after;
    } cases[] = {
        {0, 3, false, true, false, true, true},
        {0, 3, true, true, true, true, true},
        {9, 6, true, true, true, false, false},
        {10, 3, true, true, true, false, false},
        {0, 6, true, true, true, true, false},
        {0, 3, true, false, true, false, false},
    };
    for (const auto& tc : cases) {
        kvr_measurement_context context(2);
        set(context, {0, 0, tc.height1, tc.height2});
        for (auto& [profile, entry] : context.values().profiles) {
            entry.surrounds = tc.surrounds;
            // The chain first sets all three flags to true; heights_1 is then overwritten from the
            // case.
            entry.backs = entry.heights_1 = entry.heights_2 = true;
            entry.heights_1 = tc.heights_1;
        }
        context.normalise();
        for (const auto& [profile, entry] : context.values().profiles) {
            EXPECT_EQ(entry.backs, tc.backs_after);
            EXPECT_EQ(entry.heights_1, tc.heights_1_after);
            EXPECT_EQ(entry.heights_2, tc.heights_2_after);
        }
    }
}

// Type 9 has two entries, and only the first is enabled; 10 is five positions of the two fronts.
// Asking for a third profile throws out_of_range because only two entries exist.
TEST(kvr_q2_context, a_fresh_first_series_context_measures_the_fronts_of_profile_1) {
    const kvr_measurement_context context(9);
    const auto& entries = context.values().profiles;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].second.enabled);
    EXPECT_FALSE(entries[1].second.enabled);
    EXPECT_EQ(context.profile_name(p::profile_2()), "Measurement B");
    EXPECT_EQ(context.profile_speakers(p::profile_1()), (speaker_list{s::front_left(), s::front_right()}));
    EXPECT_EQ(context.measurements().size(), 10u);
    EXPECT_THROW((void)context.profile_name(p::profile_3()), std::out_of_range);
}

// Profile 1 keeps its default five positions while Profile 2 is set to six, so the plan holds 5 ×
// 12 + 6 × 2 = 72 entries.
TEST(kvr_q2_context, the_plan_runs_profile_then_position_then_speaker_in_the_family_order) {
    kvr_measurement_context context(2);
    auto& v = context.values();
    v.height1_selection = 0;
    v.height2_selection = 3;
    auto& a = v.profiles[0].second;
    a.centers = a.surrounds = a.backs = a.heights_1 = a.heights_2 = a.subwoofers = true;
    auto& b = v.profiles[1].second;
    b.enabled = true;
    b.num_pos = 6;
    b.backs = true;  // without surrounds: no back speakers in the plan
    const speaker_list full{s::front_left(),     s::center(),        s::front_right(),   s::subwoofer(),
                            s::surround_right(), s::back_right(),    s::back_left(),     s::surround_left(),
                            s::height_1_left(),  s::height_1_right(), s::height_2_left(), s::height_2_right()};
    const speaker_list fronts{s::front_left(), s::front_right()};
    const auto plan = context.measurements();
    ASSERT_EQ(plan.size(), 5 * full.size() + 6 * fronts.size());
    const auto& positions = vyk::measurement_positions::all_positions();
    std::size_t i = 0;
    for (std::size_t pos = 0; pos < 5; ++pos) {
        for (const auto* spkr : full) {
            EXPECT_EQ(plan[i++], (vyk::measurement_info{p::profile_1(), spkr, positions[pos]}));
        }
    }
    for (std::size_t pos = 0; pos < 6; ++pos) {
        for (const auto* spkr : fronts) {
            EXPECT_EQ(plan[i++], (vyk::measurement_info{p::profile_2(), spkr, positions[pos]}));
        }
    }
    // The context itself keeps what was chosen.
    EXPECT_TRUE(b.backs);
    // The map holds only the two enabled entries, and Profile 2's list leaves out the backs just
    // as the plan does.
    const auto lists = context.speakers();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists.at(p::profile_1()), full);
    EXPECT_EQ(lists.at(p::profile_2()), fronts);
}

TEST(kvr_q2_context, the_whole_device_list_merges_enabled_entries_under_profile_1) {
    kvr_measurement_context context(2);
    auto& v = context.values();
    // A null profile asks for the whole device. The second entry is enabled, so its subwoofer
    // joins the list; the third entry's centers are ignored because it is disabled.
    v.profiles[1].second.enabled = true;
    v.profiles[1].second.subwoofers = true;
    v.profiles[2].second.centers = true;  // disabled: not merged
    EXPECT_EQ(context.profile_speakers(nullptr), (speaker_list{s::front_left(), s::front_right(), s::subwoofer()}));
    // Disabling the first entry empties the merged list, even though the second entry is still
    // enabled.
    v.profiles[0].second.enabled = false;
    EXPECT_TRUE(context.profile_speakers(nullptr).empty());
}

// One context is reused for every case, so each case writes all three inputs it depends on. With
// backs off, surround ids and some height ids take their shifted form; for example, surround right
// becomes SURROUND_RIGHT_SHIFTED.
TEST(kvr_q2_context, speaker_ids_follow_the_placements_and_the_backs) {
    kvr_measurement_context context(2);
    auto& v = context.values();
    const struct {
        int height1, height2;
        bool backs;
        const vyk::speaker* spkr;
        SPEAKER_ID id;
    } cases[] = {
        {0, 3, true, s::surround_left(), SPEAKER_ID::SURROUND_LEFT},
        {0, 3, false, s::surround_right(), SPEAKER_ID::SURROUND_RIGHT_SHIFTED},
        {0, 3, false, s::subwoofer(), SPEAKER_ID::SUBWOOFER_LEFT},
        {0, 3, false, s::height_1_left(), SPEAKER_ID::CEILING_FRONT_LEFT},
        {1, 3, false, s::height_1_right(), SPEAKER_ID::HEIGHT_FRONT_RIGHT},
        {2, 3, false, s::height_1_left(), SPEAKER_ID::WALL_FRONT_LEFT},
        {4, 3, true, s::height_1_left(), SPEAKER_ID::HEIGHT_SURROUND_LEFT},
        {4, 3, false, s::height_1_left(), SPEAKER_ID::HEIGHT_SURROUND_LEFT_SHIFTED},
        {5, 3, false, s::height_1_left(), SPEAKER_ID::NONE},
        {8, 3, false, s::height_1_right(), SPEAKER_ID::WALL_BACK_RIGHT},
        {9, 3, false, s::height_1_left(), SPEAKER_ID::NONE},
        {0, 0, false, s::height_2_left(), SPEAKER_ID::CEILING_SURROUND_LEFT},
        {0, 1, false, s::height_2_right(), SPEAKER_ID::HEIGHT_SURROUND_RIGHT_SHIFTED},
        {0, 2, false, s::height_2_left(), SPEAKER_ID::NONE},
        {0, 4, false, s::height_2_left(), SPEAKER_ID::HEIGHT_BACK_LEFT},
        {0, 5, false, s::height_2_right(), SPEAKER_ID::WALL_BACK_RIGHT},
        {0, 6, false, s::height_2_right(), SPEAKER_ID::NONE},
        {0, 3, false, s::left(), SPEAKER_ID::NONE},
    };
    for (const auto& tc : cases) {
        v.height1_selection = tc.height1;
        v.height2_selection = tc.height2;
        v.profiles[0].second.backs = tc.backs;
        EXPECT_EQ(context.speaker_id(tc.spkr, p::profile_1()), tc.id) << tc.spkr->name() << " " << tc.height1;
    }
    // Without a profile: backs present when any enabled entry has them.
    v.profiles[0].second.backs = false;
    // Only the second entry has backs, but it is disabled, so the surround id is shifted; enabling
    // it brings back the plain id.
    v.profiles[1].second.backs = true;
    EXPECT_EQ(context.speaker_id(s::surround_left(), nullptr), SPEAKER_ID::SURROUND_LEFT_SHIFTED);
    v.profiles[1].second.enabled = true;
    EXPECT_EQ(context.speaker_id(s::surround_left(), nullptr), SPEAKER_ID::SURROUND_LEFT);
}

// The last argument, 10, is the base count. Dolby placements of the height speaker asked about
// drop it to 8; for example, Height 1 at 7, marked Back Dolby in the rows test, gives 8. Other
// placements, and non-height speakers such as surround left, keep 10.
TEST(kvr_q2_context, dolby_placements_cost_a_height_speaker_two_filters) {
    kvr_measurement_context context(2);
    const kvr_measurement_context other(2);
    auto& v = context.values();
    const struct {
        int height1, height2;
        const vyk::speaker* spkr;
        int count;
    } cases[] = {
        {7, 6, s::height_1_left(), 8}, {1, 3, s::height_1_right(), 8}, {4, 3, s::height_1_left(), 8},
        {6, 6, s::height_1_left(), 10}, {0, 1, s::height_2_left(), 8}, {0, 4, s::height_2_right(), 8},
        {0, 3, s::height_2_left(), 10}, {7, 4, s::surround_left(), 10},
    };
    for (const auto& tc : cases) {
        v.height1_selection = tc.height1;
        v.height2_selection = tc.height2;
        // The context passed as argument decides, not the one asked.
        EXPECT_EQ(other.available_filter_count(p::profile_1(), tc.spkr, context, 10), tc.count)
            << tc.spkr->name() << " " << tc.height1 << "/" << tc.height2;
    }
}

// The setter and the getter apply the same gate. Type 0 needs firmware 1.5.0 or later, type 2 at
// 0.9 is refused, type 9 ignores the version, and type 5 refuses even 9.9.9. A refused set stores
// 0.
TEST(kvr_q2_context, the_chirp_offset_needs_microcontroller_firmware_1_5_except_on_the_first_series) {
    const struct {
        int type;
        vyk::version_t mcu;
        double stored;
    } cases[] = {
        {0, {1, 4, 9}, 0.0}, {0, {1, 5, 0}, -3.0}, {0, {2, 0, 0}, -3.0}, {2, {0, 9, 0}, 0.0},
        {9, {0, 0, 0}, -3.0}, {5, {9, 9, 9}, 0.0},
    };
    for (const auto& tc : cases) {
        kvr_measurement_context context(tc.type);
        context.values().mcu_version = tc.mcu;
        context.set_chirp_level_offset(-3.0);
        EXPECT_EQ(context.values().chirp_level_offset, tc.stored) << tc.type;
        // Writing the raw value bypasses the setter, so the next check shows the getter's own
        // gate: a stored -3 reads back as 0 when the gate is closed.
        context.values().chirp_level_offset = -3.0;
        EXPECT_EQ(context.chirp_level_offset(), tc.stored) << tc.type;
    }
}

// equals walks only this context's entries, so it is not symmetric. The firmware version is
// ignored, and chirp offsets compare with a tolerance that accepts 2.2e-16 but not 2.3e-16.
TEST(kvr_q2_context, equality_looks_at_this_contexts_entries_and_not_at_the_firmware) {
    kvr_measurement_context a(9);
    kvr_measurement_context b(2);
    EXPECT_FALSE(a.equals(b));  // another model type
    kvr_measurement_context first(2);
    // Shrinking to two entries leaves first matching the first two entries of four.
    first.values().profiles.resize(2);
    const kvr_measurement_context four(2);
    EXPECT_TRUE(first.equals(four));  // the other's extra entries are not compared
    EXPECT_FALSE(four.equals(first));
    kvr_measurement_context later(2);
    later.values().mcu_version = {3, 0, 0};
    EXPECT_TRUE(later.equals(four));
    later.values().chirp_level_offset = 2.3e-16;
    EXPECT_FALSE(later.equals(four));
    later.values().chirp_level_offset = 2.2e-16;
    EXPECT_TRUE(later.equals(four));
    // Entry names are compared too.
    later.values().profiles[3].second.name = "Other";
    EXPECT_FALSE(later.equals(four));
}

// Type 8 tops the centers choices at 160 and gives fronts id 1. Compact type 5 gives centers id 1
// and surrounds a single 120. Type 1 tops surrounds at 250, with extra values ending at 200.
TEST(kvr_q2_context, crossovers_and_own_targets) {
    const kvr_measurement_context first(8), compact(5), second(1);
    EXPECT_EQ(first.crossover_options(nullptr, c::centers()).frequencies.back(), 160);
    EXPECT_EQ(first.crossover_options(nullptr, c::fronts()).id, 1);
    EXPECT_EQ(compact.crossover_options(nullptr, c::centers()).id, 1);
    EXPECT_EQ(compact.crossover_options(nullptr, c::surrounds()).frequencies, std::vector<int>{120});
    EXPECT_EQ(second.crossover_options(nullptr, c::surrounds()).frequencies.back(), 250);
    EXPECT_EQ(second.crossover_options(nullptr, c::surrounds()).extra_values.back(), 200);
    EXPECT_TRUE(second.has_own_target(c::fronts()));
    EXPECT_FALSE(second.has_own_target(c::centers()));
    EXPECT_EQ(second.region_of(p::profile_1(), s::surround_left()), vyk::region_of_room::BACK_LEFT);
    EXPECT_EQ(second.region_of(p::profile_1(), s::height_2_right()), vyk::region_of_room::CEILING);
    EXPECT_EQ(second.region_of(p::profile_1(), s::center()), vyk::region_of_room::FRONT);
}

namespace {

// make_checks appends to the list it is given. The context is non-const because building the
// checks and parsing their replies both write into its values.
std::vector<std::shared_ptr<vyk::command>> checks_of(kvr_measurement_context& context) {
    std::vector<std::shared_ptr<vyk::command>> list;
    context.make_checks(list);
    return list;
}

// Collects each command's getter text in list order.
std::vector<std::string> getters(const std::vector<std::shared_ptr<vyk::command>>& list) {
    std::vector<std::string> texts;
    for (const auto& c : list) texts.emplace_back(c->getter().text);
    return texts;
}

}  // namespace

// Type 1 asks for 30 things: six head queries (release version, chirp level and the four
// selections) and six speaker-enable queries for each of four entries. Every entry block repeats
// the same getters in the order 04, 01, 02, 03, 05, 06, the first being the subwoofers check.
TEST(kvr_q2_checks, every_entry_asks_for_the_first_profiles_speaker_enables) {
    kvr_measurement_context type1(1);
    const auto list = checks_of(type1);
    ASSERT_EQ(list.size(), 2u + 4u + 4u * 6u);
    const std::vector<std::string> head{"IDS?;", "VYKCLS0?;", "VYKBAS?;", "VYKH2A?;", "VYKH1S?;", "VYKH2S?;"};
    const std::vector<std::string> entry{"VYKSES04?;", "VYKSES01?;", "VYKSES02?;",
                                         "VYKSES03?;", "VYKSES05?;", "VYKSES06?;"};
    std::vector<std::string> expected = head;
    for (int i = 0; i < 4; ++i) expected.insert(expected.end(), entry.begin(), entry.end());
    EXPECT_EQ(getters(list), expected);
    EXPECT_EQ(list[0]->name(), "release version check");
    EXPECT_EQ(list[6]->name(), "subwoofers speaker check");

    // Type 6 sends only two checks, each with an x suffix, the second named the wireless surrounds
    // check; building them sets centers back to true.
    kvr_measurement_context compact(6);
    compact.values().profiles[0].second.centers = false;
    const auto compact_list = checks_of(compact);
    EXPECT_EQ(getters(compact_list), (std::vector<std::string>{"VYKSES07x?;", "VYKSES02x?;"}));
    EXPECT_EQ(compact_list[1]->name(), "wireless surrounds speaker check");
    EXPECT_TRUE(compact.values().profiles[0].second.centers);

    // Type 8 yields 2 + 2 × 3 = 8 checks.
    kvr_measurement_context first(8);
    EXPECT_EQ(checks_of(first).size(), 2u + 2u * 3u);
}

// Each reply goes to the check at its index, and accepted replies come before refused ones for the
// same check, so the final values show that refused replies left the stored value alone. A reply
// must parse to its end: a missing field or trailing text is refused.
TEST(kvr_q2_checks, replies_are_read_whole_and_refused_ones_change_nothing) {
    kvr_measurement_context context(2);
    auto list = checks_of(context);
    auto& v = context.values();
    const auto& entry = v.profiles[0].second;
    const struct {
        std::size_t index;
        std::string reply;
        VGR verdict;
    } replies[] = {
        {0, "IDS1.5.2", VGR::verified},      {0, "IDS1.6", VGR::rejected},      {0, "IDS1.7.0.", VGR::rejected},
        {0, "IDS1.8.0x", VGR::rejected},     {1, "VYKCLS0-2.5", VGR::verified}, {1, "VYKCLS00.5dB", VGR::rejected},
        {1, "VYKCLS0", VGR::rejected},       {2, "VYKBAS1", VGR::verified},     {2, "VYKBAS4", VGR::rejected},
        {2, "VYKBAS", VGR::rejected},        {3, "VYKH2A2", VGR::verified},     {3, "VYKH2A3", VGR::rejected},
        {4, "VYKH1SA", VGR::verified},       {4, "VYKH1SB", VGR::rejected},     {5, "VYKH2S07", VGR::verified},
        {5, "VYKH2S8", VGR::rejected},       {6, "VYKSES041", VGR::verified},   {6, "VYKSES041x", VGR::rejected},
        {7, "VYKSES010", VGR::verified},     {7, "VYKSES01", VGR::rejected},
    };
    for (const auto& r : replies) {
        EXPECT_EQ(list[r.index]->verify_getter(r.reply), r.verdict) << r.reply;
    }
    // Only the accepted replies were stored.
    EXPECT_EQ(v.mcu_version.major, 1u);
    EXPECT_EQ(v.mcu_version.minor, 5u);
    EXPECT_EQ(v.mcu_version.build, 2u);
    EXPECT_EQ(v.chirp_level_offset, -2.5);
    EXPECT_EQ(v.back_amp_selection, 1);
    EXPECT_EQ(v.height2_amp_selection, 2);
    // The letter reply A was accepted for Height 1 and stored as 10.
    EXPECT_EQ(v.height1_selection, 10);
    EXPECT_EQ(v.height2_selection, 7);
    // VYKSES041 set the subwoofers flag and VYKSES010 cleared centers, so index 6 reads subwoofers
    // and index 7 reads centers.
    EXPECT_TRUE(entry.subwoofers);
    EXPECT_FALSE(entry.centers);
}
