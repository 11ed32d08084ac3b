#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "runtime/join_text.h"
#include "runtime/readonly_binding.h"
#include "runtime/unit_format_table.h"

namespace {

vyk::unit_format_table receiver_units() {
    vyk::unit_format_table t;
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
    EXPECT_DOUBLE_EQ(table.to_delay(343, 1), 10.0);
    EXPECT_DOUBLE_EQ(table.to_delay(27, 0), 2.0);
    EXPECT_EQ(table.to_delay(343, 7), 0.0);  // no such unit
}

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
    EXPECT_EQ(vyk::join_strings(many).size(), 200 * 4 + 199 * 2);  // longer than the inline buffer
}

TEST(readonly_binding, follows_its_source) {
    const auto table = receiver_units();
    double distance = 185;
    int unit = 1;
    auto source = [&distance, &unit, table] { return table.format(distance, unit); };
    vyk::readonly_binding<std::string> temp(source(), source);
    vyk::readonly_binding<std::string> text(std::move(temp));
    int calls = 0;
    text.value.add_observer([&](const std::string&) { ++calls; });
    EXPECT_EQ(text.value.get(), "1.85 m");
    unit = 0;
    distance = 70;
    EXPECT_TRUE(text.update());
    EXPECT_FALSE(text.update());
    EXPECT_EQ(text.value.get(), "5' 10\"");
    EXPECT_EQ(calls, 1);
}

}  // namespace
