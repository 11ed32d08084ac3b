/*
 * Checks the test harness itself: run_through_engine sends a command generator's commands to a
 * scripted device and records what was sent and how long the commands asked to wait, while
 * expect_golden_list compares each field of a list. The device built by registers answers every
 * query with its mnemonic followed by a fixed value.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "device/commands/command_generators.h"
#include "device/commands/command_kinds.h"
#include "profiles/harness/engine_runner.h"
#include "profiles/harness/golden_list.h"
#include "profiles/harness/short_names.h"
#include "bounded_wait.h"

namespace {

using vyk::test::strings;
using namespace std::chrono_literals;

// The device answers a query for PWR, for example, with "PWR" + answer.
vyk::test::device_script registers(std::string answer) {
    return vyk::test::echoing_device([answer](const std::string& mnemonic) { return mnemonic + answer; });
}

}  // namespace

// The skip command queries PWR, gets "PWR0", which matches "0", and skips one command, so VOL is
// never sent. MUT is sent as a set command and then as its query.
TEST(engine_runner, a_command_that_moves_the_position_skips_what_it_says) {
    vyk::basic_pcommand_generator g;
    g.add(std::make_unique<vyk::conditional_skip_x_command>(1, "skip if off", "PWR", "0", &g, 1));
    g.add(std::make_unique<vyk::basic_command>(0, "skipped", "VOL", "0"));
    g.add(std::make_unique<vyk::basic_command>(0, "sent", "MUT", "0"));
    const auto run = vyk::test::run_through_engine(g, registers("0"));
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.sent, (strings{"PWR?;", "MUT0;", "MUT?;"}));
}

// A wait of an hour, far beyond the tests' patience: slept, it would not end
// in a test's time.
TEST(engine_runner, reply_waits_are_recorded_instead_of_slept) {
    vyk::basic_pcommand_generator g;
    g.add(std::make_unique<vyk::sleep_command>(0, "wait for the sweep", "VYKCRP", 60 * 60 * 1000));
    vyk::test::engine_run run;
    // The run is bounded by finishes_in_time, so sleeping for real would fail here instead of
    // hanging the test.
    vyk::testing::finishes_in_time([&] { run = vyk::test::run_through_engine(g, registers("1")); },
                                   "the run of a command that waits an hour");
    ASSERT_TRUE(run.ok);
    // 60 × 60 × 1000 ms is recorded as a single wait of exactly 1h.
    EXPECT_EQ(run.waits, (std::vector<std::chrono::milliseconds>{1h}));
}

TEST(golden_list, reads_every_field_and_leaves_the_list_rewound) {
    vyk::basic_command_generator g;
    g.add(3, "fire and forget", "BEEP", "1");
    g.add_query(1, "ask", "IDS");
    g.add_raw(0, "raw", "PRGF11");
    // Advancing first shows that the check starts from the beginning, whatever the position was.
    g.next();
    // Queries have an empty setter and raw commands an empty getter; all three commands carry the
    // timeout of 5000.
    vyk::test::expect_golden_list(&g, {{"BEEP1;", "BEEP?;", "fire and forget", 3, 5000},
                                       {"", "IDS?;", "ask", 1, 5000},
                                       {"PRGF11;", "", "raw", 0, 5000}});
    EXPECT_EQ(g.position(), 0u);
}
