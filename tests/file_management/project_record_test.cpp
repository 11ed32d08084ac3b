/*
 * Checks the project record `file` and its measurement metadata: defaults, copies of the
 * measurement context, walks over the measurement plan, the speaker mapping and the ordering of
 * profile progress. Each test builds its plan through sample_plan and hands it to set_context,
 * which takes ownership. A copied record carries its own clone of that context, so clearing one
 * copy's plan leaves the other's intact.
 */
#include <gtest/gtest.h>

#include "profile_shorthands.h"
#include "project_fixture.h"

using namespace vyk;
using vyk::testing::p1;
using vyk::testing::p2;
using vyk::testing::plan_context;
using vyk::testing::pos;

namespace {

const speaker* fl() { return speakers::front_left(); }
const speaker* fr() { return speakers::front_right(); }

// Two positions x (FL, FR) for Profile 1, then FL for Profile 2 at position 1.
std::unique_ptr<plan_context> sample_plan() {
    // Profile 2's entry sits between Profile 1's two positions, so any walk that goes profile by
    // profile has to skip over it.
    return std::make_unique<plan_context>(std::vector<measurement_info>{
        {p1(), fl(), pos(1)}, {p1(), fr(), pos(1)}, {p2(), fl(), pos(1)}, {p1(), fl(), pos(2)}, {p1(), fr(), pos(2)}});
}

}  // namespace

TEST(project_record, defaults_and_independent_copies) {
    file f;
    EXPECT_EQ(f.measurement_metadata.mic_eq_range, std::make_pair(5.0, 20000.0));
    EXPECT_FALSE(f.measure_delays_ms);
    EXPECT_EQ(static_cast<int>(f.distance_units), 0);
    EXPECT_EQ(f.measurement_metadata.context, nullptr);
    EXPECT_EQ(f.min_profile_progress(), 0);
    file copy_without = f;
    EXPECT_EQ(copy_without.measurement_metadata.context, nullptr);

    // set_context also stores the date passed with it, read back unchanged as measurement_date.
    f.measurement_metadata.set_context(sample_plan(), 1234);
    EXPECT_EQ(f.measurement_metadata.measurement_date, 1234);
    file copy = f;
    ASSERT_NE(copy.measurement_metadata.context, nullptr);
    // Different pointers show that copying the record clones the context instead of sharing it.
    EXPECT_NE(copy.measurement_metadata.context.get(), f.measurement_metadata.context.get());
    // The context is held through its base type; the cast reaches plan_context's mutable plan so
    // the copy can be emptied while the original keeps all five entries.
    static_cast<plan_context&>(*copy.measurement_metadata.context).plan().clear();
    EXPECT_EQ(f.measurement_metadata.context->measurements().size(), 5u);
    copy = copy;  // self-assignment changes nothing
    EXPECT_TRUE(copy.measurement_metadata.context->measurements().empty());

    file moved = std::move(f);
    // Moving hands the context over and leaves the source's pointer null.
    EXPECT_EQ(f.measurement_metadata.context, nullptr);
    EXPECT_NE(moved.measurement_metadata.context, nullptr);
}

TEST(project_record, plan_walks) {
    measurement_metadata m;
    EXPECT_TRUE(m.initial_profile_progress().empty());
    m.set_context(sample_plan(), 0);
    // One entry per profile named in the plan, Profile 1 first, and Profile 2 starts at
    // customizing_context.
    const auto initial = m.initial_profile_progress();
    ASSERT_EQ(initial.size(), 2u);
    EXPECT_EQ(initial[0].first, p1());
    EXPECT_EQ(initial[1].first, p2());
    EXPECT_EQ(initial[1].second, progress_t::customizing_context);

    dictionary<const speaker*, position_curves> measured;
    measured.find_or_insert(fl()).insert_or_assign(pos(1), CCurve{});
    measured.find_or_insert(fr()).insert_or_assign(pos(1), CCurve{});
    // With position 1 measured for both speakers, Profile 1 still lacks FL and FR at position 2;
    // FL comes first, as in the plan.
    const auto missing = m.pending_measurements(p1(), measured, true, {}, false);
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0], (measurement_info{p1(), fl(), pos(2)}));

    measured.at(fl()).insert_or_assign(pos(2), CCurve{});
    measured.at(fr()).insert_or_assign(pos(2), CCurve{});
    EXPECT_TRUE(m.pending_measurements(p1(), measured, true, {}, false).empty());
    // Delay of FR missing: FR reappears at the first plan position only.
    speaker_delays delays{{fl(), 1.0}};
    const auto redo = m.pending_measurements(p1(), measured, false, delays, true);
    ASSERT_EQ(redo.size(), 1u);
    EXPECT_EQ(redo[0], (measurement_info{p1(), fr(), pos(1)}));

    measurements_t all;
    all.insert_or_assign(p1(), measured);
    // Profile 1 counts as complete with all four planned measurements present; Profile 2 has
    // nothing in `all`, so it is left out.
    EXPECT_EQ(m.complete_profiles(all, {}, false), std::vector<const speaker_profile*>{p1()});
    EXPECT_TRUE(m.complete_profiles(all, {}, true).empty()) << "delays required but none stored";

    // Adds an unplanned profile and an unplanned speaker (center); filtering drops both, keeping
    // only Profile 1 with its two planned speakers.
    all.find_or_insert(speaker_profiles::profile_3()).find_or_insert(fl());
    all.at(p1()).find_or_insert(speakers::center());
    const auto filtered = m.filter_measurements_to_plan(all);
    ASSERT_EQ(filtered.size(), 1u);
    EXPECT_EQ(filtered.at(p1()).size(), 2u);
}

TEST(project_record, mapping_and_progress_minimum) {
    speaker_mapping mapping;
    mapping.profile_enables = {{p1(), false}, {p2(), false}};
    // With every enable false, no profile is returned; enabling Profile 2 alone returns just it.
    EXPECT_TRUE(mapping.enabled_profiles().empty());
    mapping.profile_enables.at(p2()) = true;
    EXPECT_EQ(mapping.enabled_profiles(), std::vector<const speaker_profile*>{p2()});

    file f;
    f.profile_progress = {{p1(), progress_t::customizing_levels},
                          {p2(), progress_t::measuring},
                          {speaker_profiles::profile_3(), progress_t::measuring}};
    // The smallest progress across the three profiles, returned as an int, is expected to be 1 for
    // this mix.
    EXPECT_EQ(f.min_profile_progress(), 1);
}

TEST(project_record, profile_progress_follows_the_device_order) {
    const speaker_profile* p3 = speaker_profiles::profile_3();
    const speaker_profile* p4 = speaker_profiles::profile_4();
    // Collects the profiles in the dictionary's iteration order, which is what
    // sort_profile_progress rearranges.
    const auto order = [](const file& f) {
        std::vector<const speaker_profile*> out;
        for (const auto& [profile, progress] : f.profile_progress) out.push_back(profile);
        return out;
    };
    file f;
    f.profile_progress = {
        {p4, progress_t::done}, {p3, progress_t::measuring}, {p2(), progress_t::done}, {p1(), progress_t::calculate}};
    f.sort_profile_progress();  // no parameter block: nothing is listed, nothing moves
    EXPECT_EQ(order(f), (std::vector<const speaker_profile*>{p4, p3, p2(), p1()}));

    // The device lists P1 and P3; P4 and P2 are unlisted and keep their order.
    profile_dsp_parameters block;
    block.speaker_profiles = {p1(), p3};
    f.dsp_parameters = &block;
    f.sort_profile_progress();
    // Listed profiles come first in the block's order, P1 then P3, and each keeps its progress
    // value, as the next check shows for P1.
    EXPECT_EQ(order(f), (std::vector<const speaker_profile*>{p1(), p3, p4, p2()}));
    EXPECT_EQ(f.profile_progress.at(p1()), progress_t::calculate);
}
