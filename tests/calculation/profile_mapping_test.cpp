/*
 * Checks the functions that turn measured speaker profiles into a device speaker mapping. They
 * shorten display names to device names, build a fresh mapping, derive combination flags, merge a
 * user's earlier mapping with new measurements, rebuild flags for used profiles, and cut curves
 * and delays down to what each used profile draws from. The helper measured builds the
 * measurements map that most tests feed in. Most tests take their arguments from a fresh
 * environment. Mappings are compared whole or through their four maps: profile_enables,
 * profile_names, source_measurements and spkr_enables.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "calculation/profile_mapping.h"
#include "calculation_fixture.h"

using calculation_fixture::environment;
using calculation_fixture::flat_curve;
using calculation_fixture::flat_measurements;
using vyk::speaker_mapping;
using vyk::calculations::combination_flags;
using vyk::calculations::measurements_t;

namespace {

namespace s = vyk::speakers;
namespace p = vyk::speaker_profiles;
namespace c = vyk::speaker_combinations;

// Builds a measurements map with one flat measurement set, at level 1, for each listed profile;
// because insert_or_assign overwrites, a profile listed twice keeps only its last speaker list.
measurements_t measured(std::initializer_list<std::pair<const vyk::speaker_profile*, std::vector<const vyk::speaker*>>>
                            profiles) {
    measurements_t out;
    for (const auto& [profile, speakers] : profiles) {
        out.insert_or_assign(profile, flat_measurements(speakers, 1));
    }
    return out;
}

}  // namespace

// In these rows the outer blanks go. "Home Cinema" loses its blank and keeps its first eight
// letters, and "My Room" loses its blank too, while " Ab  c " keeps both inner blanks. An
// all-blank name gives an empty device name.
TEST(device_profile_name, squeezes_long_names_into_eight_characters) {
    struct row {
        const char* display;
        const char* device;
    };
    for (const auto& r : {
             row{"Profile 1", "Profile1"},
             row{"Home Cinema", "HomeCine"},
             row{"  My Room ", "MyRoom"},
             row{" Ab  c ", "Ab  c"},  // short names keep inner blanks
             row{"12345678", "12345678"},
             row{"   ", ""},
         }) {
        EXPECT_EQ(vyk::calculations::device_profile_name(r.display), r.device) << r.display;
    }
}

// With only profile_1 measured (two fronts and a center), only profile_1 is offered, each profile
// is named "ProfileN" and points at profile_1 as its source. Only profile_1 gets combination
// flags: fronts and centers, both on.
TEST(make_speaker_mapping, uses_the_measured_profile_and_points_the_others_at_the_default) {
    environment env;
    const auto mapping = vyk::calculations::make_speaker_mapping(
        env.args(), measured({{p::profile_1(), {s::front_left(), s::front_right(), s::center()}}}));
    const speaker_mapping expected{
        {{p::profile_1(), true}, {p::profile_2(), false}, {p::profile_3(), false}, {p::profile_4(), false}},
        {{p::profile_1(), "Profile1"}, {p::profile_2(), "Profile2"}, {p::profile_3(), "Profile3"},
         {p::profile_4(), "Profile4"}},
        {{p::profile_1(), p::profile_1()},
         {p::profile_2(), p::profile_1()},
         {p::profile_3(), p::profile_1()},
         {p::profile_4(), p::profile_1()}},
        {{p::profile_1(), {{c::fronts(), true}, {c::centers(), true}}}},
    };
    EXPECT_EQ(mapping, expected);
}

// Fronts appear twice in the device list but once in the result, in first-seen order. Surrounds
// are measured but keep the earlier false. Centers are new and default to true. Backs were flagged
// before but are absent from the device list, so they are dropped.
TEST(combination_enables, follows_the_device_order_and_keeps_earlier_flags) {
    const std::vector<const vyk::speaker_combination*> device{c::fronts(), c::centers(), c::surrounds(), c::fronts()};
    const combination_flags previous{{c::surrounds(), false}, {c::backs(), false}};
    const auto flags = vyk::calculations::combination_enables(
        previous, device, flat_measurements({s::surround_left(), s::center(), s::front_left()}, 1));
    EXPECT_EQ(flags, (combination_flags{{c::fronts(), true}, {c::centers(), true}, {c::surrounds(), false}}));
}

TEST(merge_speaker_mapping, keeps_the_users_choices_that_still_apply) {
    environment env;
    // Before: profiles 1 and 3 measured; the user renamed profile 1, turned
    // off its fronts and its surrounds, and gave profile 2 the measurements of
    // profile 3.
    const auto before_measurements = measured({{p::profile_1(), {s::front_left(), s::surround_left()}},
                                               {p::profile_3(), {s::front_left()}}});
    // The mapping is built and then edited, so the merge sees choices that a fresh mapping would
    // not hold.
    speaker_mapping before = vyk::calculations::make_speaker_mapping(env.args(), before_measurements);
    before.profile_names.at(p::profile_1()) = "Cinema";
    before.spkr_enables.at(p::profile_1()).at(c::fronts()) = false;
    before.spkr_enables.at(p::profile_1()).at(c::surrounds()) = false;
    before.profile_enables.at(p::profile_2()) = true;
    before.source_measurements.at(p::profile_2()) = p::profile_3();

    // Remeasured: profile 1 gains a center and loses its surround.
    auto now = measured({{p::profile_1(), {s::front_left(), s::center()}}, {p::profile_3(), {s::front_left()}}});
    // For the remeasured profile_1, the rename and the fronts' false survive, surrounds drop out
    // because no surround is measured now, and the new centers come in as true. Profile_2 stays on
    // with profile_3 as its source because profile_3 is still measured.
    auto merged = vyk::calculations::merge_speaker_mapping(env.args(), before, now);
    EXPECT_EQ(merged.profile_names.at(p::profile_1()), "Cinema");
    EXPECT_EQ(merged.profile_names.at(p::profile_4()), "Profile4");
    EXPECT_EQ(merged.spkr_enables.at(p::profile_1()), (combination_flags{{c::fronts(), false}, {c::centers(), true}}));
    EXPECT_TRUE(merged.profile_enables.at(p::profile_2()));
    EXPECT_EQ(merged.source_measurements.at(p::profile_2()), p::profile_3());

    // Once profile 3 is no longer measured, profile 2 falls back to the default.
    now = measured({{p::profile_1(), {s::front_left()}}});
    // With the same before but profile_3 no longer measured, both profile_2 and profile_3 point
    // back at profile_1, and only profile_1 keeps combination flags.
    merged = vyk::calculations::merge_speaker_mapping(env.args(), before, now);
    EXPECT_EQ(merged.source_measurements.at(p::profile_2()), p::profile_1());
    EXPECT_EQ(merged.source_measurements.at(p::profile_3()), p::profile_1());
    EXPECT_EQ(merged.spkr_enables.size(), 1u);
}

TEST(update_profile_mapping, rebuilds_the_enables_of_used_profiles_from_their_sources) {
    environment env;
    const auto m = measured({{p::profile_1(), {s::front_left(), s::center()}}});
    speaker_mapping mapping = vyk::calculations::make_speaker_mapping(env.args(), m);
    mapping.spkr_enables.at(p::profile_1()).at(c::centers()) = false;
    mapping.profile_enables.at(p::profile_2()) = true;  // source: profile 1, no enables yet
    mapping.spkr_enables.insert_or_assign(p::profile_3(), {{c::backs(), true}});  // unused: left alone

    // Profile_1 keeps its centers off. Profile_2 gets fresh flags, all on, from its source's
    // measurements rather than a copy of profile_1's flags. The unoffered profile_3 keeps its
    // entry as it was.
    const auto updated = vyk::calculations::update_profile_mapping(env.args(), mapping, env.context, m);
    EXPECT_EQ(updated.spkr_enables.at(p::profile_1()), (combination_flags{{c::fronts(), true}, {c::centers(), false}}));
    EXPECT_EQ(updated.spkr_enables.at(p::profile_2()), (combination_flags{{c::fronts(), true}, {c::centers(), true}}));
    EXPECT_EQ(updated.spkr_enables.at(p::profile_3()), (combination_flags{{c::backs(), true}}));

    mapping.source_measurements.at(p::profile_2()) = p::profile_4();  // not measured
    // A used profile whose source has no measurements makes the update throw std::out_of_range.
    EXPECT_THROW(vyk::calculations::update_profile_mapping(env.args(), mapping, env.context, m), std::out_of_range);
    mapping.profile_enables = {{p::profile_1(), true}};  // an offered profile without a flag
    // When profile_enables covers only profile_1 while the rest of the mapping lists four
    // profiles, the update throws std::out_of_range too.
    EXPECT_THROW(vyk::calculations::update_profile_mapping(env.args(), mapping, env.context, m), std::out_of_range);
}

// Only offered profiles appear in the output (profile_3 is off), in the order of profile_enables,
// so profile_2 comes first. Each profile gets its source profile_1's curves, filtered by its own
// flags.
TEST(filter_measurements_to_configuration, gives_every_used_profile_its_sources_enabled_curves) {
    vyk::calculations::profile_curves_t combined;
    combined.insert_or_assign(p::profile_1(), vyk::calculations::speaker_curves{{s::front_left(), flat_curve(1.0)},
                                                                               {s::center(), flat_curve(2.0)},
                                                                               {s::front_right(), flat_curve(3.0)}});
    speaker_mapping mapping;
    mapping.profile_enables = {{p::profile_2(), true}, {p::profile_1(), true}, {p::profile_3(), false}};
    mapping.source_measurements = {{p::profile_1(), p::profile_1()}, {p::profile_2(), p::profile_1()},
                                   {p::profile_3(), p::profile_1()}};
    mapping.spkr_enables = {{p::profile_1(), {{c::fronts(), true}, {c::centers(), false}}},
                            {p::profile_2(), {{c::fronts(), false}, {c::centers(), true}}}};
    const auto out = vyk::calculations::filter_measurements_to_configuration(combined, mapping);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out.entries()[0].first, p::profile_2());
    ASSERT_EQ(out.at(p::profile_2()).size(), 1u);
    // Profile_2 has fronts off and centers on, so only the center curve, at level 2.0, remains.
    EXPECT_EQ(out.at(p::profile_2()).at(s::center()).m_cvData.RealVect[0], 2.0);
    ASSERT_EQ(out.at(p::profile_1()).size(), 2u);
    // Profile_1 keeps both front curves, front right after front left, as in the combined input
    // where the dropped center sat between them.
    EXPECT_EQ(out.at(p::profile_1()).entries()[1].first, s::front_right());

    auto missing = mapping;
    missing.spkr_enables.at(p::profile_2()) = {{c::fronts(), true}};  // no flag for the center
    // A measured speaker whose combination has no flag in the profile's enables makes filtering
    // throw std::out_of_range.
    EXPECT_THROW(vyk::calculations::filter_measurements_to_configuration(combined, missing), std::out_of_range);

    // Delays the same way; a source without delays gives no entry.
    const vyk::calculations::delays_t delays{{p::profile_3(), {{s::center(), 1.0}}},
                                             {p::profile_1(), {{s::front_left(), 2.0}, {s::center(), 3.0}}}};
    auto from_three = mapping;
    from_three.source_measurements.at(p::profile_2()) = p::profile_4();
    // Profile_2 now draws from profile_4, which has no delays, so it gets no entry. Profile_3 is
    // off. Profile_1 keeps only front_left because its centers flag is false.
    const auto d = vyk::calculations::delays_for_profiles(delays, from_three);
    EXPECT_EQ(d, (vyk::calculations::delays_t{{p::profile_1(), {{s::front_left(), 2.0}}}}));
}
