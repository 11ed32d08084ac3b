/*
 * Tests unit_format_table, whose parallel column vectors (keys, min, max, step, factor, patterns,
 * divisors) each give one row per display unit of a distance. format finds a row by key, rounds
 * the value, splits it into whole and remainder parts by the divisor, and fills the row's pattern.
 * to_delay and to_milliseconds divide the value by the row's factor. receiver_units builds a table
 * with append, while add_unit and add_stereo_distance_units are checked column by column. Also
 * covers join_strings, join_numbers, and readonly_binding, which re-reads a source function on
 * update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/join_text.h"
#include "runtime/readonly_binding.h"
#include "runtime/unit_format_table.h"

namespace {

vyk::unit_format_table receiver_units() {
    vyk::unit_format_table t;
    // Arguments follow the same column order add_unit fills: key, min, max, step, factor, pattern,
    // divisor. For example, key 1 with divisor 100 splits 185 into 1 and 85.
    t.append(2, 0, 180, 1, 6.75195, "{}", 1);
    t.append(3, 0, 180, 1, 34.3 / 5, "{}", 1);
    t.append(0, 0, 360, 2, 13.5, "{}' {}\"", 12);
    t.append(1, 0, 900, 5, 34.3, "{}.{:02} m", 100);
    return t;
}

TEST(unit_format_table, formats_values_with_their_unit) {
    const auto table = receiver_units();
    struct row {
        double value;
        int key;
        const char* text;
    };
    // 71.7 inches rounds to 72, which splits as 6 and 0 rather than 5 and 11.7. -30 with divisor
    // 100 gives -0.30 m. An unknown key or NaN gives empty text.
    for (const auto& r : {
             row{185, 1, "1.85 m"},
             row{123.6, 1, "1.24 m"},
             row{5, 1, "0.05 m"},
             row{199.6, 1, "2.00 m"},  // rounded before the split
             row{199.4, 1, "1.99 m"},
             row{0.5, 1, "0.01 m"},  // halves away from zero
             row{70, 0, "5' 10\""},
             row{71.7, 0, "6' 0\""},
             row{71.4, 0, "5' 11\""},
             row{47.5, 2, "48"},
             row{120, 3, "120"},
             row{-30, 1, "-0.30 m"},
             row{185, 7, ""},  // no such unit
             row{std::numeric_limits<double>::quiet_NaN(), 1, ""},
         }) {
        EXPECT_EQ(table.format(r.value, r.key), r.text) << r.value << " key " << r.key;
    }
}

TEST(unit_format_table, converts_a_distance_into_its_travel_time) {
    const auto table = receiver_units();
    // 343 / 34.3 = 10 and 27 / 13.5 = 2. An unknown key gives 0 instead of throwing.
    EXPECT_DOUBLE_EQ(table.to_delay(343, 1), 10.0);
    EXPECT_DOUBLE_EQ(table.to_delay(27, 0), 2.0);
    EXPECT_EQ(table.to_delay(343, 7), 0.0);  // no such unit
}

// Key 1 sits at index 3 of the copy, and the row at index 1 keeps its factor, so all four rows
// came across.
TEST(unit_format_table, copies_keep_every_row) {
    const auto table = receiver_units();
    vyk::unit_format_table copy = table;
    EXPECT_EQ(copy.row_of(1), 3);
    EXPECT_EQ(copy.factor[1], 34.3 / 5);
    EXPECT_EQ(copy.format(185, 1), "1.85 m");
}

TEST(join_text, joins_with_comma_and_blank) {
    EXPECT_EQ(vyk::join_strings({"A", "B"}), "A, B");
    EXPECT_EQ(vyk::join_strings({}), "");
    EXPECT_EQ(vyk::join_numbers({1, -2, 30}), "1, -2, 30");
    const std::vector<std::string> many(200, "abcd");
    // 200 four-letter items plus 199 two-character separators give 800 + 398 = 1198 characters.
    EXPECT_EQ(vyk::join_strings(many).size(), 200 * 4 + 199 * 2);  // longer than the inline buffer
}

TEST(readonly_binding, follows_its_source) {
    const auto table = receiver_units();
    double distance = 185;
    int unit = 1;
    // The lambda captures distance and unit by reference, so update sees later changes. It
    // captures the table by value.
    auto source = [&distance, &unit, table] { return table.format(distance, unit); };
    vyk::readonly_binding<std::string> temp(source(), source);
    // The observer is attached to the moved-to binding, which must still read through the original
    // source.
    vyk::readonly_binding<std::string> text(std::move(temp));
    int calls = 0;
    text.value.add_observer([&](const std::string&) { ++calls; });
    EXPECT_EQ(text.value.get(), "1.85 m");
    unit = 0;
    distance = 70;
    // update re-reads the source, stores and announces a different text, and returns true. The
    // second update finds the text equal and returns false, which is why calls stays at 1.
    EXPECT_TRUE(text.update());
    EXPECT_FALSE(text.update());
    EXPECT_EQ(text.value.get(), "5' 10\"");
    EXPECT_EQ(calls, 1);
}

}  // namespace

// add_unit is given min 25 but is expected to store 0.
TEST(unit_format_table, a_distance_row_always_starts_at_zero) {
    vyk::unit_format_table table;
    table.add_unit(3, 25.0, 180.0, 1.0, 6.86, "{}", 1.0);
    EXPECT_EQ(table.keys, std::vector<int>{3});
    EXPECT_EQ(table.min, std::vector<double>{0.0});
    EXPECT_EQ(table.max, std::vector<double>{180.0});
    EXPECT_EQ(table.step, std::vector<double>{1.0});
    EXPECT_EQ(table.factor, std::vector<double>{6.86});
    EXPECT_EQ(table.patterns, std::vector<std::string>{"{}"});
    EXPECT_EQ(table.divisors, std::vector<double>{1.0});
}

// The conversion of 300 cm to 118 in and back through the device grid is
// tested where that grid's rounding lives (quantize_to_device_step).
TEST(unit_format_table, the_stereo_rows_in_their_order_and_their_display) {
    vyk::unit_format_table table;
    vyk::add_stereo_distance_units(table);
    EXPECT_EQ(table.keys, (std::vector<int>{2, 3, 0, 1}));
    EXPECT_EQ(table.min, (std::vector<double>{0.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(table.max, (std::vector<double>{177.0, 180.0, 354.0, 900.0}));
    EXPECT_EQ(table.step, (std::vector<double>{1.0, 1.0, 2.0, 5.0}));
    EXPECT_EQ(table.factor, (std::vector<double>{6.75195, 6.86, 13.5, 34.3}));
    EXPECT_EQ(table.patterns, (std::vector<std::string>{"{}", "{}", "{}' {}\"", "{}.{:02} m"}));
    EXPECT_EQ(table.divisors, (std::vector<double>{1.0, 1.0, 12.0, 100.0}));
    EXPECT_DOUBLE_EQ(table.to_milliseconds(300.0, 1), 300.0 / 34.3);
    EXPECT_EQ(table.format(118.0, 0), "9' 10\"");
    EXPECT_EQ(table.format(300.0, 1), "3.00 m");
    EXPECT_EQ(table.format(60.0, 3), "60");
}

// An unknown key gives 0. A key present in keys whose other columns are shorter throws
// out_of_range, so every column needs an entry for every key.
TEST(unit_format_table, milliseconds_of_an_unknown_unit_are_zero_and_a_short_column_is_refused) {
    vyk::unit_format_table table;
    vyk::add_stereo_distance_units(table);
    EXPECT_EQ(table.to_milliseconds(300.0, 5), 0.0);
    table.keys.push_back(7);  // a key without the other columns
    EXPECT_THROW(table.to_milliseconds(1.0, 7), std::out_of_range);
    EXPECT_THROW(table.to_delay(1.0, 7), std::out_of_range);
}
