/*
 * Checks the small Q4 building blocks: a power-state check that skips later commands, timed waits
 * that poll the identity query, property factories, a byte writer, a list check with a sticky
 * flag, setter helpers and a two-level dictionary lookup. Each test builds its own generator or
 * values.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/commands/command_generators.h"
#include "model/dictionary.h"
#include "profiles/q4/q4_builders.h"

using namespace vyk;
using VGR = command::VGR;

// Only the exact reply Z1POW1 skips, passing the two commands after the check and leaving one of
// the three. Z1POW0, a trailing space or a missing digit is still verified but skips nothing.
TEST(q4_builders, the_power_state_skip_takes_off_exactly_count_commands_on_exactly_one) {
    for (const auto& [reply, remaining] : std::vector<std::pair<std::string, std::size_t>>{
             {"Z1POW1", 1}, {"Z1POW0", 3}, {"Z1POW1 ", 3}, {"Z1POW", 3}}) {
        auto g = std::make_unique<shared_command_generator>();
        // The skip is handed the generator it is added to, so it can move that generator's
        // position past the commands that follow it.
        g->add(make_power_state_skip(g.get(), 2));
        for (int i = 0; i < 3; ++i) g->add(std::make_shared<basic_command>(1, "x", "X" + std::to_string(i), "1"));
        command& skip = g->next();
        EXPECT_EQ(skip.name(), "checking power state");
        EXPECT_TRUE(skip.getter().wait_for_reply);
        EXPECT_EQ(skip.verify_getter(reply), VGR::verified) << reply;
        EXPECT_EQ(g->size() - g->position(), remaining) << reply;
    }
    // A count past the end of the list empties it and goes no further.
    auto g = std::make_unique<shared_command_generator>();
    g->add(make_power_state_skip(g.get(), 5));
    g->add(std::make_shared<basic_command>(1, "x", "X", "1"));
    g->next().verify_getter("Z1POW1");
    EXPECT_FALSE(g->has_next());
    EXPECT_EQ(g->position(), g->size());
}

// The power-on and stabilize waits take seconds (15 becomes 15000 ms), while the sweep-start wait
// takes milliseconds as given.
TEST(q4_builders, waits_query_the_identity_and_wait_their_time) {
    const struct {
        std::shared_ptr<sleep_command> wait;
        const char* name;
        std::int64_t ms;
    } cases[] = {{make_power_on_wait(15, 1), "Wait for target to power on", 15000},
                 {make_stabilize_wait(5, 1), "Wait for target to stabilize", 5000}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.wait->name(), c.name);
        EXPECT_EQ(c.wait->getter().text, "IDS?;");
        EXPECT_EQ(c.wait->setter().text, "");
        EXPECT_EQ(c.wait->wait_ms(), c.ms);
    }
    const sleep_command sweep = make_sweep_start_wait(1700, 1);
    EXPECT_EQ(sweep.name(), "Wait for sweep start");
    EXPECT_EQ(sweep.wait_ms(), 1700);
    // A wait that is not answered by the identity does not wait.
    auto quick = make_sweep_start_wait(60000, 1);
    EXPECT_EQ(quick.verify_getter("Z1POW1"), VGR::not_mine);
}

TEST(q4_builders, property_makers_set_key_query_and_write_form) {
    auto name = make_friendly_name_property();
    EXPECT_EQ(name->key(), "friendly_name");
    EXPECT_EQ(name->mnemonic(), "GCDN");
    // Sharing a null property yields null rather than a wrapper.
    EXPECT_EQ(share_utf8_readonly_property(nullptr), nullptr);
    auto shared = share_utf8_readonly_property(make_utf8_readonly_property("sp0n", "SSSP10"));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->key(), "sp0n");
    EXPECT_TRUE(property_value_equals(*make_menu_state_property(7)->value(), 7));
    auto volume = make_z2pvolume_property("Z2PVOL", {}, {});
    EXPECT_EQ(volume->key(), "z2pvolume");
    EXPECT_EQ(volume->check_value()->size(), 1u);
    // The Google Home property reads back after writing when made with 1 but not with 0.
    EXPECT_TRUE(make_fts_googlehome_property("FTGH", 1)->write_with_readback);
    EXPECT_FALSE(make_fts_googlehome_property("FTGH", 0)->write_with_readback);
}

TEST(q4_builders, list_routines) {
    std::array<std::uint8_t, 16> buffer{};
    buffer.fill(0xEE);
    // put_u64_bytes writes the value as eight little-endian bytes at the offset and returns the
    // offset just past them. Offset 4 returns 12, and bytes 0 to 3 and 12 to 15 keep their 0xEE.
    EXPECT_EQ(put_u64_bytes(buffer.data(), 4, 1), 12u);
    EXPECT_EQ(buffer, (std::array<std::uint8_t, 16>{0xEE, 0xEE, 0xEE, 0xEE, 1, 0, 0, 0, 0, 0, 0, 0, 0xEE, 0xEE,
                                                    0xEE, 0xEE}));
    EXPECT_EQ(put_u64_bytes(buffer.data(), 0, 0x0102030405060708ULL), 8u);
    EXPECT_EQ(buffer[0], 0x08);
    EXPECT_EQ(buffer[7], 0x01);

    // any_non_empty raises the flag on finding a non-empty list and returns the flag, so once the
    // flag is up, even an empty outer list reports true.
    bool flag = false;
    EXPECT_FALSE(any_non_empty(std::vector<std::vector<int>>{{}, {}}, flag));
    EXPECT_TRUE(any_non_empty(std::vector<std::vector<int>>{{}, {3}}, flag));
    EXPECT_TRUE(any_non_empty(std::vector<std::vector<int>>{}, flag)) << "the flag is never lowered";

    // add_setter appends the ';' and makes the setter unawaited with an awaited read-back;
    // add_copy stores the command it is given.
    basic_command_generator g;
    g.add_setter("name", "Z1VOL", "-30");
    g.add_copy(basic_command(0, "copy", "Z1MUT", "1"));
    command& setter = g.next();
    EXPECT_EQ(setter.setter().text, "Z1VOL-30;");
    EXPECT_FALSE(setter.setter().wait_for_reply);
    EXPECT_TRUE(setter.getter().wait_for_reply);
    EXPECT_EQ(g.next().setter().text, "Z1MUT1;");
}

// find_nested_entry yields a pointer to the stored value only when both the outer and the inner
// key exist, and null otherwise.
TEST(q4_builders, a_nested_entry_needs_both_keys) {
    dictionary<int, dictionary<int, double>> table;
    table.find_or_insert(1).find_or_insert(2) = 3.5;
    ASSERT_NE(find_nested_entry(table, 1, 2), nullptr);
    EXPECT_EQ(*find_nested_entry(table, 1, 2), 3.5);
    EXPECT_EQ(find_nested_entry(table, 1, 9), nullptr);
    EXPECT_EQ(find_nested_entry(table, 9, 2), nullptr);
}
