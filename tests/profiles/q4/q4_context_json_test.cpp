/*
 * Tests how kvr_q4_measurement_context is written with to_json, read back through its (model type,
 * json) constructor, and compared with equals. The helpers build files in the shape to_json
 * writes: version, type, and values holding chirp_level_offset, any selections and a profiles list
 * of key/value entries. The tests cover round trips for each model type and which malformed files
 * are refused, with which exception type. They also cover how duplicate, unknown or unoffered
 * profile entries are handled and which keys fall back to defaults when missing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/speaker_profile.h"
#include "model/target_profile_serializer.h"
#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_test_support.h"

using namespace vyk::q4_priv;
using nlohmann::json;
using strings = std::vector<std::string>;

namespace {

using q4_test::p1;
using q4_test::p2;
using q4_test::p3;

// Holds every key a profile entry needs to be read and none of the optional ones, such as name,
// distance or channel fields.
json entry_value(bool enabled = true) {
    return json{{"enabled", enabled}, {"num_pos", 7},         {"wides", false},     {"centers", true},
                {"surrounds", true},  {"backs", false},       {"heights_1", true},  {"heights_2", false},
                {"heights_3", false}, {"subwoofers_count", 2}};
}

// update adds keys from extra_values to `values` and overwrites keys it already has, so a test can
// add or replace a selection.
json file_of(int type, json profiles, json extra_values = json::object()) {
    json values{{"chirp_level_offset", -4.5}, {"profiles", std::move(profiles)}};
    values.update(extra_values);
    return json{{"version", 1}, {"type", type}, {"values", std::move(values)}};
}

json entry_of(const char* profile, json value = entry_value()) {
    return json{{"key", profile}, {"value", std::move(value)}};
}

// An entry for each profile the model type offers, `first` as the first one.
json every_profile(int type, json first = entry_of("Profile 1")) {
    json list = json::array({std::move(first)});
    if (type != 6) {
        for (const char* p : {"Profile 2", "Profile 3", "Profile 4"}) list.push_back(entry_of(p, entry_value(false)));
    }
    return list;
}

// Follows the order of the configuration's entries, which lets a test see the order in which a
// file's entries were taken.
strings profile_names(const kvr_q4_measurement_context& context) {
    strings out;
    for (const auto& e : context.configuration().profiles) out.emplace_back(e.profile->name());
    return out;
}

// A context with something other than its default in every stored member.
kvr_q4_measurement_context configured(int type) {
    kvr_q4_measurement_context context(type);
    auto& c = context.configuration();
    c.chirp_level_offset = -6.25;
    c.units = vyk::distance_units::imperial;
    c.front_amp_c7 = FrontAmpSelection_c7::height_2;
    c.back_amp_c11 = BackAmpSelection_c11::front_bi_amp;
    c.height_1h = Sound3DHeightSelection_1H::back_no_atmos;
    c.height_1h_mni = Sound3DHeightSelection_1H_MNI::back_on_wall;
    c.height1 = Sound3DHeight1Selection::off;
    c.height2 = Sound3DHeight2Selection::middle_dolby;
    auto& e = c.profiles.at(1);
    e.enabled = true;
    e.front_left_distance = 123.456;
    e.num_pos = 9;
    e.wides = e.centers = e.surrounds = e.backs = e.heights_1 = e.heights_2 = e.heights_3 = true;
    e.subwoofers_count = SubwoofersCount::unreported;
    e.ch2 = true;
    e.ch1_type = ChannelType::speaker_alt;
    e.ch2_type = ChannelType::subwoofer;
    e.name = "Night \"quiet\" ;";
    return context;
}

}  // namespace

// Unset selections are left out of `values`, and nlohmann::json stores object keys sorted, which
// gives the alphabetical list below.
TEST(q4_context_file, writes_only_the_selections_that_are_set) {
    kvr_q4_measurement_context context(1);
    auto& c = context.configuration();
    c.front_amp_c7 = FrontAmpSelection_c7::zone_2;
    c.surround_amp_c7 = SurroundAmpSelection_c7::surround;
    c.back_amp_c7 = BackAmpSelection_c7::front_bi_amp;
    const json j = context.to_json();
    EXPECT_EQ(j.at("version"), 1);
    EXPECT_EQ(j.at("type"), 1);
    strings keys;
    for (const auto& [key, value] : j.at("values").items()) keys.push_back(key);
    EXPECT_EQ(keys, (strings{"backAmpSelection_c7", "chirp_level_offset", "frontAmpSelection_c7", "profiles",
                             "surroundAmpSelection_c7", "units"}));
    EXPECT_EQ(j.at("values").at("frontAmpSelection_c7"), "Zone 2");
    EXPECT_EQ(j.at("values").at("backAmpSelection_c7"), "Front (Bi-Amp)");
    // Units are written as a number; 1 is metric.
    EXPECT_EQ(j.at("values").at("units"), 1);
    const auto& first = j.at("values").at("profiles").at(0);
    EXPECT_EQ(first.at("key"), "Profile 1");
    // Fronts are never written, since they cannot be changed.
    EXPECT_FALSE(first.at("value").contains("fronts"));
    // A default entry writes ch1_type 3 and the name "Measurement A".
    EXPECT_EQ(first.at("value").at("ch1_type"), 3);
    EXPECT_EQ(first.at("value").at("name"), "Measurement A");
}

// Going through dump and parse checks the text form too, and comparing to_json output catches
// differences that equals ignores.
TEST(q4_context_file, writing_then_reading_gives_an_equal_context_both_ways) {
    for (int type = 0; type < 6; ++type) {
        SCOPED_TRACE(type);
        const auto original = configured(type);
        const json written = original.to_json();
        const kvr_q4_measurement_context read(type, json::parse(written.dump()));
        EXPECT_TRUE(read.equals(original));
        EXPECT_TRUE(original.equals(read));
        EXPECT_EQ(read.to_json(), written);
    }
    // The two-channel unit has a single profile.
    kvr_q4_measurement_context two(6);
    // Model type 6 is round-tripped separately, with channel fields changed from their defaults.
    two.configuration().profiles.at(0).ch1_type = ChannelType::subwoofer;
    two.configuration().profiles.at(0).ch2 = true;
    const kvr_q4_measurement_context read(6, two.to_json());
    EXPECT_TRUE(read.equals(two));
    EXPECT_TRUE(two.equals(read));
}

TEST(q4_context_file, a_file_without_an_entry_for_a_profile_the_model_offers_is_refused) {
    // The configuration step, the plan and the upload look every offered
    // profile up; a context read without one would throw there instead.
    const kvr_q4_measurement_context full(1);
    // Removing the first, second or last entry each leaves an offered profile without an entry.
    for (const std::size_t missing : {0u, 1u, 3u}) {
        json j = full.to_json();
        j["values"]["profiles"].erase(missing);
        EXPECT_THROW(kvr_q4_measurement_context(1, j), std::out_of_range) << missing;
    }
    json profile_1_only = full.to_json();
    // A list that is enough for model type 6 is refused for type 1, because Profiles 2 to 4 are
    // missing.
    profile_1_only["values"]["profiles"] = every_profile(6);
    EXPECT_THROW(kvr_q4_measurement_context(1, profile_1_only), std::out_of_range);
    EXPECT_NO_THROW(kvr_q4_measurement_context(6, file_of(6, every_profile(6))));
}

// equals checks only the profiles of the context it is called on, so it is not symmetric.
TEST(q4_context_file, a_context_with_fewer_profiles_equals_one_with_more_but_not_the_reverse) {
    const kvr_q4_measurement_context full(1);
    kvr_q4_measurement_context partial(1);
    partial.configuration().profiles.erase(partial.configuration().profiles.begin() + 1);
    EXPECT_TRUE(partial.equals(full)) << "an extra profile only on the other side is not examined";
    EXPECT_FALSE(full.equals(partial));
}

// A file is read only by a context of the same model type, and the message is checked exactly.
TEST(q4_context_file, another_model_type_is_refused) {
    const json j = kvr_q4_measurement_context(2).to_json();
    try {
        kvr_q4_measurement_context(1, j);
        FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid kvr q4 model type");
    }
    json negative = j;
    negative["type"] = -1;
    EXPECT_THROW(kvr_q4_measurement_context(2, negative), std::runtime_error);
    json text = j;
    // A type given as text fails as a JSON type error before any model type comparison.
    text["type"] = "2";
    EXPECT_THROW(kvr_q4_measurement_context(2, text), json::type_error);
}

// Versions below 1 throw invalid_argument, even when `values` is missing altogether.
TEST(q4_context_file, a_file_before_the_first_version_is_refused) {
    // It holds no configuration, so no entry a profile could be looked up in.
    json j = configured(1).to_json();
    j["version"] = 0;
    EXPECT_THROW(kvr_q4_measurement_context(1, j), std::invalid_argument);
    j.erase("values");
    j["version"] = -3;
    EXPECT_THROW(kvr_q4_measurement_context(1, j), std::invalid_argument);
}

// The file lists Profile 2, Profile 1, Profile 3, Profile 4, then Profile 2 again with num_pos 10;
// the entries keep the file's order and the second Profile 2 is ignored.
TEST(q4_context_file, the_first_entry_of_a_profile_wins) {
    json later = entry_value(false);
    later["num_pos"] = 10;
    json list = every_profile(2, entry_of("Profile 2"));
    list[1] = entry_of("Profile 1");
    list.push_back(entry_of("Profile 2", later));
    const kvr_q4_measurement_context read(2, file_of(2, list));
    EXPECT_EQ(profile_names(read), (strings{"Profile 2", "Profile 1", "Profile 3", "Profile 4"}));
    EXPECT_TRUE(read.entry_at(p2).enabled);
    // 7 comes from the first Profile 2 entry, not the 10 of the later one.
    EXPECT_EQ(read.number_of_positions(p2), 7u);
}

// Model type 6 keeps only Profile 1, so the Profile 3 entry is dropped without error.
TEST(q4_context_file, profiles_the_model_type_does_not_offer_are_dropped) {
    const kvr_q4_measurement_context read(6, file_of(6, json::array({entry_of("Profile 1"), entry_of("Profile 3")})));
    EXPECT_EQ(profile_names(read), (strings{"Profile 1"}));
    EXPECT_EQ(read.find_entry(p3), nullptr);
}

// "zone 2" does not match "Zone 2" and leaves the selection unset without an error, while a number
// instead of text throws a type error.
TEST(q4_context_file, an_option_text_must_match_exactly) {
    const kvr_q4_measurement_context lower(
        1, file_of(1, every_profile(1), {{"frontAmpSelection_c7", "zone 2"}, {"sound3DHeight1Selection", "Off"}}));
    EXPECT_EQ(lower.configuration().front_amp_c7, FrontAmpSelection_c7::unset);
    EXPECT_EQ(lower.configuration().height1, Sound3DHeight1Selection::off);
    const kvr_q4_measurement_context exact(1, file_of(1, every_profile(1), {{"frontAmpSelection_c7", "Zone 2"}}));
    EXPECT_EQ(exact.configuration().front_amp_c7, FrontAmpSelection_c7::zone_2);
    EXPECT_THROW(kvr_q4_measurement_context(1, file_of(1, every_profile(1), {{"frontAmpSelection_c7", 1}})),
                 json::type_error);
}

// A minimal file for model type 0 leaves units metric, every selection without an option, distance
// 0, no channel 2, both channel types not_applicable, fronts on, an empty name and two subwoofers.
TEST(q4_context_file, keys_an_older_file_lacks_keep_their_defaults) {
    const kvr_q4_measurement_context read(0, file_of(0, every_profile(0)));
    const auto& c = read.configuration();
    EXPECT_EQ(c.units, vyk::distance_units::metric);
    EXPECT_EQ(c.chirp_level_offset, -4.5);
    std::apply([](const auto&... selection) { EXPECT_TRUE((!has_option(selection) && ...)); }, c.selections());
    EXPECT_FALSE(selection_value_text(c.height_1h).has_value()) << "a missing selection is never sent as a number";
    const auto& e = read.entry_at(p1);
    EXPECT_EQ(e.front_left_distance, 0.0);
    EXPECT_FALSE(e.ch2);
    EXPECT_EQ(e.ch1_type, ChannelType::not_applicable);
    EXPECT_EQ(e.ch2_type, ChannelType::not_applicable);
    EXPECT_TRUE(e.fronts);
    EXPECT_EQ(read.profile_name(p1), "");
    EXPECT_EQ(e.subwoofers_count, SubwoofersCount::two);
    // A null profiles value gives no entries at all, so the lookup of Profile 1 throws
    // out_of_range.
    EXPECT_THROW(kvr_q4_measurement_context(0, file_of(0, nullptr)), std::out_of_range) << "no entries at all";
}

// Removing any one of these keys throws json::out_of_range; every other key has a default.
TEST(q4_context_file, a_missing_required_key_fails_the_file) {
    const json good = file_of(1, every_profile(1));
    ASSERT_NO_THROW(kvr_q4_measurement_context(1, good));
    const std::vector<json::json_pointer> required{
        json::json_pointer("/type"),
        json::json_pointer("/version"),
        json::json_pointer("/values"),
        json::json_pointer("/values/chirp_level_offset"),
        json::json_pointer("/values/profiles"),
        json::json_pointer("/values/profiles/0/key"),
        json::json_pointer("/values/profiles/0/value"),
        json::json_pointer("/values/profiles/0/value/enabled"),
        json::json_pointer("/values/profiles/0/value/num_pos"),
        json::json_pointer("/values/profiles/0/value/wides"),
        json::json_pointer("/values/profiles/0/value/centers"),
        json::json_pointer("/values/profiles/0/value/surrounds"),
        json::json_pointer("/values/profiles/0/value/backs"),
        json::json_pointer("/values/profiles/0/value/heights_1"),
        json::json_pointer("/values/profiles/0/value/heights_2"),
        json::json_pointer("/values/profiles/0/value/heights_3"),
        json::json_pointer("/values/profiles/0/value/subwoofers_count"),
    };
    for (const auto& pointer : required) {
        json damaged = good;
        // Erases the last token from its parent object, so only that one key is missing.
        damaged.at(pointer.parent_pointer()).erase(pointer.back());
        EXPECT_THROW(kvr_q4_measurement_context(1, damaged), json::out_of_range) << pointer.to_string();
    }
}

// Each case puts a value of the wrong JSON type or out of range at one place in a valid file, and
// reading it must throw.
TEST(q4_context_file, a_value_of_the_wrong_kind_or_range_fails_the_file) {
    const struct {
        const char* pointer;
        json value;
    } cases[] = {
        {"/values/profiles/0/value/enabled", 1},
        {"/values/profiles/0/value/wides", "true"},
        {"/values/profiles/0/value/num_pos", "5"},
        {"/values/profiles/0/value/num_pos", -1},
        {"/values/profiles/0/value/num_pos", 2.5},
        {"/values/profiles/0/value/num_pos", 0},
        {"/values/profiles/0/value/num_pos", 21},
        {"/values/profiles/0/value/name", std::string(257, 'n')},
        {"/values/profiles/0/value/subwoofers_count", 6},
        {"/values/profiles/0/value/subwoofers_count", true},
        {"/values/profiles/0/value/ch1_type", 5},
        {"/values/profiles/0/value/ch2_type", -1},
        {"/values/profiles/0/value/ch2", 0},
        {"/values/profiles/0/value/name", 7},
        {"/values/profiles/0/value/front_left_distance", "12"},
        {"/values/profiles/0/key", 1},
        {"/values/profiles", "Profile 1"},
        {"/values/profiles/0", "Profile 1"},
        {"/values/chirp_level_offset", nullptr},
        {"/values/units", 2},
        {"/values/units", "metric"},
        {"/version", "1"},
        {"/version", 1.5},
    };
    for (const auto& c : cases) {
        json damaged = file_of(1, every_profile(1));
        // Checks the file is valid before damaging it, so any throw comes from the one changed
        // value.
        ASSERT_NO_THROW(kvr_q4_measurement_context(1, damaged));
        damaged[json::json_pointer(c.pointer)] = c.value;
        EXPECT_ANY_THROW(kvr_q4_measurement_context(1, damaged)) << c.pointer << " = " << c.value.dump();
    }
    json unknown = every_profile(1);
    // Profile 5 is not known at all, which fails the lookup instead of being dropped like an
    // unoffered profile.
    unknown.push_back(entry_of("Profile 5"));
    EXPECT_THROW(kvr_q4_measurement_context(1, file_of(1, unknown)),
                 vyk::target_profile_serializer::lookup_error);
}

// When profiles is an object, its member values are read as the entries and its keys are ignored;
// nlohmann::json iterates keys sorted, so "a" (Profile 1) comes first and the order becomes
// Profile 1 to 4.
TEST(q4_context_file, profiles_given_as_an_object_read_its_member_values) {
    const kvr_q4_measurement_context read(
        1, file_of(1, json{{"b", entry_of("Profile 2")},
                           {"a", entry_of("Profile 1", entry_value(false))},
                           {"c", entry_of("Profile 3")},
                           {"d", entry_of("Profile 4")}}));
    EXPECT_EQ(profile_names(read), (strings{"Profile 1", "Profile 2", "Profile 3", "Profile 4"}));
    EXPECT_FALSE(read.entry_at(p1).enabled);
}
