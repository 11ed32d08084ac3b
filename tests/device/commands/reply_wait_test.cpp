/*
 * Checks the replaceable wait used after replies. install_reply_wait swaps in a function and
 * returns the previous one, and reply_wait skips the function for zero or negative durations. A
 * sleep_command waits only after a verified reply. The recording fixture stores each requested
 * duration and reinstalls the previous wait in TearDown, so later tests see the default again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "device/commands/command_kinds.h"
#include "device/commands/reply_wait.h"

namespace {

using namespace std::chrono_literals;
using VGR = vyk::command::VGR;

struct recording : ::testing::Test {
    std::vector<std::chrono::milliseconds> waits;
    vyk::reply_wait_function previous;
    void SetUp() override {
        // The lambda captures this, so it must be replaced before the fixture is destroyed;
        // TearDown does that.
        previous = vyk::install_reply_wait([this](std::chrono::milliseconds d) { waits.push_back(d); });
    }
    void TearDown() override { vyk::install_reply_wait(std::move(previous)); }
};

}  // namespace

TEST_F(recording, a_sleep_command_waits_through_the_installed_wait_after_a_verified_reply_only) {
    vyk::sleep_command c(0, "power on", "Z1POW", 1500);
    EXPECT_EQ(c.verify_getter("IDS1.2.3"), VGR::not_mine);
    EXPECT_EQ(c.verify_getter("!Z1POW?"), VGR::rejected);
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(c.verify_getter("Z1POW1"), VGR::verified);
    EXPECT_EQ(waits, std::vector<std::chrono::milliseconds>{1500ms});
}

TEST_F(recording, zero_and_negative_waits_return_at_once) {
    vyk::reply_wait(0ms);
    vyk::reply_wait(-5ms);
    EXPECT_TRUE(waits.empty());
    vyk::reply_wait(3ms);
    EXPECT_EQ(waits, std::vector<std::chrono::milliseconds>{3ms});
}

TEST(reply_wait, the_default_wait_lasts_at_least_its_duration_on_the_steady_clock) {
    // Installing nullptr restores the default wait; the returned function is reinstalled at the
    // end.
    const auto previous = vyk::install_reply_wait(nullptr);  // the default
    const auto start = std::chrono::steady_clock::now();
    vyk::reply_wait(20ms);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 20ms);
    vyk::install_reply_wait(previous);
}
