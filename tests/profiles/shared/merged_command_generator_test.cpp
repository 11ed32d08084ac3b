/*
 * Checks that merged_command_generator runs two command lists as one by holding the first list's
 * last command back until the whole second list is out. It also checks that size and position
 * count across both lists, that rewind restarts both, and that a null list is refused. Each list
 * is built from one-letter query names, so walking it spells the order as a string.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/commands/command_generators.h"
#include "profiles/shared/merged_command_generator.h"

namespace {

using vyk::basic_command_generator;
using vyk::merged_command_generator;

// Each character becomes one query whose name and text are that character, so "abc" gives three
// commands named a, b and c, and "" gives an empty generator.
std::unique_ptr<basic_command_generator> list_of(const std::string& names) {
    auto generator = std::make_unique<basic_command_generator>();
    for (const char c : names) generator->add_query(0, std::string(1, c), std::string(1, c));
    return generator;
}

// Drains the generator from wherever it stands without rewinding first, so a partly used generator
// yields only its remaining names.
std::string walk(vyk::command_generator& g) {
    std::string names;
    while (g.has_next()) names += g.next().name();
    return names;
}

}  // namespace

TEST(merged_command_generator, holds_back_the_first_streams_last_command_until_the_second_is_through) {
    struct row {
        const char* first;
        const char* second;
        const char* merged;
    } rows[] = {
        {"abc", "xy", "abxyc"}, {"a", "xy", "xya"}, {"", "xy", "xy"}, {"abc", "", "abc"}, {"", "", ""},
    };
    // In the row "a" + "xy", a's only command is also its last, so it waits for x and y and the
    // result is "xya". With an empty second list, nothing is held back.
    for (const auto& r : rows) {
        merged_command_generator merged(list_of(r.first), list_of(r.second));
        EXPECT_EQ(merged.size(), std::string(r.first).size() + std::string(r.second).size()) << r.first << r.second;
        EXPECT_EQ(walk(merged), r.merged) << r.first << " + " << r.second;
        EXPECT_FALSE(merged.has_next());
        // Once the merged list is exhausted, next() must throw out_of_range instead of returning a
        // command.
        EXPECT_THROW(merged.next(), std::out_of_range);
    }
}

TEST(merged_command_generator, counts_its_position_across_both_streams) {
    merged_command_generator merged(list_of("abc"), list_of("xy"));
    std::vector<std::size_t> positions{merged.position()};
    while (merged.has_next()) {
        merged.next();
        positions.push_back(merged.position());
    }
    EXPECT_EQ(positions, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
    // After a, b, x, y and c are out, each inner list's own position equals its size: 3 and 2.
    EXPECT_EQ(merged.first().position(), 3u);
    EXPECT_EQ(merged.second().position(), 2u);
}

TEST(merged_command_generator, rewinding_after_partial_use_restarts_both_streams) {
    merged_command_generator merged(list_of("abc"), list_of("xy"));
    for (int i = 0; i < 3; ++i) merged.next();  // a, b, x
    merged.rewind();
    // Rewinding mid-walk must bring back the full merged order, including the held-back c, even
    // though the first list had only reached b.
    EXPECT_EQ(merged.position(), 0u);
    EXPECT_EQ(walk(merged), "abxyc");
}

TEST(merged_command_generator, refuses_a_missing_stream) {
    EXPECT_THROW(merged_command_generator(nullptr, list_of("x")), std::invalid_argument);
    EXPECT_THROW(merged_command_generator(list_of("a"), nullptr), std::invalid_argument);
}
