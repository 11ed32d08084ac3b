/*
 * Tests command generators, which hold commands in order and hand them out through has_next and
 * next. position counts how many have been handed out, and rewind starts the walk over.
 * basic_command_generator keeps copies of what it is given. basic_pcommand_generator owns commands
 * handed over as unique_ptr, and shared_command_generator shares commands with the list it was
 * built from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "device/commands/command_generators.h"

TEST(command_generators, new_generator_is_empty) {
    const auto gen = vyk::make_basic_command_generator();
    EXPECT_EQ(gen->size(), 0u);
    EXPECT_EQ(gen->position(), 0u);
    EXPECT_FALSE(gen->has_next());
}

TEST(command_generators, walk_rewind_and_repeat_in_order) {
    vyk::basic_command_generator gen;
    // add, add_query and add_raw each return the generator, so the calls chain. Order of addition
    // is the order of handing out.
    gen.add(0, "a", "A", "1").add_query(1, "b", "B").add_raw(3, "c", "C0");
    std::vector<std::string> first;
    while (gen.has_next()) first.emplace_back(gen.next().name());
    EXPECT_EQ(gen.position(), 3u);
    EXPECT_FALSE(gen.has_next());
    gen.rewind();
    EXPECT_EQ(gen.position(), 0u);
    std::vector<std::string> second;
    while (gen.has_next()) second.emplace_back(gen.next().name());
    EXPECT_EQ(first, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(second, first);
}

// Verifying the original afterwards leaves the generator's command untouched, so its result stays
// empty.
TEST(command_generators, add_stores_a_copy) {
    vyk::basic_command original(0, "n", "Z1VOL", "-20");
    vyk::basic_command_generator gen;
    gen.add(original);
    original.verify_getter("Z1VOL-25");
    EXPECT_EQ(gen.next().result(), "");
}

// The reply "Z1VOL-2" is not the full value "-20", yet prefix_reply_checker counts it as verified.
TEST(command_generators, checked_commands_use_reply_mode_0_and_their_checker) {
    vyk::basic_command_generator gen;
    gen.add_checked("n", "Z1VOL", "-20", vyk::prefix_reply_checker);
    auto& c = gen.next();
    EXPECT_TRUE(c.setter().wait_for_reply);
    EXPECT_TRUE(c.getter().wait_for_reply);
    EXPECT_EQ(c.verify_getter("Z1VOL-2"), vyk::command::VGR::verified);
}

TEST(command_generators, owned_and_shared_commands) {
    vyk::basic_pcommand_generator owned;
    owned.add(std::make_unique<vyk::basic_command>(vyk::pure_query, 1, "ids", "IDS"));
    EXPECT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned.next().getter().text, "IDS?;");

    auto shared = std::make_shared<vyk::basic_command>(vyk::pure_query, 1, "ids", "IDS");
    std::vector<std::shared_ptr<vyk::command>> list{shared};
    // Both generators are built from one list and hold the same object, so next on each returns
    // the same address.
    vyk::shared_command_generator a(list);
    vyk::shared_command_generator b(list);
    EXPECT_EQ(shared.use_count(), 4);  // shared, list, a, b
    EXPECT_EQ(&a.next(), &b.next());
}
