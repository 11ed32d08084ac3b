/*
 * Checks the Q4 lookup tables that turn speakers, speaker combinations and speaker profiles into
 * device codes. It compares each table row by row, in order, with its documented rows, and checks
 * the text form of the codes. It also checks that keys outside a table are refused. Finally, it
 * checks the elevation filter sections against reference values, before and after they are
 * normalised to unit gain at zero hertz.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/q4/q4_tables.h"
#include "profiles/q4/reference/elevation_sections_reference.h"

using namespace vyk::q4_priv;

namespace {

// A table as (name of the key, value) rows, the form in which the device's
// documentation lists it; the null key reads as "(null)".
template <class Key, class Value>
std::vector<std::pair<std::string, Value>> named_rows(const vyk::lookup_table<Key, Value>& table) {
    // The rows keep the table's iteration order, so a reordered table fails the comparison even
    // when its contents match.
    std::vector<std::pair<std::string, Value>> rows;
    for (const auto& [key, value] : table) {
        rows.emplace_back(key ? std::string(key->name()) : "(null)", value);
    }
    return rows;
}

template <class Value>
using rows_of = std::vector<std::pair<std::string, Value>>;

// Passes only if `lookup` throws `std::invalid_argument` with exactly this message; if it returns,
// `FAIL()` records a failure.
void expect_invalid_key(const std::function<void()>& lookup) {
    try {
        lookup();
        FAIL() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid T specified");
    }
}

// DC gain of a cascade of (b0, b1, b2, a1, a2) sections.
double dc_gain(const std::vector<double>& sections) {
    double gain = 1.0;
    // Evaluates each five-value section at z = 1, where its gain is (b0 + b1 + b2) / (1 + a1 +
    // a2), and multiplies the results. A trailing group of fewer than five values is ignored. For
    // example, the section (1, 0, 0, 0, 0) has gain 1.
    for (std::size_t i = 0; i + 5 <= sections.size(); i += 5) {
        gain *= (sections[i] + sections[i + 1] + sections[i + 2]) / (1.0 + sections[i + 3] + sections[i + 4]);
    }
    return gain;
}

}  // namespace

// The speaker and sub variants of a channel share one code. The subwoofer codes step by 16: 16,
// 32, 48 and 64.
TEST(q4_tables, group_codes_are_the_documented_rows_in_order) {
    EXPECT_EQ(named_rows(q4_combination_ids()),
              (rows_of<int>{{"Subwoofers", 0},         {"Channel 1 (Speaker)", 1}, {"Channel 1 (Sub)", 1},
                            {"Channel 2 (Speaker)", 2}, {"Channel 2 (Sub)", 2},     {"Fronts", 5},
                            {"Wides", 6},               {"Centers", 7},             {"Surrounds", 8},
                            {"Backs", 9},               {"Heights 1", 10},          {"Heights 2", 11},
                            {"Heights 3", 12},          {"Subwoofer 1", 16},        {"Subwoofer 2", 32},
                            {"Subwoofer 3", 48},        {"Subwoofer 4", 64}}));
}

// Codes are single characters. Channel 1 and Channel 2 reuse '1' and '2', the same codes as
// Subwoofer 1 and Subwoofer 2.
TEST(q4_tables, channel_codes_are_the_documented_rows_in_order) {
    EXPECT_EQ(named_rows(q4_channel_codes()),
              (rows_of<char>{{"Subwoofer 1", '1'},     {"Subwoofer 2", '2'},         {"Subwoofer 3", '3'},
                             {"Subwoofer 4", '4'},     {"Front Left", '5'},          {"Front Right", '6'},
                             {"Channel 1 (Speaker)", '1'}, {"Channel 1 (Sub)", '1'}, {"Channel 2 (Speaker)", '2'},
                             {"Channel 2 (Sub)", '2'}, {"Left Wide", '7'},           {"Right Wide", '8'},
                             {"Center", '9'},          {"Surround Left", 'A'},       {"Surround Right", 'B'},
                             {"Back Left", 'C'},       {"Back Right", 'D'},          {"Height 1 Left", 'E'},
                             {"Height 1 Right", 'F'},  {"Height 2 Left", 'G'},       {"Height 2 Right", 'H'},
                             {"Height 3 Left", 'I'},   {"Height 3 Right", 'J'}}));
}

// Each speaker has one bit and the null key and None both map to 0. Channels 1 and 2 share the
// bits of Front Left and Front Right.
TEST(q4_tables, chirp_bits_are_the_documented_rows_in_order) {
    EXPECT_EQ(named_rows(q4_chirp_bits()),
              (rows_of<std::uint32_t>{{"(null)", 0},
                                      {"None", 0},
                                      {"Subwoofer 1", 1},
                                      {"Subwoofer 2", 2},
                                      {"Subwoofer 3", 4},
                                      {"Subwoofer 4", 8},
                                      {"Front Left", 16},
                                      {"Channel 1 (Speaker)", 16},
                                      {"Channel 1 (Sub)", 16},
                                      {"Front Right", 32},
                                      {"Channel 2 (Speaker)", 32},
                                      {"Channel 2 (Sub)", 32},
                                      {"Left Wide", 64},
                                      {"Right Wide", 128},
                                      {"Center", 256},
                                      {"Surround Left", 512},
                                      {"Surround Right", 1024},
                                      {"Back Left", 2048},
                                      {"Back Right", 4096},
                                      {"Height 1 Left", 8192},
                                      {"Height 1 Right", 16384},
                                      {"Height 2 Left", 32768},
                                      {"Height 2 Right", 65536},
                                      {"Height 3 Left", 131072},
                                      {"Height 3 Right", 262144}}));
}

TEST(q4_tables, profile_numbers_are_one_to_four) {
    EXPECT_EQ(named_rows(q4_profile_numbers()),
              (rows_of<int>{{"Profile 1", 1}, {"Profile 2", 2}, {"Profile 3", 3}, {"Profile 4", 4}}));
}

// Group codes print in hexadecimal: Subwoofer 1 is 16, which prints as "10", and Heights 1 is 10,
// which prints as "A". Chirp bits print as eight zero-padded hex digits: Front Left's 16 becomes
// "00000010", and null prints as all zeros.
TEST(q4_tables, codes_print_as_the_device_reads_them) {
    namespace c = vyk::speaker_combinations;
    namespace s = vyk::speakers;
    EXPECT_EQ(q4_group_code_text(c::subwoofer_1()), "10");
    EXPECT_EQ(q4_group_code_text(c::heights_1()), "A");
    EXPECT_EQ(q4_chirp_bits_text(nullptr), "00000000");
    EXPECT_EQ(q4_chirp_bits_text(s::none()), "00000000");
    EXPECT_EQ(q4_chirp_bits_text(s::front_left()), "00000010");
    EXPECT_EQ(q4_channel_code(s::surround_left()), 'A');
    EXPECT_EQ(q4_profile_number(vyk::speaker_profiles::profile_3()), 3);
}

// None has chirp bits but no channel code, so only the channel lookup refuses it. A combination
// that is absent from the group table, and a null profile, are refused as well.
TEST(q4_tables, a_key_outside_a_table_is_refused) {
    namespace s = vyk::speakers;
    expect_invalid_key([] { q4_channel_code(s::left()); });  // a stereo amplifier's speaker
    expect_invalid_key([] { q4_channel_code(s::none()); });
    expect_invalid_key([] { q4_chirp_bits_of(s::subwoofer()); });
    expect_invalid_key([] { q4_group_code(vyk::speaker_combinations::keelsons_90t()); });
    expect_invalid_key([] { q4_profile_number(nullptr); });
}

// Each rate's row holds ten values, two sections of five, and must match the reference arrays in
// the same row order.
TEST(q4_tables, elevation_sections_hold_the_documented_values) {
    const auto& table = vyk::elevation_section_table();
    ASSERT_EQ(table.size(), std::size(q4_reference::elevation_rates));
    for (std::size_t r = 0; r < table.size(); ++r) {
        EXPECT_EQ(table[r].first->name(), q4_reference::elevation_rates[r]);
        for (std::size_t k = 0; k < 10; ++k) {
            EXPECT_EQ(table[r].second[k], q4_reference::elevation_table[r * 10 + k]) << table[r].first->name();
        }
    }
}

// For each rate, the raw sections must have the reference DC gain. The normalised set must hold
// ten values that match the reference and must have a gain of 1.
TEST(q4_tables, elevation_sections_pass_zero_hertz_at_unit_gain) {
    for (std::size_t r = 0; r < vyk::elevation_section_table().size(); ++r) {
        const auto* rate = vyk::elevation_section_table()[r].first;
        const auto& raw = vyk::elevation_section_table()[r].second;
        EXPECT_NEAR(dc_gain(raw), q4_reference::elevation_dc_gain[r], 1e-14) << rate->name();

        const auto sections = q4_elevation_sections_for(rate, true);
        ASSERT_EQ(sections.size(), 10u) << rate->name();
        for (std::size_t k = 0; k < 10; ++k) {
            EXPECT_NEAR(sections[k], q4_reference::elevation_normalised[r * 10 + k], 1e-14)
                << rate->name() << " value " << k;
        }
        // Only the numerator of the last section changes.
        for (const std::size_t k : {0u, 1u, 2u, 3u, 4u, 8u, 9u}) {
            EXPECT_EQ(sections[k], raw[k]) << rate->name() << " value " << k;
        }
        EXPECT_NEAR(dc_gain(sections), 1.0, 1e-14) << rate->name();
    }
    // Pins the first reference gain, so that an edit to the reference file cannot silently change
    // what is compared.
    EXPECT_NEAR(q4_reference::elevation_dc_gain[0], 0.393565, 5e-7);
    // A rate with no row gives no sections, and with the flag false even 48 kHz gives none.
    EXPECT_TRUE(q4_elevation_sections_for(vyk::sampling_frequencies::khz_46_875(), true).empty());
    EXPECT_TRUE(q4_elevation_sections_for(vyk::sampling_frequencies::khz_48(), false).empty());
}
