/*
 * Checks the Q4 chirp-level manager in three ways: the setter it builds from an offset, the
 * read-back that turns the device's reply into an offset, and that the two agree. Each manager is
 * made for one model type. The offset is passed by reference, so each test checks both the
 * returned command list and the caller's variable afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "device/commands/command_kinds.h"
#include "profiles/q4/q4.h"
#include "profiles/q4/q4_auto_level_manager.h"

using vyk::q4_priv::kvr_q4_auto_level_manager;
using VGR = vyk::command::VGR;

// Model types 0 to 4 raise the offset to at least -18.5, with NaN counting as -18.5, and send it
// 31.5 lower with one decimal: -6.04 on type 1 gives -37.54, sent as "-37.5". Types 5 and 6 send
// the offset unchanged and apply no floor, even at -25 or -30.
TEST(q4_auto_level, the_setter_clamps_and_shifts_the_offset_per_model_type) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double offset;
        int model_type;
        const char* value;
        double offset_after;
    } cases[] = {
        {-15.0, 1, "-46.5", -15.0}, {-20.0, 2, "-50.0", -18.5}, {-15.0, 5, "-15.0", -15.0},
        {-18.5, 0, "-50.0", -18.5}, {-25.0, 6, "-25.0", -25.0}, {-6.04, 1, "-37.5", -6.04},
        {nan, 3, "-50.0", -18.5},   {-18.6, 4, "-50.0", -18.5}, {-30.0, 5, "-30.0", -30.0},
        {0.0, 3, "-31.5", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + " on model type " + std::to_string(c.model_type));
        double offset = c.offset;
        auto g = kvr_q4_auto_level_manager(c.model_type).set_chirp_level_commands(offset);
        // The floored offset is written back into the caller's variable, and an offset already in
        // range comes back untouched.
        EXPECT_EQ(offset, c.offset_after);
        ASSERT_EQ(g->size(), 1u);
        const vyk::command& set = g->next();
        EXPECT_EQ(set.name(), "Setting chirp level");
        EXPECT_EQ(set.setter().text, std::string("Z1VYKCLO") + c.value + ";");
        EXPECT_EQ(set.getter().text, "Z1VYKCLO?;");
        EXPECT_TRUE(set.setter().wait_for_reply);
        EXPECT_TRUE(set.getter().wait_for_reply);
        EXPECT_EQ(set.getter().timeout_ms, 5000);
        EXPECT_FALSE(g->has_next());
    }
}

TEST(q4_auto_level, the_profile_hands_out_a_manager_of_its_model_type) {
    for (const auto* profile : vyk::q4_profiles()) {
        const auto& q4 = dynamic_cast<const vyk::kvr_q4_base&>(*profile);
        // Each call builds a new manager, so the two calls below give different objects.
        const auto manager = q4.make_auto_level_manager(nullptr);
        const auto* level = dynamic_cast<const kvr_q4_auto_level_manager*>(manager.get());
        ASSERT_NE(level, nullptr) << q4.model_name();
        EXPECT_EQ(level->model_type(), q4.model_type());
        EXPECT_NE(manager, q4.make_auto_level_manager(nullptr));
    }
}

TEST(q4_auto_level, reading_the_level_back_gives_an_offset_on_the_setters_scale) {
    const struct {
        int model_type;
        const char* reply;
        VGR verdict;
        double offset_after;  // the offset starts at 1.0
    } cases[] = {
        {1, "-3", VGR::verified, -6.0},        {5, "-3", VGR::verified, -6.0},
        {1, "-3dB", VGR::rejected, 1.0},       {1, "", VGR::rejected, 1.0},
        {1, "-46.5", VGR::verified, -15.0},    {2, "-50.0", VGR::verified, -18.5},
        {5, "-15.0", VGR::verified, -15.0},    {6, "-10.0", VGR::verified, -10.0},
        {0, "-10.0", VGR::verified, 21.5},     {0, "-9.99", VGR::verified, -6.0},
        {3, "  -40.0", VGR::verified, -8.5},   {3, "-37.5 ", VGR::rejected, 1.0},
        {3, "nan", VGR::rejected, 1.0},        {3, "-inf", VGR::rejected, 1.0},
        {3, "-1e400", VGR::rejected, 1.0},     {3, "--3", VGR::rejected, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.reply + "' on model type " + std::to_string(c.model_type));
        double offset = 1.0;
        auto g = kvr_q4_auto_level_manager(c.model_type).update_chirp_level_offset(offset);
        ASSERT_EQ(g->size(), 1u);
        vyk::command& read = g->next();
        EXPECT_EQ(read.name(), "chirp level check");
        EXPECT_EQ(read.setter().text, "");
        EXPECT_EQ(read.getter().text, "Z1VYKCLO?;");
        EXPECT_TRUE(read.getter().wait_for_reply);
        // verify_getter both judges the reply and, when it is verified, stores the parsed offset
        // into the variable the generator was built with.
        EXPECT_EQ(read.verify_getter(std::string("Z1VYKCLO") + c.reply), c.verdict);
        EXPECT_EQ(offset, c.offset_after);
    }
}

// The result is compared with offset rather than start because q4_chirp_level_for may adjust it as
// the setter does (-25 on types 0 to 4). std::to_string prints six decimals, which the parser has
// to accept.
TEST(q4_auto_level, the_level_the_setter_sends_reads_back_as_the_same_offset) {
    for (int type = 0; type < 7; ++type) {
        for (const double start : {-18.5, -17.0, -25.0}) {
            double offset = start;
            const double level = vyk::q4_priv::q4_chirp_level_for(type, offset);
            double read = 0.0;
            ASSERT_TRUE(vyk::q4_priv::q4_parse_chirp_level_reply(type, std::to_string(level), read));
            EXPECT_DOUBLE_EQ(read, offset) << type << " " << start;
        }
    }
}
