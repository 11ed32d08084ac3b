/*
 * Checks the JSON that stores a measurement-position count. positions_json writes version 1 and
 * num_pos, and read_positions returns num_pos or the given fallback. The two no-pre-measurement
 * helpers must return null for both the command list and the context.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "profiles/shared/no_pre_measurement.h"
#include "profiles/shared/positions_json.h"

TEST(positions_json, writes_the_version_and_the_count) {
    EXPECT_EQ(vyk::positions_json(7), nlohmann::json::parse(R"({"version": 1, "num_pos": 7})"));
}

TEST(positions_json, reads_the_count_back_or_the_fallback_when_missing) {
    EXPECT_EQ(vyk::read_positions(vyk::positions_json(9), 5), 9u);
    EXPECT_EQ(vyk::read_positions(nlohmann::json::parse(R"({"version": 1})"), 5), 5u);
    // A null JSON value has no num_pos either, so the fallback 6 comes back.
    EXPECT_EQ(vyk::read_positions(nlohmann::json(), 6), 6u);
}

TEST(positions_json, refuses_counts_that_a_plain_conversion_would_bend) {
    // Negative, fractional and string counts each raise a different exception, so none is quietly
    // turned into an unsigned count.
    EXPECT_THROW(vyk::read_positions(nlohmann::json::parse(R"({"num_pos": -1})"), 5), std::out_of_range);
    EXPECT_THROW(vyk::read_positions(nlohmann::json::parse(R"({"num_pos": 2.5})"), 5), std::invalid_argument);
    EXPECT_THROW(vyk::read_positions(nlohmann::json::parse(R"({"num_pos": "7"})"), 5), nlohmann::json::type_error);
}

TEST(no_pre_measurement, hands_out_neither_a_list_nor_a_context) {
    const auto [commands, context] = vyk::no_pre_measurement_commands();
    EXPECT_EQ(commands, nullptr);
    EXPECT_EQ(context, nullptr);
    const auto [quick_commands, quick_context] = vyk::no_pre_quick_measurement_commands();
    EXPECT_EQ(quick_commands, nullptr);
    EXPECT_EQ(quick_context, nullptr);
}
