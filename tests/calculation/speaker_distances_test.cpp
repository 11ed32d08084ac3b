/*
 * Checks how delays_to_distances turns per-speaker delays into distances in one distance unit, and
 * how distances_for_profiles does this for each profile. Each test builds a calculation_fixture
 * environment through set_up, which installs a single unit under key 1 with the chosen limits and
 * makes front left the reference at 3.43. It then converts the two-speaker delay table and
 * compares the distances, their order and the exceptions thrown.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "calculation/speaker_distances.h"
#include "calculation_fixture.h"

using calculation_fixture::environment;
using vyk::calculations::delays_to_distances;
using vyk::calculations::speaker_delays;

namespace {

namespace s = vyk::speakers;
namespace p = vyk::speaker_profiles;

constexpr int metric = 1;

/// One unit (key 1): 0.343 units per millisecond in steps of 0.01, the
/// reference speaker (front left, 10 ms) at 3.43 units.
void set_up(environment& env, double smallest, double largest) {
    // Clearing first leaves key 1 as the only unit, so any other key, such as 7 below, is unknown.
    env.parameters.distance_units = {};
    env.parameters.distance_units.append(metric, smallest, largest, 0.01, 0.343, "{}.{:02} m", 100);
    env.context.reference = {3.43, vyk::distance_units::metric, s::front_left()};
}

const speaker_delays delays{{s::front_left(), 10.0}, {s::front_right(), 12.0}};

}  // namespace

TEST(delays_to_distances, anchors_at_the_reference_distance_and_shifts_when_out_of_limits) {
    struct row {
        double smallest;
        double largest;
        double left;
        double right;
    };
    for (const auto& r : {
             // The first row is within the limits. In the next two rows both distances move so
             // that the left one lands at 0 while the 0.69 gap to the right one stays.
             row{0.0, 10.0, 3.43, 4.12},
             row{4.0, 10.0, 0.0, 0.69},  // nearest below the smallest distance
             row{0.0, 4.0, 0.0, 0.69},   // farthest beyond the largest
             row{0.0, 0.5, 0.0, 0.5},    // still beyond after the shift: held
             // Distances exactly at a limit are within it (computed as the
             // conversion does: whole steps times the step).
             row{343 * 0.01, 10.0, 3.43, 4.12},
             row{0.0, 412 * 0.01, 3.43, 4.12},
         }) {
        environment env;
        set_up(env, r.smallest, r.largest);
        const auto out = delays_to_distances(env.args(), delays, metric, p::profile_1());
        ASSERT_EQ(out.size(), 2u);
        // The output keeps the order of the delay table, with the reference speaker first.
        EXPECT_EQ(out.entries()[0].first, s::front_left());
        EXPECT_NEAR(out.at(s::front_left()), r.left, 1e-12) << r.smallest << ".." << r.largest;
        EXPECT_NEAR(out.at(s::front_right()), r.right, 1e-12) << r.smallest << ".." << r.largest;
    }
}

TEST(delays_to_distances, an_unknown_unit_gives_zeros) {
    environment env;
    set_up(env, 0.0, 10.0);
    const auto out = delays_to_distances(env.args(), delays, 7, p::profile_1());
    EXPECT_EQ(out, (speaker_delays{{s::front_left(), 0.0}, {s::front_right(), 0.0}}));
}

TEST(delays_to_distances, needs_the_reference_speakers_delay_unless_there_are_no_delays) {
    environment env;
    set_up(env, 0.0, 10.0);
    // The reference is now center, which has no entry in the delay table.
    env.context.reference = {3.43, vyk::distance_units::metric, s::center()};
    EXPECT_THROW(delays_to_distances(env.args(), delays, metric, p::profile_1()), std::out_of_range);
    EXPECT_TRUE(delays_to_distances(env.args(), {}, metric, p::profile_1()).empty());
}

TEST(distances_for_profiles, converts_every_profile_with_its_source) {
    environment env;
    set_up(env, 0.0, 10.0);
    // Profile 2 comes first in the table and must come first in the output, and profile 1's empty
    // delays must give empty distances.
    const vyk::calculations::delays_t table{{p::profile_2(), delays}, {p::profile_1(), {}}};
    const vyk::dictionary<const vyk::speaker_profile*, const vyk::speaker_profile*> sources{
        {p::profile_1(), p::profile_1()}, {p::profile_2(), p::profile_1()}};
    const auto out = vyk::calculations::distances_for_profiles(env.args(), metric, sources, table);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out.entries()[0].first, p::profile_2());
    EXPECT_NEAR(out.at(p::profile_2()).at(s::front_right()), 4.12, 1e-12);
    EXPECT_TRUE(out.at(p::profile_1()).empty());

    // Without a source for profile 1, which the table holds, the call must throw out_of_range.
    const vyk::dictionary<const vyk::speaker_profile*, const vyk::speaker_profile*> partial{
        {p::profile_2(), p::profile_1()}};
    EXPECT_THROW(vyk::calculations::distances_for_profiles(env.args(), metric, partial, table), std::out_of_range);
}
