/*
 * Checks the catalog of the receiver family and its measurement files. One table test compares
 * each model type's sampling rates, profiles, speakers, speaker groups, level mode and reference
 * speakers against fixed lists. A filter test recomputes the DC gain of the height filter's
 * sections and compares it with reference rows. The JSON tests build files through entry_json and
 * file_of, read them through a profile, and cast the result with q2 to inspect the stored values.
 * They cover the type check, version 1 defaults, profile merging, refused numbers, and a
 * write-then-read round trip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/kvr_q2/kvr_q2.h"
#include "profiles/kvr_q2/kvr_q2_measurement_context.h"
#include "profiles/kvr_q2/kvr_q2_test_support.h"
#include "profiles/shared/receiver_tables.h"
#include "reference/height_filter_reference.h"

namespace {

using kvr_q2_test::profile_of_type;

namespace s = vyk::speakers;
namespace c = vyk::speaker_combinations;
namespace p = vyk::speaker_profiles;
namespace f = vyk::sampling_frequencies;
using vyk::kvr_q2::kvr_measurement_context;

// Collects the name of each object in order, so the comparisons below check both membership and
// ordering.
template <class T>
std::vector<std::string> names_of(const std::vector<const T*>& objects) {
    std::vector<std::string> names;
    for (const T* o : objects) names.emplace_back(o->name());
    return names;
}

using strings = std::vector<std::string>;

// The order matters: names_of keeps the block's order, and the vectors are compared element by
// element.
const strings all_rates{"48 kHz", "44.1 kHz", "32 kHz", "96 kHz", "88.2 kHz", "64 kHz", "192 kHz", "176.4 kHz",
                        "128 kHz"};
const strings compact_rates{"48 kHz", "44.1 kHz"};
const strings four_profiles{"Profile 1", "Profile 2", "Profile 3", "Profile 4"};
const strings two_profiles{"Profile 1", "Profile 2"};
const strings one_profile{"Profile 1"};
const strings no_back_speakers{"Front Left", "Center", "Front Right", "Surround Left", "Surround Right", "Subwoofer"};
const strings back_speakers{"Front Left",    "Center",     "Front Right", "Surround Left",
                            "Surround Right", "Back Left", "Back Right",  "Subwoofer"};
const strings all_speakers{"Front Left",    "Center",         "Front Right",   "Surround Left",
                           "Surround Right", "Back Left",      "Back Right",    "Subwoofer",
                           "Height 1 Left",  "Height 1 Right", "Height 2 Left", "Height 2 Right"};
const strings no_back_groups{"Fronts", "Centers", "Surrounds", "Subwoofers"};
const strings back_groups{"Fronts", "Centers", "Surrounds", "Backs", "Subwoofers"};
const strings all_groups{"Fronts", "Centers", "Surrounds", "Backs", "Subwoofers", "Heights 1", "Heights 2"};
const strings compact_reference{"Front Left", "Center", "Front Right"};

// The reference fields bind to the namespace-level lists above, which outlive every row.
struct type_row {
    int type;
    int brand;
    const strings& rates;
    const strings& profiles;
    const strings& speakers;
    const strings& groups;
    int level_mode;
    strings reference;
};

}  // namespace

TEST(kvr_q2_catalog, each_model_type_has_its_rates_profiles_speakers_and_reference_rule) {
    // Rows follow the order of kvr_q2_profiles() (types 8, 9, 10, then 0 to 7), because row i is
    // checked against profile i.
    const type_row rows[] = {
        {8, 3, all_rates, two_profiles, no_back_speakers, no_back_groups, 1, {}},
        {9, 3, all_rates, two_profiles, back_speakers, back_groups, 1, {}},
        {10, 3, all_rates, two_profiles, back_speakers, back_groups, 1, {}},
        {0, 3, all_rates, four_profiles, no_back_speakers, no_back_groups, 1, {}},
        {1, 3, all_rates, four_profiles, all_speakers, all_groups, 1, {}},
        {2, 3, all_rates, four_profiles, all_speakers, all_groups, 1, {}},
        {3, 3, all_rates, four_profiles, all_speakers, all_groups, 1, {}},
        {4, 2, compact_rates, one_profile, no_back_speakers, no_back_groups, 0, compact_reference},
        {5, 2, compact_rates, one_profile, no_back_speakers, no_back_groups, 0, compact_reference},
        {6, 1, compact_rates, one_profile, no_back_speakers, no_back_groups, 0, compact_reference},
        {7, 1, compact_rates, one_profile, no_back_speakers, no_back_groups, 0, compact_reference},
    };
    ASSERT_EQ(vyk::kvr_q2_profiles().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& row = rows[i];
        // A reference dynamic_cast throws std::bad_cast if a profile of another class were in the
        // list.
        const auto& profile = dynamic_cast<const vyk::kvr_q2_base&>(*vyk::kvr_q2_profiles()[i]);
        SCOPED_TRACE(profile.model_name());
        EXPECT_EQ(profile.model_type(), row.type);
        EXPECT_EQ(profile.brand(), row.brand);
        EXPECT_EQ(profile.model_code(), profile.model_name());
        const auto& block = profile.dsp_parameters();
        EXPECT_EQ(names_of(block.sampling_frequencies), row.rates);
        EXPECT_EQ(names_of(block.speaker_profiles), row.profiles);
        EXPECT_EQ(names_of(block.speakers), row.speakers);
        EXPECT_EQ(names_of(block.speaker_combinations), row.groups);
        EXPECT_EQ(block.level_mode, row.level_mode);
        EXPECT_EQ(names_of(block.reference_speakers), row.reference);
        // These sweep and filter values are the same for every model type, unlike the fields
        // above.
        EXPECT_EQ(block.filter_count, 8);
        EXPECT_EQ(block.sweep_length, 65536u);
        EXPECT_EQ(block.sweep_rate, 48000u);
        EXPECT_DOUBLE_EQ(block.sweep_start_hz, 12.451171875);
        EXPECT_DOUBLE_EQ(block.sweep_end_hz, 23121.826171875);
        EXPECT_TRUE(block.supports_correction);
        EXPECT_FALSE(block.reserved_flag);
        EXPECT_FALSE(block.supports_phase_filter);
        // No type in this family has firmware, pairing, auto-level or sweep-command support, so
        // each accessor yields null.
        EXPECT_EQ(profile.get_firmware_manager(), nullptr);
        EXPECT_EQ(profile.get_pairing_manager(), nullptr);
        EXPECT_EQ(profile.make_auto_level_manager(nullptr), nullptr);
        EXPECT_EQ(profile.calibration_sweep_commands(), nullptr);
    }
}

TEST(kvr_q2_catalog, the_demo_receivers_model_is_the_larger_second_series_receiver) {
    EXPECT_EQ(profile_of_type(2).model_code(), "KVR-C11B");
}

TEST(kvr_q2_height_filter, the_last_numerator_brings_the_cascade_to_unit_gain_at_dc) {
    // Each five numbers form a section: three numerator coefficients, then two denominator
    // coefficients after an implied leading 1. The DC gain is (b0 + b1 + b2) / (1 + a1 + a2),
    // multiplied over all complete sections. Any trailing incomplete group is skipped.
    const auto dc_gain = [](const std::vector<double>& sections) {
        double g = 1.0;
        for (std::size_t i = 0; i + 5 <= sections.size(); i += 5) {
            g *= (sections[i] + sections[i + 1] + sections[i + 2]) / (1.0 + sections[i + 3] + sections[i + 4]);
        }
        return g;
    };
    const auto& profile = profile_of_type(2);
    for (const auto& row : kvr_q2_reference::height_filter_rows) {
        SCOPED_TRACE(row.rate);
        const auto* rate = profile.lookup_sampling_frequency(row.rate);
        const auto sections = vyk::kvr_q2::kvr_dolby_height_filter(rate, true);
        ASSERT_EQ(sections.size(), 10u);
        EXPECT_NEAR(dc_gain(sections), row.dc_after, 1e-12);
        // Only the last numerator changes, by the inverse of the stored gain.
        const auto& stored = vyk::table_lookup(vyk::elevation_section_table(), rate);
        EXPECT_NEAR(dc_gain(stored), row.dc_before, 1e-12);
        for (std::size_t i = 0; i < 10; ++i) {
            // Indexes 5 to 7 are the second section's numerator. Dividing them by the stored gain
            // (about 0.393565 for the first row) multiplies the cascade's DC gain by about 2.541,
            // which brings it to dc_after.
            const double expected = i >= 5 && i < 8 ? stored[i] / row.dc_before : stored[i];
            EXPECT_NEAR(sections[i], expected, 1e-12) << i;
        }
    }
    EXPECT_NEAR(kvr_q2_reference::height_filter_rows[0].dc_before, 0.393565, 5e-7);
    // A disabled filter and a rate missing from the table both give an empty list, not an error.
    EXPECT_TRUE(vyk::kvr_q2::kvr_dolby_height_filter(f::khz_48(), false).empty());
    EXPECT_TRUE(vyk::kvr_q2::kvr_dolby_height_filter(f::khz_46_875(), true).empty());
}

namespace {

// One profile entry with fixed fronts-less layout fields. The name key is written only when a name
// is given, so tests can check the default names.
nlohmann::json entry_json(bool enabled, bool surrounds, bool backs, const char* name = nullptr) {
    nlohmann::json e{{"enabled", enabled},     {"num_pos", 6},          {"centers", true},
                     {"surrounds", surrounds}, {"backs", backs},        {"heights_1", false},
                     {"heights_2", false},     {"subwoofers", true}};
    if (name != nullptr) e["name"] = name;
    return e;
}

// A complete file whose values other than the profiles are always the same. The version defaults
// to 2; the version 1 test passes 1 explicitly.
nlohmann::json file_of(int type, nlohmann::json profiles, int version = 2) {
    return nlohmann::json{{"version", version},
                          {"type", type},
                          {"values",
                           {{"mcu_version", "1.5.0"},
                            {"chirp_level_offset", -2.5},
                            {"backAmpSelection", 1},
                            {"height2AmpSelection", 1},
                            {"height1Selection", 0},
                            {"height2Selection", 3},
                            {"profiles", std::move(profiles)}}}};
}

// Throws std::bad_cast if the context was made by another profile family.
const kvr_measurement_context& q2(const vyk::measurement_context& context) {
    return dynamic_cast<const kvr_measurement_context&>(context);
}

}  // namespace

TEST(kvr_q2_json, a_file_of_another_model_type_is_refused) {
    const auto file = vyk::kvr_q2::write_context_values(kvr_measurement_context(1).values());
    try {
        (void)profile_of_type(2).read_measurement_context(nlohmann::json{{"version", 2}, {"type", 1}, {"values", file}});
        FAIL() << "read a type 1 file as type 2";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid kvr q2 model type");
    }
}

TEST(kvr_q2_json, version_1_gives_the_defaults_whatever_the_values_hold) {
    const auto& profile = profile_of_type(2);
    const auto context = profile.read_measurement_context(
        file_of(2, nlohmann::json::array({{{"key", "Profile 1"}, {"value", entry_json(false, true, true)}}}), 1));
    // Equality is checked in both directions, so a one-sided equals would still fail the test.
    EXPECT_TRUE(context->equals(kvr_measurement_context(2)));
    EXPECT_TRUE(kvr_measurement_context(2).equals(*context));
}

TEST(kvr_q2_json, a_first_series_model_reads_four_entries_and_keeps_its_own_two) {
    nlohmann::json profiles = nlohmann::json::array();
    for (const char* name : {"Profile 3", "Profile 2", "Profile 1", "Profile 4"}) {
        profiles.push_back({{"key", name}, {"value", entry_json(true, false, true)}});
    }
    const auto context = profile_of_type(9).read_measurement_context(file_of(9, profiles));
    const auto& values = q2(*context).values();
    ASSERT_EQ(values.profiles.size(), 2u);
    // Of the four entries, the two-profile type keeps only Profile 2 and Profile 1, in the order
    // they appear in the file.
    EXPECT_EQ(values.profiles[0].first, p::profile_2());
    EXPECT_EQ(values.profiles[1].first, p::profile_1());
    // The names the file left out are the profiles' default names, and the
    // normalisation has dropped backs without surrounds.
    EXPECT_EQ(values.profiles[0].second.name, "Measurement B");
    EXPECT_EQ(values.profiles[1].second.name, "Measurement A");
    EXPECT_FALSE(values.profiles[1].second.backs);
    // The file holds 1 for both selections, yet this type ends with 3 and 2.
    EXPECT_EQ(values.back_amp_selection, 3);
    EXPECT_EQ(values.height2_amp_selection, 2);
}

TEST(kvr_q2_json, a_given_name_is_kept_and_a_repeated_profile_keeps_its_first_entry) {
    const auto context = profile_of_type(8).read_measurement_context(
        file_of(8, nlohmann::json::array({{{"key", "Profile 1"}, {"value", entry_json(true, true, false, "Den")}},
                                          {{"key", "Profile 2"}, {"value", entry_json(false, true, false)}},
                                          {{"key", "Profile 1"}, {"value", entry_json(false, false, false, "X")}}})));
    const auto& values = q2(*context).values();
    ASSERT_EQ(values.profiles.size(), 2u);
    // The first Profile 1 entry wins: its name "Den" and enabled flag survive the later "X" entry.
    EXPECT_EQ(values.profiles[0].second.name, "Den");
    EXPECT_TRUE(values.profiles[0].second.enabled);
    EXPECT_EQ(values.profiles[1].second.name, "Measurement B");
}

TEST(kvr_q2_json, a_failed_read_throws_and_leaves_no_context) {
    const auto& profile = profile_of_type(9);
    // Profile 2 missing: the merge needs an entry for every offered profile.
    EXPECT_THROW((void)profile.read_measurement_context(file_of(
                     9, nlohmann::json::array({{{"key", "Profile 1"}, {"value", entry_json(true, true, true)}}}))),
                 std::out_of_range);
    auto bad_version = file_of(9, nullptr);
    // A two-part version string is refused with std::invalid_argument.
    bad_version["values"]["mcu_version"] = "1.5";
    EXPECT_THROW((void)profile.read_measurement_context(bad_version), std::invalid_argument);
    auto no_flag = file_of(9, nlohmann::json::array({{{"key", "Profile 1"}, {"value", {{"enabled", true}}}}}));
    EXPECT_THROW((void)profile.read_measurement_context(no_flag), nlohmann::json::exception);
    // A bare array where an object of values is expected throws nlohmann's type_error.
    EXPECT_THROW((void)vyk::kvr_q2::read_context_values(nlohmann::json::array()), nlohmann::json::type_error);
}

TEST(kvr_q2_json, a_number_no_field_holds_exactly_refuses_the_file) {
    const auto& profile = profile_of_type(2);
    nlohmann::json profiles = nlohmann::json::array();
    for (const char* name : {"Profile 1", "Profile 2", "Profile 3", "Profile 4"}) {
        profiles.push_back({{"key", name}, {"value", entry_json(true, true, true)}});
    }
    const nlohmann::json good = file_of(2, profiles);
    ASSERT_NO_THROW((void)profile.read_measurement_context(good));
    // Each of these used to be cast into the field: wrapped, cut, or read from
    // a boolean; -4294967294 and 4294967298 even wrap to this profile's type.
    const double huge = 1e300;
    const double infinite = std::numeric_limits<double>::infinity();
    const struct {
        const char* where;
        nlohmann::json value;
    } cases[] = {
        {"/type", true},
        {"/type", 2.9},
        {"/type", -4294967294LL},
        {"/type", 4294967298LL},
        {"/version", true},
        {"/version", huge},
        {"/version", 2.5},
        {"/values/profiles/0/value/num_pos", -1},
        {"/values/profiles/1/value/num_pos", huge},
        {"/values/profiles/2/value/num_pos", 6.5},
        {"/values/chirp_level_offset", true},
        {"/values/chirp_level_offset", infinite},
        {"/values/backAmpSelection", true},
        {"/values/height2AmpSelection", -4294967294LL},
        {"/values/height1Selection", 2.5},
        {"/values/height2Selection", huge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.where) + " = " + c.value.dump());
        nlohmann::json file = good;
        // Each case overwrites exactly one field of a copy of the good file, so each refusal is
        // attributable to that single value.
        file[nlohmann::json::json_pointer(c.where)] = c.value;
        // Any std::exception passes; the test only requires that the read is refused.
        EXPECT_THROW((void)profile.read_measurement_context(file), std::exception);
    }
}

TEST(kvr_q2_json, writing_and_reading_gives_an_equal_context) {
    const auto& profile = profile_of_type(2);
    kvr_measurement_context context(2);
    context.values().mcu_version = {1, 6, 0};
    context.values().chirp_level_offset = -1.5;
    context.values().back_amp_selection = 0;
    context.values().height2_amp_selection = 1;
    context.values().height1_selection = 3;
    context.values().height2_selection = 4;
    // Profile index 2 is changed away from its defaults, so the round trip covers a non-default
    // entry as well as the top-level values.
    context.values().profiles[2].second.enabled = true;
    context.values().profiles[2].second.surrounds = true;
    context.values().profiles[2].second.backs = true;
    context.values().profiles[2].second.name = "Kitchen";
    nlohmann::json j;
    profile.write_measurement_context(j, context);
    EXPECT_EQ(j.at("version"), 2);
    EXPECT_EQ(j.at("type"), 2);
    EXPECT_EQ(j.at("values").at("mcu_version"), "1.6.0");
    // The written entry has no fronts field, as entry_json's layout shows.
    EXPECT_FALSE(j.at("values").at("profiles").at(0).at("value").contains("fronts"));
    const auto back = profile.read_measurement_context(j);
    EXPECT_TRUE(back->equals(context));
    // The minor part is read back as an unsigned 6 from the "1.6.0" string.
    EXPECT_EQ(q2(*back).values().mcu_version.minor, 6u);
}
