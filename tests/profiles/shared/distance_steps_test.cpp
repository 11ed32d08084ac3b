/*
 * Unit-table rows are keyed by small integers: display keys 0 and 1 and device keys 2 and 3, for
 * imperial and metric. to_milliseconds turns a distance in a row's units into travel time;
 * quantize_to_device_step maps a time back onto a row's step grid, clamped to the row's range;
 * convert_distance chains the two, and distance_descriptor exposes a row's range and step. The
 * last tests cover parsing the device's units reply and the two-valued binding that edits a units
 * variable through a pointer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "profiles/shared/distance_steps.h"

namespace {

using vyk::distance_units;

// The rows a stereo amplifier installs, as it installs them.
vyk::unit_format_table stereo_units() {
    // Row order matters: the short-column test relies on which row is stored last.
    vyk::unit_format_table t;
    vyk::add_stereo_distance_units(t);
    return t;
}

}  // namespace

TEST(distance_steps, display_and_device_keys_follow_the_units) {
    EXPECT_EQ(vyk::display_distance_key(distance_units::imperial), 0);
    EXPECT_EQ(vyk::display_distance_key(distance_units::metric), 1);
    EXPECT_EQ(vyk::device_distance_key(distance_units::imperial), 2);
    EXPECT_EQ(vyk::device_distance_key(distance_units::metric), 3);
}

// Every unit maps 0 ms to 0. 100 ms clamps to the maximum of each row, 354 for key 0 and 177 for
// key 2. Values too large for an integer, infinity, NaN and key 5 with no row give finite results
// instead of throwing.
TEST(distance_steps, a_delay_becomes_a_distance_on_the_step_grid_within_the_range) {
    const auto t = stereo_units();
    struct row {
        double ms;
        int key;
        double expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& r : {row{0.0, 0, 0.0}, row{0.0, 1, 0.0}, row{0.0, 2, 0.0}, row{0.0, 3, 0.0},
                          row{300.0 / 34.3, 3, 60.0}, row{300.0 / 34.3, 0, 118.0},
                          row{100.0, 0, 354.0}, row{100.0, 2, 177.0},  // above the range: its maximum
                          row{-3.0, 1, 0.0},                           // below it: its minimum
                          row{1e300, 1, 900.0}, row{inf, 1, 900.0},    // too large for an integer still clamps
                          row{std::nan(""), 1, 0.0}, row{2.0, 5, 0.0}}) {  // a key without a row
        EXPECT_EQ(vyk::quantize_to_device_step(t, r.ms, r.key), r.expected) << r.ms << " ms, key " << r.key;
    }
}

TEST(distance_steps, the_stereo_rows_take_300_cm_to_118_inches_and_back) {
    const auto t = stereo_units();
    // 300 cm is 300 / 34.3 = 8.746 ms: 60 metric device steps, 59 steps of 2 in.
    const double ms = t.to_milliseconds(300.0, 1);
    EXPECT_EQ(vyk::quantize_to_device_step(t, ms, 3), 60.0);
    EXPECT_EQ(vyk::quantize_to_device_step(t, ms, 0), 118.0);
    // 118 in is 8.741 ms, 299.8 cm: 300 on the 5 cm grid.
    EXPECT_EQ(vyk::quantize_to_device_step(t, t.to_milliseconds(118.0, 0), 1), 300.0);
    // The largest imperial distance stays on the grid, one step below 360.
    EXPECT_EQ(vyk::quantize_to_device_step(t, t.to_milliseconds(360.0, 0), 0), 354.0);
}

// A one-row table with key 7 and a step of 2, so the rounding can be traced by itself.
TEST(distance_steps, a_half_step_rounds_away_from_zero) {
    vyk::unit_format_table t;
    t.append(7, 0.0, 100.0, 2.0, 1.0, "{}", 1.0);
    EXPECT_EQ(vyk::quantize_to_device_step(t, 5.0, 7), 6.0);  // 2.5 steps of 2
    EXPECT_EQ(vyk::quantize_to_device_step(t, 3.0, 7), 4.0);  // 1.5 steps
}

// Dropping the last step entry leaves key 1's row without a step. It throws out_of_range with that
// exact message, while key 2 still quantizes 1 ms to 7.
TEST(distance_steps, a_table_with_a_short_column_is_refused) {
    auto t = stereo_units();
    t.step.pop_back();
    try {
        vyk::quantize_to_device_step(t, 1.0, 1);
        FAIL() << "a row beyond a short column must throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid vector subscript");
    }
    EXPECT_EQ(vyk::quantize_to_device_step(t, 1.0, 2), 7.0);  // rows before it still work
}

// 300 cm converts to 60 metric device steps and 118 in, the same results as the quantize test. A
// source unit with no row gives 0, and a missing row's descriptor has a maximum of 0.
TEST(distance_steps, a_distance_moves_between_units_through_its_travel_time) {
    const auto t = stereo_units();
    EXPECT_EQ(vyk::convert_distance(t, 300.0, 1, 3), 60.0);
    EXPECT_EQ(vyk::convert_distance(t, 300.0, 1, 0), 118.0);
    EXPECT_EQ(vyk::convert_distance(t, 300.0, 9, 0), 0.0);  // no travel time from an unknown unit
    const auto d = vyk::distance_descriptor(t, 0);
    EXPECT_EQ(d.min, 0.0);
    EXPECT_EQ(d.max, 354.0);
    EXPECT_EQ(d.step, 2.0);
    const auto none = vyk::distance_descriptor(t, 9);
    EXPECT_EQ(none.max, 0.0);
}

TEST(distance_steps, a_units_reply_is_zero_or_one_and_nothing_else_changes_the_units) {
    struct row {
        const char* text;
        bool accepted;
        distance_units expected;
    };
    // Accepted forms include "01", "0x1" and "-0". "2", "-1", a trailing space, an empty string
    // and "100000001" are refused.
    for (const auto& r : {row{"0", true, distance_units::imperial}, row{"1", true, distance_units::metric},
                          row{"01", true, distance_units::metric}, row{"0x1", true, distance_units::metric},
                          row{"-0", true, distance_units::imperial}, row{"2", false, distance_units::metric},
                          row{"-1", false, distance_units::metric}, row{"1 ", false, distance_units::metric},
                          row{"", false, distance_units::metric}, row{"100000001", false, distance_units::metric}}) {
        // Accepted metric rows start from imperial, so the result shows the parser wrote the
        // value. Refused rows start from metric and must leave it as it was.
        distance_units units = distance_units::metric;
        if (r.accepted && r.expected == distance_units::metric) units = distance_units::imperial;
        EXPECT_EQ(vyk::parse_distance_units_reply(r.text, units), r.accepted) << '"' << r.text << '"';
        EXPECT_EQ(units, r.expected) << '"' << r.text << '"';
    }
}

// index reads the variable (metric is 1) and set writes it back, so setting 0 stores imperial into
// units.
TEST(distance_steps, a_two_valued_row_offers_zero_and_one_with_their_texts) {
    distance_units units = distance_units::metric;
    auto row = vyk::make_ranged_binding("Units", &units, "Imperial", "Metric");
    EXPECT_EQ(row->label.get(), "Units");
    EXPECT_TRUE(row->enabled.get());
    EXPECT_EQ(row->names.get(), (std::vector<std::string>{"Imperial", "Metric"}));
    EXPECT_EQ(row->index.get(), 1);
    row->index.set(0);
    EXPECT_EQ(units, distance_units::imperial);
}
