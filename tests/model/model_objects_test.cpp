/*
 * Tests the named singleton model objects: speakers, speaker combinations, profiles, measurement
 * positions and sampling frequencies. Each accessor returns the same pointer on every call, and
 * each type's static lookup maps a name to that pointer or throws lookup_error carrying the name
 * it was given. Speakers are checked for their combination, level band, kind and subwoofer flag,
 * and lookup also accepts some older spellings. The last test makes the first calls to one
 * accessor from two threads at once and expects a single instance.
 */
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "model/measurement_position.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"

using namespace vyk;
using lookup_error = target_profile_serializer::lookup_error;

namespace {

// Runs f and turns a lookup_error into "what()|name()"; if nothing throws it returns "no error",
// and any other exception type escapes and fails the test.
template <class F>
std::string error_of(F f) {
    try {
        f();
    } catch (const lookup_error& e) {
        return e.what() + std::string("|") + e.name();
    }
    return "no error";
}

}  // namespace

TEST(model_objects, speakers_table) {
    struct row {
        const basic_speaker* (*accessor)();
        const char* name;
        const char* combination;
        double low, high;
        int kind;
        bool sub;
    };
    namespace s = speakers;
    // Ordinary speakers share the 300 to 3000 band and kind 1, subwoofers 30 to 120 and kind 0;
    // the woofer-type entries of kind 2 have bands of their own. Speaker and None have accessors
    // here, yet lookup rejects those names in a later test.
    const row rows[] = {
        {s::front_left, "Front Left", "Fronts", 300, 3000, 1, false},
        {s::right_wide, "Right Wide", "Wides", 300, 3000, 1, false},
        {s::speaker, "Speaker", "Fronts", 300, 3000, 1, false},
        {s::center, "Center", "Centers", 300, 3000, 1, false},
        {s::height_3_right, "Height 3 Right", "Heights 3", 300, 3000, 1, false},
        {s::none, "None", "none", 300, 3000, 1, false},
        {s::subwoofer, "Subwoofer", "Subwoofers", 30, 120, 0, true},
        {s::subwoofer_4, "Subwoofer 4", "Subwoofer 4", 30, 120, 0, true},
        {s::subwoofer_right, "Subwoofer Right", "Subwoofers", 30, 120, 0, true},
        {s::left, "Left", "Fronts", 300, 3000, 1, false},
        {s::channel_2_speaker, "Channel 2 (Speaker)", "Channel 2 (Speaker)", 300, 3000, 1, false},
        {s::channel_1_sub, "Channel 1 (Sub)", "Channel 1 (Sub)", 30, 120, 0, true},
        {s::left_woofer, "Left Woofer", "Subwoofers", 200, 400, 2, true},
        {s::keelson_90t, "Keelson 90T", "Keelson(s) 90T", 40, 150, 2, true},
        {s::keelson_90t_right, "Keelson 90T - Right", "Keelson(s) 90T", 40, 150, 2, true},
    };
    for (const auto& r : rows) {
        const basic_speaker* sp = r.accessor();
        // Calling the accessor a second time must give back the identical pointer.
        EXPECT_EQ(sp, r.accessor()) << r.name;
        EXPECT_EQ(sp->name(), r.name);
        EXPECT_EQ(sp->combination()->name(), r.combination) << r.name;
        EXPECT_EQ(sp->level_band(), std::make_pair(r.low, r.high)) << r.name;
        EXPECT_EQ(sp->kind(), r.kind) << r.name;
        EXPECT_EQ(sp->is_subwoofer(), r.sub) << r.name;
    }
    const auto* bt = s::bass_tower();
    EXPECT_EQ(bt->level_band(), std::make_pair(50.0, 300.0));
    EXPECT_EQ(bt->kind(), 2);
    // bass_tower is not in the table, but its name must lead back to the same instance.
    EXPECT_EQ(basic_speaker::lookup(bt->name()), bt);
}

TEST(model_objects, speaker_lookup_finds_instances_and_older_names) {
    EXPECT_EQ(basic_speaker::lookup("Front Left"), speakers::front_left());
    EXPECT_EQ(basic_speaker::lookup("Front Left")->combination(), speaker_combinations::fronts());
    // The older plural "Keelsons" names resolve to the same instances as the current ones.
    EXPECT_EQ(basic_speaker::lookup("Keelsons 90T"), speakers::keelson_90t());
    EXPECT_EQ(basic_speaker::lookup("Keelsons 90T - Left"), speakers::keelson_90t_left());
    EXPECT_EQ(basic_speaker::lookup("Keelsons 90T - Right"), speakers::keelson_90t_right());
    // The trailing space is part of the name being looked up.
    EXPECT_EQ(basic_speaker_combination::lookup("Subwoofer 1 "), speaker_combinations::subwoofer_1());
    EXPECT_EQ(basic_speaker_combination::lookup("Keelson(s) 90T"), speaker_combinations::keelsons_90t());
}

TEST(model_objects, failed_lookups_name_their_lookup_and_keep_the_name) {
    const std::string spk = "Invalid name lookup in basic_speaker::lookup|";
    EXPECT_EQ(error_of([] { basic_speaker::lookup("Speaker"); }), spk + "Speaker");
    EXPECT_EQ(error_of([] { basic_speaker::lookup("None"); }), spk + "None");
    // Lookup is case-sensitive: the lower-case spelling of a valid name fails.
    EXPECT_EQ(error_of([] { basic_speaker::lookup("front left"); }), spk + "front left");
    // With an empty name the text after the separator is empty, so only the prefix is left.
    EXPECT_EQ(error_of([] { basic_speaker::lookup(""); }), spk);
    EXPECT_EQ(error_of([] { basic_speaker_combination::lookup("none"); }),
              "Invalid name lookup in basic_speaker_combination::lookup|none");
    EXPECT_EQ(error_of([] { basic_speaker_profile::lookup("Profile 5"); }),
              "Invalid name lookup in basic_speaker_profile::lookup|Profile 5");
    EXPECT_EQ(error_of([] { basic_measurement_position::lookup("Position 21"); }),
              "Invalid name lookup in basic_measurement_position::lookup|Position 21");
    EXPECT_EQ(error_of([] { basic_sampling_frequency::lookup("48kHz"); }),
              "Invalid name lookup in basic_sampling_frequency::lookup|48kHz");
}

TEST(model_objects, profiles_positions_and_frequencies) {
    EXPECT_EQ(basic_speaker_profile::lookup("Profile 3"), speaker_profiles::profile_3());
    EXPECT_EQ(speaker_profiles::profile_1()->name(), "Profile 1");

    const auto& all = measurement_positions::all_positions();
    // There are exactly 20 positions, numbered from 1 in both index and name.
    ASSERT_EQ(all.size(), 20u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->index(), i + 1);
        EXPECT_EQ(all[i]->name(), "Position " + std::to_string(i + 1));
    }
    EXPECT_EQ(basic_measurement_position::lookup("Position 20")->index(), 20u);
    EXPECT_EQ(basic_measurement_position::lookup("Position 20"), all[19]);

    // Besides the usual rates the table includes 46.875 kHz and 3 kHz; names need the space before
    // "kHz", since "48kHz" fails lookup above.
    const std::vector<std::pair<const char*, double>> rates = {
        {"32 kHz", 32000},   {"44.1 kHz", 44100},   {"48 kHz", 48000},     {"64 kHz", 64000},
        {"88.2 kHz", 88200}, {"96 kHz", 96000},     {"128 kHz", 128000},   {"176.4 kHz", 176400},
        {"192 kHz", 192000}, {"46.875 kHz", 46875}, {"3 kHz", 3000}};
    for (const auto& [name, rate] : rates) {
        EXPECT_EQ(basic_sampling_frequency::lookup(name)->rate(), rate) << name;
        EXPECT_EQ(basic_sampling_frequency::lookup(name)->name(), name);
    }
    EXPECT_EQ(basic_sampling_frequency::lookup("48 kHz"), sampling_frequencies::khz_48());
}

// std::launch::async puts each call on its own thread, and channel_2_sub is called nowhere else in
// this file, so both calls can race on first construction.
TEST(model_objects, first_use_from_two_threads_yields_one_instance) {
    auto a = std::async(std::launch::async, [] { return speakers::channel_2_sub(); });
    auto b = std::async(std::launch::async, [] { return speakers::channel_2_sub(); });
    EXPECT_EQ(a.get(), b.get());
}
