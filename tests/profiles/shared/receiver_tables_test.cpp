/*
 * Checks the generic lookup_table search and the elevation section table keyed by sampling rate. A
 * lookup compares keys by pointer and returns the first row whose key matches, so only the static
 * speaker objects are found. The elevation helpers return an empty list when elevation is not
 * wanted or the rate has no row, and they must not alter the shared table.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "profiles/shared/receiver_tables.h"

namespace {

namespace sf = vyk::sampling_frequencies;
namespace s = vyk::speakers;

}  // namespace

TEST(receiver_tables, a_lookup_takes_the_first_row_of_its_key_by_identity) {
    const vyk::lookup_table<vyk::speaker, int> table{{s::front_left(), 1}, {s::center(), 2}, {s::front_left(), 3}};
    // front_left appears twice; the first row, 1, wins over the later 3.
    EXPECT_EQ(vyk::table_lookup(table, s::front_left()), 1);
    EXPECT_EQ(vyk::table_lookup(table, s::center()), 2);
    // A speaker of the same name that is not the static object is another key.
    const vyk::basic_speaker copy("Front Left", s::front_left()->combination());
    try {
        vyk::table_lookup(table, &copy);
        FAIL() << "a key no row holds must throw";
    } catch (const std::invalid_argument& e) {
        // The exact message text is part of what this test pins down.
        EXPECT_STREQ(e.what(), "invalid T specified");
    }
}

TEST(receiver_tables, the_elevation_rows_stand_in_the_families_rate_order) {
    std::vector<std::string> names;
    // Every row holds ten sections, and the rows stand in the order 48, 44.1, 32, then the same
    // pattern for the 96 and 192 groups.
    for (const auto& [rate, row] : vyk::elevation_section_table()) {
        names.emplace_back(rate->name());
        EXPECT_EQ(row.size(), 10u) << rate->name();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"48 kHz", "44.1 kHz", "32 kHz", "96 kHz", "88.2 kHz", "64 kHz",
                                               "192 kHz", "176.4 kHz", "128 kHz"}));
}

TEST(receiver_tables, elevation_sections_are_empty_when_unwanted_or_for_a_rate_without_a_row) {
    EXPECT_TRUE(vyk::elevation_sections_for(sf::khz_48(), false).empty());
    // 46.875 kHz is a rate with no row, and a null rate is accepted and also yields an empty list.
    EXPECT_TRUE(vyk::elevation_sections_for(sf::khz_46_875(), true).empty());
    EXPECT_TRUE(vyk::elevation_sections_for(nullptr, true).empty());
}

TEST(receiver_tables, normalising_leaves_the_table_as_it_was) {
    const auto before = vyk::elevation_section_table();
    // Asking twice for 96 kHz must give the same result and leave the whole table equal to the
    // copy taken before, so normalising has to work on a copy.
    const auto first = vyk::elevation_sections_for(sf::khz_96(), true);
    EXPECT_EQ(vyk::elevation_sections_for(sf::khz_96(), true), first);
    EXPECT_EQ(vyk::elevation_section_table(), before);
}
