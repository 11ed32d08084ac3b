/*
 * Checks the q4 model tables for each model type: the family functions, the parameter block from
 * q4_make_parameters, the distance units, and the speaker and speaker-combination lists. Expected
 * values are built inline, and named objects are compared as ordered name lists through names_of,
 * so a change in either order or naming fails the test. Types -1 and 7 lie outside 0 to 6 and
 * appear only in the family-function table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/q4/q4_model.h"

using namespace vyk::q4_priv;

namespace {

// Maps pointers to their names in the same order, so a whole list is checked with one EXPECT_EQ;
// every pointer must be non-null because each one is dereferenced.
template <class T>
std::vector<std::string> names_of(const std::vector<const T*>& objects) {
    std::vector<std::string> out;
    for (const T* object : objects) {
        out.emplace_back(object->name());
    }
    return out;
}

using strings = std::vector<std::string>;

}  // namespace

// Rows -1 and 7 fix what the family functions answer outside the real types: no height groups, two
// zones, not compact, and setup minimum 999.999.9999999. Type 6 is the only row with a single
// profile.
TEST(q4_model, family_functions_of_every_model_type) {
    struct row {
        int type;
        int heights;
        int zones;
        bool compact;
        std::string setup_minimum;
        std::size_t profiles;
    };
    const row rows[] = {
        {-1, 0, 2, false, "999.999.9999999", 4}, {0, 1, 1, false, "2.4.0", 4},
        {1, 2, 2, false, "2.4.0", 4},            {2, 3, 2, false, "2.4.0", 4},
        {3, 3, 2, false, "2.4.0", 4},            {4, 3, 2, false, "2.4.0", 4},
        {5, 1, 1, true, "1.3.1000091", 4},       {6, 0, 1, true, "1.3.1000091", 1},
        {7, 0, 2, false, "999.999.9999999", 4},
    };
    for (const auto& r : rows) {
        // Puts the row's type into every failure message, because the rows share one set of
        // EXPECTs.
        SCOPED_TRACE(r.type);
        EXPECT_EQ(q4_height_group_count(r.type), r.heights);
        EXPECT_EQ(q4_zone_count(r.type), r.zones);
        EXPECT_EQ(q4_is_compact(r.type), r.compact);
        // The setup minimum is compared as its to_string text, so its formatting is pinned as well
        // as its value, including the seven-digit last part 1000091.
        EXPECT_EQ(vyk::to_string(q4_setup_minimum(r.type)), r.setup_minimum);
        EXPECT_EQ(q4_profiles_for(r.type).size(), r.profiles);
    }
    // Sizes alone do not show order, so these two pin the names for the one-profile and
    // four-profile cases.
    EXPECT_EQ(names_of(q4_profiles_for(6)), (strings{"Profile 1"}));
    EXPECT_EQ(names_of(q4_profiles_for(2)), (strings{"Profile 1", "Profile 2", "Profile 3", "Profile 4"}));
}

TEST(q4_model, parameter_block_holds_the_family_values) {
    // Model type 2 stands for the full-size models here.
    const auto p = q4_make_parameters(2);
    EXPECT_EQ(p.sweep_length, 65536u);
    EXPECT_EQ(p.sweep_rate, 48000u);
    // Both sweep ends are a bin index times rate over length: 17 * 48000 / 65536 is about 12.45 Hz
    // and 31569 * 48000 / 65536 is about 23121.8 Hz. EXPECT_EQ needs an exact double match with
    // these expressions.
    EXPECT_EQ(p.sweep_start_hz, 17 * 48000.0 / 65536);
    EXPECT_EQ(p.sweep_end_hz, 31569 * 48000.0 / 65536);
    EXPECT_EQ(p.level_mode, 1);
    EXPECT_EQ(p.level_range, 24.0);
    EXPECT_EQ(p.level_reserve, 6.0);
    EXPECT_EQ(p.nominal_reference_level, 75.0);
    EXPECT_EQ(p.level_steps_per_db, 2.0);
    EXPECT_TRUE(p.reference_speakers.empty());
    EXPECT_EQ(p.min_eq_hz, 15.0);
    EXPECT_EQ(p.max_eq_hz, 20000.0);
    EXPECT_EQ(p.filter_count, 15);
    EXPECT_TRUE(p.supports_correction);
    EXPECT_FALSE(p.reserved_flag);
    EXPECT_TRUE(p.supports_phase_filter);
    EXPECT_TRUE(p.phase_filter_frequency);
    EXPECT_TRUE(p.measures_distances);
    EXPECT_EQ(p.profile_name_limit, 8);
    EXPECT_EQ(names_of(p.sampling_frequencies),
              (strings{"32 kHz", "44.1 kHz", "48 kHz", "88.2 kHz", "96 kHz", "176.4 kHz", "192 kHz"}));
    EXPECT_EQ(names_of(p.speaker_profiles), (strings{"Profile 1", "Profile 2", "Profile 3", "Profile 4"}));
}

TEST(q4_model, distance_units_are_the_two_device_steps_then_the_two_display_units) {
    // Four parallel vectors, one entry per unit: the two device steps first, then the two display
    // units.
    const auto& u = q4_make_parameters(0).distance_units;
    EXPECT_EQ(u.keys, (std::vector<int>{2, 3, 0, 1}));
    EXPECT_EQ(u.min, (std::vector<double>{0, 0, 0, 0}));
    // Each range is 180 steps: 180 / 1, 360 / 2 and 900 / 5.
    EXPECT_EQ(u.max, (std::vector<double>{180, 180, 360, 900}));
    EXPECT_EQ(u.step, (std::vector<double>{1, 1, 2, 5}));
    EXPECT_EQ(u.factor, (std::vector<double>{6.75195, 6.859999999999999, 13.5, 34.3}));
    EXPECT_EQ(u.patterns, (strings{"{}", "{}", "{}' {}\"", "{}.{:02} m"}));
    EXPECT_EQ(u.divisors, (std::vector<double>{1, 1, 12, 100}));
    // The second argument is matched against keys, not positions. Key 0 is at position 2 (divisor
    // 12), so 78 splits into 6 and 6. Key 1 is at position 3 (divisor 100), so 345 splits into 3
    // and 45. The {:02} zero-pads the remainder.
    EXPECT_EQ(u.format(78.0, 0), "6' 6\"");
    EXPECT_EQ(u.format(345.0, 1), "3.45 m");
}

TEST(q4_model, speakers_and_groups_follow_the_model_type) {
    const strings base_front{"Front Left", "Center", "Front Right"};
    const strings rear{"Surround Left", "Surround Right", "Back Left", "Back Right", "Height 1 Left", "Height 1 Right"};
    // Concatenates the parts in argument order; the order matters because the comparisons are
    // ordered.
    const auto join = [](std::initializer_list<strings> parts) {
        strings out;
        for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
        return out;
    };
    const strings one_height = join({base_front, rear, {"Subwoofer 1"}});
    const strings c7 = join({base_front, rear, {"Height 2 Left", "Height 2 Right", "Subwoofer 1"}});
    // In the speaker list the wides sit between the front three and the rear block. In the group
    // list, Wides comes after Surrounds instead.
    const strings c11 = join({base_front, {"Left Wide", "Right Wide"}, rear,
                              {"Height 2 Left", "Height 2 Right", "Height 3 Left", "Height 3 Right", "Subwoofer 1",
                               "Subwoofer 2"}});
    const strings e9 = join({c11, {"Subwoofer 3", "Subwoofer 4"}});
    const strings channels{"Channel 1 (Speaker)", "Channel 2 (Speaker)", "Channel 1 (Sub)", "Channel 2 (Sub)"};
    // Indexed by model type: types 0 and 5 share one list, types 2 and 3 share another, type 4
    // adds two subwoofers to type 2's list, and type 6 lists channels rather than speakers.
    const strings expected[] = {one_height, c7, c11, c11, e9, one_height, channels};
    for (int type = 0; type < 7; ++type) {
        EXPECT_EQ(names_of(q4_make_parameters(type).speakers), expected[type]) << type;
    }

    const strings groups_one{"Fronts", "Centers", "Surrounds", "Backs", "Heights 1", "Subwoofer 1"};
    const strings groups_c7{"Fronts", "Centers", "Surrounds", "Backs", "Heights 1", "Heights 2", "Subwoofer 1"};
    const strings groups_c11{"Fronts",    "Centers",   "Surrounds", "Wides",       "Backs",
                             "Heights 1", "Heights 2", "Heights 3", "Subwoofer 1", "Subwoofer 2"};
    const strings groups_e9 = join({groups_c11, {"Subwoofer 3", "Subwoofer 4"}});
    // Type 6 uses the same channel names for its groups as for its speakers.
    const strings expected_groups[] = {groups_one, groups_c7, groups_c11, groups_c11, groups_e9, groups_one, channels};
    for (int type = 0; type < 7; ++type) {
        EXPECT_EQ(names_of(q4_make_parameters(type).speaker_combinations), expected_groups[type]) << type;
    }
}

// Type 6 keeps the full filter count but drops the phase filter and three of the four profiles.
TEST(q4_model, the_two_channel_unit_has_one_profile_and_no_phase_filter) {
    const auto p = q4_make_parameters(6);
    EXPECT_EQ(names_of(p.speaker_profiles), (strings{"Profile 1"}));
    EXPECT_FALSE(p.supports_phase_filter);
    EXPECT_FALSE(p.phase_filter_frequency);
    EXPECT_EQ(p.filter_count, 15);
}
