/*
 * Tests the powered subwoofer contexts and builders. The correction check and the level read-back
 * run through the command engine against an echoing device that answers one query with a scripted
 * reply. The measurement and quick contexts are checked for offsets, equality, the measurement
 * plan and crossover options, and for golden command lists built with set entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/measurement_position.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/dqs_subs/dqs_subs_contexts.h"
#include "profiles/harness/engine_runner.h"
#include "profiles/harness/golden_list.h"
#include "profiles/shared/subwoofer_contexts.h"

// The subwoofer contexts and level read-back, with their reply parsers run by
// the real command engine against a scripted device.

namespace {

using namespace vyk::dqs_subs_detail;
using vyk::make_level_read_back;
using vyk::test::echoing_device;
using vyk::test::expect_golden_list;
using vyk::test::golden_command;
using vyk::test::run_through_engine;
namespace s = vyk::speakers;

using vyk::test::set;

}  // namespace

TEST(subwoofer_correction_check, takes_a_whole_hexadecimal_reply) {
    struct row {
        const char* reply;
        bool taken;
        bool valid;
    } rows[] = {{"1", true, true}, {"A", true, true}, {"0", true, false}, {"1x", false, false}};
    for (const auto& r : rows) {
        // A new context is made for each row, so a valid result from an earlier row cannot carry
        // over.
        quick_measurement_context_implementation context(true);
        vyk::basic_pcommand_generator generator;
        add_correction_check(generator, context.correction_valid);
        const auto run = run_through_engine(
            generator, echoing_device([&](const std::string& m) { return m == "VYKVAL" ? "VYKVAL" + std::string(r.reply) : ""; }));
        EXPECT_EQ(run.ok, r.taken) << r.reply;
        EXPECT_EQ(context.has_level_offset(vyk::speaker_profiles::profile_1()), r.valid) << r.reply;
    }
}

TEST(subwoofer_level_read_back, takes_a_whole_decimal_reply) {
    struct row {
        const char* reply;
        bool taken;
        double offset;
    } rows[] = {{"-7.5", true, -7.5}, {"-7.5dB", false, 3.0}, {"12", true, 12.0}, {"", false, 3.0}};
    for (const auto& r : rows) {
        double offset = 3.0;
        auto generator = make_level_read_back(offset);
        const auto run = run_through_engine(
            *generator, echoing_device([&](const std::string& m) { return m == "VYKCLS" ? "VYKCLS" + std::string(r.reply) : ""; }));
        EXPECT_EQ(run.ok, r.taken) << r.reply;
        EXPECT_EQ(offset, r.offset) << r.reply;
    }
}

TEST(subwoofer_measurement_context, reports_no_offset_without_the_extended_dsp_but_keeps_it) {
    // Without the extended DSP, the reported offset stays 0. The set value is still stored and
    // written to the JSON "level" field.
    measurement_context_implementation plain(5, false, 0.0);
    plain.set_chirp_level_offset(-4.0);
    EXPECT_EQ(plain.chirp_level_offset(), 0.0);
    EXPECT_EQ(plain.stored_offset(), -4.0);
    EXPECT_EQ(plain.to_json().at("level"), -4.0);
    measurement_context_implementation extended(5, true, 0.0);
    extended.set_chirp_level_offset(-4.0);
    EXPECT_EQ(extended.chirp_level_offset(), -4.0);
}

TEST(subwoofer_measurement_context, equality_allows_less_than_the_double_epsilon) {
    const measurement_context_implementation zero(5, true, 0.0);
    // 1e-17 is below the double epsilon of about 2.2e-16, so it counts as equal. 1e-15 is above
    // it, so it does not. A different first argument or a different extended flag also breaks
    // equality.
    EXPECT_TRUE(zero.equals(measurement_context_implementation(5, true, 1e-17)));
    EXPECT_FALSE(zero.equals(measurement_context_implementation(5, true, 1e-15)));
    EXPECT_FALSE(zero.equals(measurement_context_implementation(6, true, 0.0)));
    EXPECT_FALSE(zero.equals(measurement_context_implementation(5, false, 0.0)));
    EXPECT_TRUE(zero.clone()->equals(zero));
}

TEST(subwoofer_measurement_context, plans_the_subwoofer_once_per_position) {
    measurement_context_implementation context(7, true, 0.0);
    // The plan holds one entry per position, as many as the first constructor argument (7 here).
    // Position indexes start at 1.
    const auto plan = context.measurements();
    ASSERT_EQ(plan.size(), 7u);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].spkr, s::subwoofer());
        EXPECT_EQ(plan[i].position->index(), i + 1);
    }
    EXPECT_EQ(context.speaker_id(s::subwoofer(), nullptr), vyk::SPEAKER_ID::SUBWOOFER_LEFT);
    EXPECT_EQ(context.speaker_id(s::front_left(), nullptr), vyk::SPEAKER_ID::NONE);
    EXPECT_EQ(context.profile_name(nullptr), "Measurement A");
    const auto& options = context.crossover_options(nullptr, nullptr);
    // Only the size and both ends of the frequency list are checked: 37 entries running from 120
    // to 300.
    EXPECT_EQ(options.frequencies.size(), 37u);
    EXPECT_EQ(options.frequencies.front(), 120);
    EXPECT_EQ(options.frequencies.back(), 300);
    EXPECT_EQ(options.default_frequency, 80);
    auto bundle = context.customize();
    ASSERT_EQ(bundle.general.size(), 1u);
    EXPECT_EQ(bundle.device_speakers->get(), std::vector<const vyk::speaker*>{s::subwoofer()});
}

TEST(subwoofer_quick_context, sweeps_at_minus_6_or_0_and_cleans_up_with_release) {
    struct row {
        bool extended;
        const char* level;
        double offset;
    } rows[] = {{true, "-6", -6.0}, {false, "0", 0.0}};
    for (const auto& r : rows) {
        quick_measurement_context_implementation context(r.extended);
        const auto level = set("VYKCLS", r.level, std::string("Setting calibration levle to ") + r.level + " dB");
        // Measuring with the device's correction sweeps all the same.
        for (const bool with_correction : {false, true}) {
            expect_golden_list(
                context.sweep_commands(with_correction, vyk::speaker_profiles::profile_1(), s::subwoofer()).get(),
                {level, set("VYKCRP", "1", "Starting the VYK sweep for speaker 'Subwoofer'")});
        }
        expect_golden_list(context.cleanup_commands(false, vyk::speaker_profiles::profile_1()).get(),
                           {level, set("VYKCRP", "0", "Starting the VYK sweep for speaker 'None'"),
                            set("CTRL", "0", "release exclusive control")});
        // Any speaker other than the subwoofer gets no sweep list at all.
        EXPECT_EQ(context.sweep_commands(false, vyk::speaker_profiles::profile_1(), s::front_left()), nullptr);
        EXPECT_EQ(context.level_offset(true, vyk::speaker_profiles::profile_1(), s::subwoofer()), r.offset);
    }
    quick_measurement_context_implementation context(true);
    // After taking exclusive control, the flag passed to prepare_commands is written as 1 or 0 to
    // both VYKMEN and VYKPRC.
    expect_golden_list(context.prepare_commands(true, nullptr).get(),
                       {set("CTRL", "1", "exclusive control"), set("VYKMEN", "1", "Preparing for measurement..."),
                        set("VYKPRC", "1", "Preparing for measurement...")});
    expect_golden_list(context.prepare_commands(false, nullptr).get(),
                       {set("CTRL", "1", "exclusive control"), set("VYKMEN", "0", "Preparing for measurement..."),
                        set("VYKPRC", "0", "Preparing for measurement...")});
}
