/*
 * Tests `kvr_q4_measurement_context`, which is built from a model type. It holds per-profile
 * entries (enabled flag, position count, speaker groups, subwoofer count, channel types,
 * front-left distance) and device-wide settings (height selections, amp selections, units, chirp
 * level offset). The tests change entries through `entry()` or `configuration()` and then check
 * what the context derives: enabled speakers, the measurement plan, filter counts, speaker ids,
 * room regions, crossovers, reference distance, upload order, equality and clones. Type 5 reads
 * its height from `height_1h_mni`. Type 6 has a single profile built around two channels, so
 * asking it about `p2` or `p3` throws `std::out_of_range`.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/measurement_position.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_test_support.h"

using namespace vyk::q4_priv;
using vyk::SPEAKER_ID;
using strings = std::vector<std::string>;

namespace {

using q4_test::p1;
using q4_test::p2;
using q4_test::p3;
using q4_test::names;
using q4_test::entry;

namespace s = vyk::speakers;
namespace c = vyk::speaker_combinations;
}  // namespace

// A type 1 context starts with four profiles, A to D, each with five positions, one subwoofer and
// channel 1 not applicable. Only the first is enabled, so `p1` yields the fronts plus Subwoofer 1
// and `p2` yields nothing.
TEST(kvr_q4_measurement_context, a_fresh_context_enables_only_its_first_profile) {
    const kvr_q4_measurement_context context(1);
    const auto& profiles = context.configuration().profiles;
    ASSERT_EQ(profiles.size(), 4u);
    const strings expected_names{"Measurement A", "Measurement B", "Measurement C", "Measurement D"};
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        EXPECT_EQ(profiles[i].enabled, i == 0);
        EXPECT_EQ(profiles[i].name, expected_names[i]);
        EXPECT_EQ(profiles[i].num_pos, 5u);
        EXPECT_EQ(profiles[i].subwoofers_count, SubwoofersCount::one);
        EXPECT_EQ(profiles[i].ch1_type, ChannelType::not_applicable);
    }
    EXPECT_EQ(names(context.enabled_speakers(p1)), (strings{"Front Left", "Front Right", "Subwoofer 1"}));
    EXPECT_TRUE(context.enabled_speakers(p2).empty());
    EXPECT_EQ(context.chirp_level_offset(), 0.0);
    EXPECT_EQ(context.get_distance_units(), vyk::distance_units::metric);
    EXPECT_EQ(context.configuration().height1, Sound3DHeight1Selection::unset);
    EXPECT_EQ(context.configuration().front_amp_c7, FrontAmpSelection_c7::unset);
    EXPECT_EQ(context.default_speaker_profile(), p1);
    // An empty filter returns all four profiles.
    EXPECT_EQ(context.speaker_profiles({}).size(), 4u);
    // A type 6 context keeps only the profiles it actually holds, so {`p1`, `p2`} narrows to
    // {`p1`}.
    EXPECT_EQ(kvr_q4_measurement_context(6).speaker_profiles({p1, p2}), (std::vector<const vyk::speaker_profile*>{p1}));
    EXPECT_EQ(q4_profile_display_name(0), "ERR");
}

// The speakers come out in device order, not flag order. Center sits between the fronts, and the
// subwoofers sit between the wides and the surrounds.
TEST(kvr_q4_measurement_context, enabled_speakers_list_the_groups_in_device_order) {
    kvr_q4_measurement_context context(4);
    auto& e = entry(context, p1);
    e.centers = e.wides = e.surrounds = e.backs = e.heights_1 = e.heights_2 = e.heights_3 = true;
    e.subwoofers_count = SubwoofersCount::unreported;  // five counts as four
    EXPECT_EQ(names(context.enabled_speakers(p1)),
              (strings{"Front Left", "Center", "Front Right", "Left Wide", "Right Wide", "Subwoofer 1", "Subwoofer 2",
                       "Subwoofer 3", "Subwoofer 4", "Surround Left", "Surround Right", "Back Left", "Back Right",
                       "Height 1 Left", "Height 1 Right", "Height 2 Left", "Height 2 Right", "Height 3 Left",
                       "Height 3 Right"}));
    // With no subwoofers and the wides, backs and upper heights off, the list keeps its order and
    // simply drops those groups.
    e.subwoofers_count = SubwoofersCount::none;
    e.wides = e.backs = e.heights_2 = e.heights_3 = false;
    EXPECT_EQ(names(context.enabled_speakers(p1)), (strings{"Front Left", "Center", "Front Right", "Surround Left",
                                                            "Surround Right", "Height 1 Left", "Height 1 Right"}));
    // A type 6 context has no entry for `p2`, so the lookup throws instead of returning an empty
    // list.
    EXPECT_THROW(kvr_q4_measurement_context(6).enabled_speakers(p2), std::out_of_range);
}

// For the two-channel unit, each channel lists as its Speaker or Sub variant according to its
// type, and `speaker_alt` counts as a speaker. Channel 2 appears only when `ch2` is set. The
// speaker channel comes before the sub channel, and a channel that is not applicable or unreported
// adds nothing.
TEST(kvr_q4_measurement_context, the_two_channel_unit_lists_what_each_channel_drives) {
    const struct {
        ChannelType ch1;
        bool ch2;
        ChannelType ch2_type;
        strings expected;
    } cases[] = {
        {ChannelType::speaker, true, ChannelType::subwoofer, {"Channel 1 (Speaker)", "Channel 2 (Sub)"}},
        {ChannelType::subwoofer, true, ChannelType::speaker_alt, {"Channel 2 (Speaker)", "Channel 1 (Sub)"}},
        {ChannelType::speaker_alt, false, ChannelType::speaker, {"Channel 1 (Speaker)"}},
        {ChannelType::not_applicable, true, ChannelType::unreported, {}},
    };
    for (const auto& k : cases) {
        // A fresh context for each case keeps one case's edits out of the next.
        kvr_q4_measurement_context context(6);
        auto& e = entry(context, p1);
        e.ch1_type = k.ch1;
        e.ch2 = k.ch2;
        e.ch2_type = k.ch2_type;
        EXPECT_EQ(names(context.enabled_speakers(p1)), k.expected);
    }
}

// A null profile means the whole device: the speakers of all enabled profiles, merged in device
// order. `p3` is not enabled, so its backs are left out. Disabling `p1` empties the result even
// though `p2` is still enabled.
TEST(kvr_q4_measurement_context, the_whole_device_merges_enabled_profiles_into_the_default_one) {
    kvr_q4_measurement_context context(2);
    auto& second = entry(context, p2);
    second.enabled = true;
    second.surrounds = true;
    second.subwoofers_count = SubwoofersCount::two;
    auto& third = entry(context, p3);
    third.backs = true;  // not enabled: not merged
    EXPECT_EQ(names(context.enabled_speakers(nullptr)),
              (strings{"Front Left", "Front Right", "Subwoofer 1", "Subwoofer 2", "Surround Left", "Surround Right"}));
    entry(context, p1).enabled = false;
    EXPECT_TRUE(context.enabled_speakers(nullptr).empty()) << "the default profile's own flag decides";
}

// The plan size is `p1`'s 3 positions × 3 speakers = 9, plus `p2`'s 1 position × 2 speakers = 2,
// for 11. Each position covers 3 speakers, so `plan[3]` starts position 2 and `plan[9]` starts
// `p2`. Positions are numbered from 1.
TEST(kvr_q4_measurement_context, the_plan_is_profile_then_position_then_speaker) {
    kvr_q4_measurement_context context(0);
    entry(context, p1).num_pos = 3;
    auto& second = entry(context, p2);
    second.enabled = true;
    second.num_pos = 1;
    second.subwoofers_count = SubwoofersCount::none;
    const auto plan = context.measurements();
    ASSERT_EQ(plan.size(), 3u * 3u + 2u);
    const auto position = [](std::size_t n) { return vyk::measurement_positions::position(n); };
    EXPECT_EQ(plan[0], (vyk::measurement_info{p1, s::front_left(), position(1)}));
    EXPECT_EQ(plan[2], (vyk::measurement_info{p1, s::subwoofer_1(), position(1)}));
    EXPECT_EQ(plan[3], (vyk::measurement_info{p1, s::front_left(), position(2)}));
    EXPECT_EQ(plan[8], (vyk::measurement_info{p1, s::subwoofer_1(), position(3)}));
    EXPECT_EQ(plan[9], (vyk::measurement_info{p2, s::front_left(), position(1)}));
    EXPECT_EQ(plan[10], (vyk::measurement_info{p2, s::front_right(), position(1)}));
    EXPECT_EQ(context.number_of_positions(p1), 3u);

    // `speakers()` maps only the enabled profiles, so it has two entries.
    const auto speakers = context.speakers();
    ASSERT_EQ(speakers.size(), 2u);
    EXPECT_EQ(names(speakers.at(p2)), (strings{"Front Left", "Front Right"}));
}

// A `p3` entry pushed into a type 6 context is ignored by `measurements()` and `speakers()`.
// `drop_foreign_profiles` removes it, leaving the single native entry.
TEST(kvr_q4_measurement_context, stray_profiles_never_reach_the_plan) {
    kvr_q4_measurement_context context(6);
    q4_profile_configuration stray;
    stray.profile = p3;
    stray.enabled = true;
    stray.ch1_type = ChannelType::speaker;
    context.configuration().profiles.push_back(stray);
    entry(context, p1).ch1_type = ChannelType::subwoofer;
    entry(context, p1).num_pos = 1;
    EXPECT_EQ(context.measurements(), (std::vector<vyk::measurement_info>{
                                          {p1, s::channel_1_sub(), vyk::measurement_positions::position(1)}}));
    EXPECT_EQ(context.speakers().size(), 1u);
    context.drop_foreign_profiles();
    EXPECT_EQ(context.configuration().profiles.size(), 1u);
}

// Starting from 15 filters, a height speaker whose height selection is a Dolby variant gets 13,
// and every other case keeps 15. Type 5 takes the selection from `height_1h_mni`, which also
// reassigns Height 1 Right's channel but not Surround Left's.
TEST(kvr_q4_measurement_context, a_dolby_height_leaves_two_filters_free) {
    kvr_q4_measurement_context context(2);
    auto& config = context.configuration();
    const auto count = [&](const vyk::speaker* spkr) { return context.available_filter_count(p1, spkr, context, 15); };
    config.height1 = Sound3DHeight1Selection::middle_dolby;
    EXPECT_EQ(count(s::height_1_left()), 13);
    EXPECT_EQ(count(s::height_1_right()), 13);
    EXPECT_EQ(count(s::front_left()), 15);
    config.height1 = Sound3DHeight1Selection::middle_in_ceiling;
    EXPECT_EQ(count(s::height_1_left()), 15);
    config.height3 = Sound3DHeight3Selection::back_dolby;
    EXPECT_EQ(count(s::height_3_right()), 13);
    config.height2 = Sound3DHeight2Selection::back_dolby;
    EXPECT_EQ(count(s::height_2_left()), 13);
    config.height2 = Sound3DHeight2Selection::back_on_wall;
    EXPECT_EQ(count(s::height_2_left()), 15);

    kvr_q4_measurement_context compact(5);
    compact.configuration().height_1h_mni = Sound3DHeightSelection_1H_MNI::front_dolby;
    EXPECT_EQ(compact.available_filter_count(p1, s::height_1_left(), compact, 15), 13);
    EXPECT_TRUE(channel_reassigned(compact, s::height_1_right()));
    EXPECT_FALSE(channel_reassigned(compact, s::surround_left()));
}

// Surround ids use the shifted form unless the profile has backs. Height ids follow the
// device-wide selection: middle Dolby gives the height-surround id, on-wall gives the wall id, and
// off or unset gives `NONE`. Height 1 Right under `p2` is shifted because `p2` has no backs.
TEST(kvr_q4_measurement_context, rooms_places_follow_the_backs_and_the_height_locations) {
    kvr_q4_measurement_context context(2);
    EXPECT_EQ(context.speaker_id(s::surround_left(), p1), SPEAKER_ID::SURROUND_LEFT_SHIFTED);
    entry(context, p1).backs = true;
    EXPECT_EQ(context.speaker_id(s::surround_left(), p1), SPEAKER_ID::SURROUND_LEFT);
    EXPECT_EQ(context.speaker_id(s::surround_right(), p1), SPEAKER_ID::SURROUND_RIGHT);
    EXPECT_EQ(context.speaker_id(s::surround_right(), p2), SPEAKER_ID::SURROUND_RIGHT_SHIFTED);
    EXPECT_EQ(context.speaker_id(s::surround_left(), nullptr), SPEAKER_ID::SURROUND_LEFT) << "any enabled profile";

    auto& config = context.configuration();
    config.height1 = Sound3DHeight1Selection::middle_dolby;
    config.height2 = Sound3DHeight2Selection::back_on_wall;
    config.height3 = Sound3DHeight3Selection::off;
    EXPECT_EQ(context.speaker_id(s::height_1_left(), p1), SPEAKER_ID::HEIGHT_SURROUND_LEFT);
    EXPECT_EQ(context.speaker_id(s::height_1_right(), p2), SPEAKER_ID::HEIGHT_SURROUND_RIGHT_SHIFTED);
    EXPECT_EQ(context.speaker_id(s::height_2_right(), p1), SPEAKER_ID::WALL_BACK_RIGHT);
    EXPECT_EQ(context.speaker_id(s::height_3_left(), p1), SPEAKER_ID::NONE);
    config.height3 = Sound3DHeight3Selection::unset;
    EXPECT_EQ(context.speaker_id(s::height_3_right(), p1), SPEAKER_ID::NONE);

    kvr_q4_measurement_context compact(5);
    // The compact receiver ignores `height1` and reads only `height_1h_mni`. Its surround choice
    // maps the height speakers to `NONE`.
    compact.configuration().height1 = Sound3DHeight1Selection::back_dolby;  // not the compact receiver's selection
    compact.configuration().height_1h_mni = Sound3DHeightSelection_1H_MNI::front_on_wall;
    EXPECT_EQ(compact.speaker_id(s::height_1_left(), p1), SPEAKER_ID::WALL_FRONT_LEFT);
    compact.configuration().height_1h_mni = Sound3DHeightSelection_1H_MNI::surround;
    EXPECT_EQ(compact.speaker_id(s::height_1_right(), p1), SPEAKER_ID::NONE);

    // These ids do not depend on the configuration. The channel speakers share the front ids, and
    // the channel subs share the first two subwoofer ids.
    const struct {
        const vyk::speaker* spkr;
        SPEAKER_ID id;
    } fixed[] = {{s::back_left(), SPEAKER_ID::BACK_LEFT},
                 {s::back_right(), SPEAKER_ID::BACK_RIGHT},
                 {s::front_left(), SPEAKER_ID::FRONT_LEFT},
                 {s::channel_1_speaker(), SPEAKER_ID::FRONT_LEFT},
                 {s::front_right(), SPEAKER_ID::FRONT_RIGHT},
                 {s::channel_2_speaker(), SPEAKER_ID::FRONT_RIGHT},
                 {s::left_wide(), SPEAKER_ID::FRONT_WIDE_LEFT},
                 {s::right_wide(), SPEAKER_ID::FRONT_WIDE_RIGHT},
                 {s::center(), SPEAKER_ID::CENTER},
                 {s::subwoofer_1(), SPEAKER_ID::SUBWOOFER_LEFT},
                 {s::channel_1_sub(), SPEAKER_ID::SUBWOOFER_LEFT},
                 {s::subwoofer_2(), SPEAKER_ID::SUBWOOFER_RIGHT},
                 {s::channel_2_sub(), SPEAKER_ID::SUBWOOFER_RIGHT},
                 {s::subwoofer_3(), SPEAKER_ID::SUBWOOFER_BACK_LEFT},
                 {s::subwoofer_4(), SPEAKER_ID::SUBWOOFER_BACK_RIGHT},
                 {s::none(), SPEAKER_ID::NONE}};
    for (const auto& f : fixed) {
        EXPECT_EQ(context.speaker_id(f.spkr, p1), f.id) << f.spkr->name();
    }
    // Asking a type 6 context about a profile it lacks throws `std::out_of_range`.
    EXPECT_THROW(kvr_q4_measurement_context(6).speaker_id(s::center(), p2), std::out_of_range);
}

// Surround Left and Back Left share `BACK_LEFT`, Height 2 maps to `CEILING`, and Height 3 and the
// subwoofer map to `FRONT`. Unlike `speaker_id`, `region_of` refuses a null profile with
// `std::invalid_argument`.
TEST(kvr_q4_measurement_context, regions_put_surrounds_back_and_two_height_pairs_overhead) {
    const kvr_q4_measurement_context context(2);
    EXPECT_EQ(context.region_of(p1, s::surround_left()), vyk::region_of_room::BACK_LEFT);
    EXPECT_EQ(context.region_of(p1, s::back_left()), vyk::region_of_room::BACK_LEFT);
    EXPECT_EQ(context.region_of(p1, s::back_right()), vyk::region_of_room::BACK_RIGHT);
    EXPECT_EQ(context.region_of(p1, s::height_2_right()), vyk::region_of_room::CEILING);
    EXPECT_EQ(context.region_of(p1, s::height_3_left()), vyk::region_of_room::FRONT);
    EXPECT_EQ(context.region_of(p1, s::subwoofer_1()), vyk::region_of_room::FRONT);
    EXPECT_THROW(context.region_of(nullptr, s::center()), std::invalid_argument);
}

// Fronts and centers share 40–250 Hz in steps of 10, extra values 15–200 and a default of 80, but
// they have different ids. On type 6, the channel 1 speaker's range ends at 200. Only the fronts
// have their own target.
TEST(kvr_q4_measurement_context, crossovers_targets_names_and_reference_distance) {
    kvr_q4_measurement_context context(2);
    const auto& fronts = context.crossover_options(p1, c::fronts());
    const auto& centers = context.crossover_options(p1, c::centers());
    EXPECT_EQ(fronts.id, 1);
    EXPECT_EQ(centers.id, 0);
    EXPECT_EQ(fronts.frequencies, vyk::make_stepped_int_range(40, 250, 10, {}));
    EXPECT_EQ(centers.frequencies, fronts.frequencies);
    EXPECT_EQ(centers.extra_values, vyk::make_int_range(15, 200));
    EXPECT_EQ(fronts.extra_values, centers.extra_values);
    EXPECT_EQ(fronts.default_frequency, 80);
    EXPECT_EQ(kvr_q4_measurement_context(6).crossover_options(p1, c::channel_1_speaker()).frequencies.back(), 200);
    EXPECT_TRUE(context.has_own_target(c::fronts()));
    EXPECT_FALSE(context.has_own_target(c::centers()));

    EXPECT_EQ(context.profile_name(p3), "Measurement C");
    EXPECT_THROW(kvr_q4_measurement_context(6).profile_name(p3), std::out_of_range);
    EXPECT_THROW(kvr_q4_measurement_context(6).number_of_positions(p2), std::out_of_range);

    // The reference distance combines the profile's own front-left distance with the device-wide
    // units. Its speaker is Front Left, except on type 6, where it is Channel 1 (Speaker), or
    // Channel 1 (Sub) once channel 1 is a subwoofer.
    entry(context, p2).front_left_distance = 312.0;
    context.configuration().units = vyk::distance_units::imperial;
    EXPECT_EQ(context.reference_distance(p2),
              std::make_tuple(312.0, vyk::distance_units::imperial, static_cast<const vyk::speaker*>(s::front_left())));
    kvr_q4_measurement_context two(6);
    EXPECT_EQ(std::get<2>(two.reference_distance(p1)), s::channel_1_speaker());
    entry(two, p1).ch1_type = ChannelType::subwoofer;
    EXPECT_EQ(std::get<2>(two.reference_distance(p1)), s::channel_1_sub());
}

// The upload order lists every channel slot, even on a fresh context where only the fronts and
// Subwoofer 1 are enabled. On type 5, the flag picks whether the surrounds or Height 1 fill the
// two middle slots. Type 6 keeps six fixed slots and fills the unused ones with "None".
TEST(kvr_q4_measurement_context, upload_order_is_the_device_channel_order) {
    const kvr_q4_measurement_context receiver(1);
    EXPECT_EQ(names(receiver.upload_channel_order(p1, true)),
              (strings{"Front Left", "Center", "Front Right", "Right Wide", "Surround Right", "Back Right", "Back Left",
                       "Surround Left", "Left Wide", "Height 1 Left", "Height 1 Right", "Height 2 Right",
                       "Height 3 Right", "Height 3 Left", "Height 2 Left", "Subwoofer 1", "Subwoofer 2", "Subwoofer 3",
                       "Subwoofer 4"}));
    const kvr_q4_measurement_context compact(5);
    EXPECT_EQ(names(compact.upload_channel_order(p1, true)),
              (strings{"Front Left", "Center", "Front Right", "Surround Right", "Surround Left", "Subwoofer 1"}));
    EXPECT_EQ(names(compact.upload_channel_order(p1, false)),
              (strings{"Front Left", "Center", "Front Right", "Height 1 Left", "Height 1 Right", "Subwoofer 1"}));
    kvr_q4_measurement_context two(6);
    entry(two, p1).ch1_type = ChannelType::speaker_alt;
    entry(two, p1).ch2_type = ChannelType::unreported;
    EXPECT_EQ(names(two.upload_channel_order(p1, false)),
              (strings{"Channel 1 (Speaker)", "None", "Channel 2 (Sub)", "None", "None", "None"}));
    EXPECT_THROW(two.upload_channel_order(p2, false), std::out_of_range);
}

// `equals` walks only its own entries, so an extra entry in the other context is ignored and an
// empty context equals a populated one of the same type. The model type is still compared, which
// is why two empty contexts of different types differ.
TEST(kvr_q4_measurement_context, equals_looks_only_at_this_contexts_entries) {
    kvr_q4_measurement_context a(1);
    kvr_q4_measurement_context b(1);
    EXPECT_TRUE(a.equals(b));
    b.configuration().profiles.pop_back();
    EXPECT_FALSE(a.equals(b)) << "b lacks one of a's profiles";
    EXPECT_TRUE(b.equals(a)) << "only a has the extra profile";

    kvr_q4_measurement_context empty(1);
    empty.configuration().profiles.clear();
    EXPECT_TRUE(empty.equals(a));

    // The other context is copied from `a` and then changed, and the change must break equality in
    // both directions.
    const auto changed = [&a](auto change) {
        kvr_q4_measurement_context other(a);
        change(other);
        return !a.equals(other) && !other.equals(a);
    };
    EXPECT_TRUE(changed([](auto& o) { o.configuration().profiles[2].num_pos = 6; }));
    EXPECT_TRUE(changed([](auto& o) { o.configuration().profiles[0].name = "Movies"; }));
    EXPECT_TRUE(changed([](auto& o) { o.configuration().profiles[1].front_left_distance = 1e-300; }));
    EXPECT_TRUE(changed([](auto& o) { o.configuration().profiles[3].ch2_type = ChannelType::speaker; }));
    EXPECT_TRUE(changed([](auto& o) { o.configuration().units = vyk::distance_units::imperial; }));
    EXPECT_TRUE(changed([](auto& o) { o.configuration().height3 = Sound3DHeight3Selection::off; }));
    EXPECT_TRUE(changed([](auto& o) { o.configuration().back_amp_c11 = BackAmpSelection_c11::back; }));
    EXPECT_TRUE(changed([](auto& o) { o.set_chirp_level_offset(-6.0); }));
    // A chirp offset difference of 1e-17 is tolerated, while −6 is not.
    EXPECT_FALSE(changed([](auto& o) { o.set_chirp_level_offset(1e-17); })) << "within the double epsilon";

    kvr_q4_measurement_context other_type(0);
    other_type.configuration().profiles.clear();
    empty.configuration().profiles.clear();
    EXPECT_FALSE(empty.equals(other_type));
}

// A clone starts equal in both directions and stays independent when the source changes. Within
// one context, `p1` and `p2` return the same crossover object, but the clone holds its own.
TEST(kvr_q4_measurement_context, a_clone_is_an_equal_independent_copy) {
    kvr_q4_measurement_context context(3);
    context.configuration().height2 = Sound3DHeight2Selection::middle_dolby;
    entry(context, p2).enabled = true;
    const auto copy = context.clone();
    EXPECT_TRUE(copy->equals(context));
    EXPECT_TRUE(context.equals(*copy));
    entry(context, p2).enabled = false;
    EXPECT_FALSE(copy->equals(context));
    EXPECT_EQ(&copy->crossover_options(p1, c::fronts()), &copy->crossover_options(p2, c::fronts()));
    EXPECT_NE(&copy->crossover_options(p1, c::fronts()), &context.crossover_options(p1, c::fronts()));
}
