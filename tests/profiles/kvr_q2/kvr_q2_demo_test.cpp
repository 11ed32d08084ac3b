// The q2 lists run by the command engine against the demo receiver, whose
// model is the larger second-series receiver (type 2). Reply waits are
// recorded, not slept.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "device/commands/command_generators.h"
#include "device/commands/command_kinds.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/harness/engine_runner.h"
#include "profiles/kvr_q2/kvr_q2.h"
#include "profiles/kvr_q2/kvr_q2_measurement_context.h"
#include "transport/connection_helper.h"
#include "transport/demo/device_shim_kvrc11b.h"
#include "transport/demo/shim_connection.h"

namespace {

using vyk::device_shim::device_shim_kvrc11b;

// Each test gets a fresh demo receiver built from an empty JSON configuration, a connection to it
// and a connection_helper engine. The profile is the q2 profile whose model code equals the demo's
// model name, and SetUp aborts the test when none matches.
class kvr_q2_demo : public ::testing::Test {
protected:
    void SetUp() override {
        shim = std::make_shared<device_shim_kvrc11b>("", std::istringstream("{}"), false, false);
        connection = std::make_shared<vyk::device_shim::shim_connection>(shim, shim->describe(0));
        engine = std::make_unique<vyk::connection_helper>(connection);
        // If several profiles matched, the last one would be kept.
        for (const auto* p : vyk::kvr_q2_profiles()) {
            if (p->model_code() == shim->model_name()) profile = dynamic_cast<const vyk::kvr_q2_base*>(p);
        }
        ASSERT_NE(profile, nullptr);
    }

    // The object returned by override_settings is held in a local so it lives through the
    // execute_with_retry call. run reports whether the whole generator succeeded.
    bool run(const std::unique_ptr<vyk::command_generator>& generator) {
        const auto once = engine->override_settings({nullptr, false, false});
        return engine->execute_with_retry(generator);
    }

    // Declared first, so it is constructed before the other members and destroyed after them; the
    // sweep test reads its recorded waits.
    vyk::test::recorded_reply_waits waits;
    std::shared_ptr<device_shim_kvrc11b> shim;
    std::shared_ptr<vyk::device_shim::shim_connection> connection;
    std::unique_ptr<vyk::connection_helper> engine;
    const vyk::kvr_q2_base* profile = nullptr;
};

}  // namespace

TEST_F(kvr_q2_demo, the_preparation_fills_a_type_2_context_from_the_demo_defaults) {
    EXPECT_EQ(profile->model_type(), 2);
    auto [generator, context] = profile->pre_measurement_commands();
    // The generator's size is pinned, so any added or dropped preparation command shows up here.
    EXPECT_EQ(generator->size(), 2u + 30u + 1u);
    ASSERT_TRUE(run(generator));
    // Running the generator filled the context returned alongside it, and the checks below read
    // the values parsed from the demo's replies.
    const auto& values = dynamic_cast<const vyk::kvr_q2::kvr_measurement_context&>(*context).values();
    EXPECT_EQ(values.mcu_version.major, 42u);
    EXPECT_EQ(values.back_amp_selection, 0);
    EXPECT_EQ(values.height1_selection, 0);
    EXPECT_EQ(values.height2_selection, 3);
    ASSERT_EQ(values.profiles.size(), 4u);
    for (const auto& [key, entry] : values.profiles) {
        EXPECT_TRUE(entry.centers && entry.surrounds && entry.backs && entry.heights_1 && entry.heights_2 &&
                    entry.subwoofers)
            << key->name();
    }
    // 60 is five positions times twelve speakers, the shape of Profile 1's plan with all groups on
    // in the context tests.
    EXPECT_EQ(context->measurements().size(), 5u * 12u);
}

// Only the sweep of a speaker records a wait, of 1500 ms. The stop sweep with speakers::none() and
// leaving measurement mode add none, as the size check after them shows.
TEST_F(kvr_q2_demo, measurement_mode_in_and_out_and_a_sweep_start_and_stop) {
    ASSERT_TRUE(run(profile->measurement_mode_commands(true, false, nullptr)));
    const vyk::kvr_q2::kvr_measurement_context context(2);
    ASSERT_TRUE(run(profile->sweep_commands(context, vyk::speakers::front_left(), false)));
    EXPECT_EQ(waits.waits, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(1500)});
    ASSERT_TRUE(run(profile->sweep_commands(context, vyk::speakers::none(), false)));
    ASSERT_TRUE(run(profile->measurement_mode_commands(false, false, nullptr)));
    EXPECT_EQ(waits.waits.size(), 1u);
    ASSERT_TRUE(run(profile->poke_commands()));
}

TEST_F(kvr_q2_demo, a_type_2_correction_uploads_and_every_page_checks_against_the_demo) {
    namespace f = vyk::sampling_frequencies;
    const auto& p = profile->dsp_parameters();
    vyk::profile_levels levels;
    vyk::profile_customizations customizations;
    vyk::profile_filter_sets filters;
    vyk::profile_flags enables;
    vyk::profile_texts names;
    // n counts profiles from 1, so only the first two get their enable set to true, and each is
    // named "Room n".
    int n = 0;
    for (const auto* sp : p.speaker_profiles) {
        levels.find_or_insert(sp).reference_level = {72.0, 0.0};
        customizations.find_or_insert(sp).speaker_combination_infos.find_or_insert(vyk::speaker_combinations::centers()).fx =
            80;
        enables.find_or_insert(sp) = n < 2;
        names.find_or_insert(sp) = "Room " + std::to_string(++n);
        // A different peaking-like set per profile and rate, so that every page differs.
        for (const auto* rate : p.sampling_frequencies) {
            auto& set = filters.find_or_insert(sp).find_or_insert(vyk::speakers::front_left()).find_or_insert(rate);
            set.gain = 0.7 + 0.1 * n;
            for (int k = 0; k < 8; ++k) {
                // r stays below 1 and shrinks with k and n; for example, k = 7 and n = 4 give 0.9
                // − 0.07 − 0.004 = 0.826. The last two section values are −1.9r and r².
                const double r = 0.9 - 0.01 * k - 0.001 * n;
                set.sections.push_back({1.0 + 0.01 * k, -1.8 + 0.02 * k, 0.81, -2.0 * r * 0.95, r * r});
            }
        }
    }
    const vyk::kvr_q2::kvr_measurement_context context(2);
    auto upload = profile->upload_commands(context,
        {"Evening", levels, 0, {}, {}, customizations, filters, enables, names});
    std::size_t buffer_checks = 0, flash_checks = 0;
    upload->rewind();
    // Walking the generator reads each command's getter text without sending anything; a rewind is
    // needed before every pass.
    while (upload->has_next()) {
        const std::string getter(upload->next().getter().text);
        buffer_checks += getter == "VYKBCK?;";
        flash_checks += getter.starts_with("VYKFCK");
    }
    // The upload carries equal numbers of buffer checks and flash checks.
    EXPECT_EQ(buffer_checks, 20u);
    EXPECT_EQ(flash_checks, 20u);
    // A block that reaches the demo altered fails its page's buffer check.
    std::vector<std::shared_ptr<vyk::command>> altered;
    upload->rewind();
    while (upload->has_next()) {
        auto& cmd = upload->next();
        std::string text(cmd.setter().text);
        // The condition can hold at most once, for the seventeenth command (2 + 2 × 7 already
        // copied), and only if that command is a VYKBLK setter. Its second-to-last character flips
        // between 0 and 1, and the last character is dropped before the text is sent as a raw
        // setter.
        if (altered.size() == 2 + 2 * 7 && text.starts_with("VYKBLK")) {
            text[text.size() - 2] = text[text.size() - 2] == '0' ? '1' : '0';
            altered.push_back(std::make_shared<vyk::basic_command>(vyk::raw_setter, 0, "",
                                                                   text.substr(0, text.size() - 1)));
        } else {
            // The aliasing constructor with an empty owner makes a non-owning pointer to the
            // generator's own command, so upload must outlive altered.
            altered.push_back(std::shared_ptr<vyk::command>(std::shared_ptr<void>(), &cmd));
        }
    }
    EXPECT_FALSE(run(std::make_unique<vyk::shared_command_generator>(std::move(altered))));

    // The altered pass left the generator at its end, so it is rewound before the real upload.
    upload->rewind();
    ASSERT_TRUE(run(upload));

    std::string validity;
    // A parser command named validity for VYKVAL; its callback stores each reply and returns true.
    auto check = std::make_unique<vyk::shared_command_generator>(std::vector<std::shared_ptr<vyk::command>>{
        std::make_shared<vyk::command_parser_impl>(
            [&validity](std::string_view v) {
                validity = std::string(v);
                return true;
            },
            0, "validity", "VYKVAL")});
    ASSERT_TRUE(run(std::unique_ptr<vyk::command_generator>(std::move(check))));
    EXPECT_EQ(validity, "1");

    // Erasing marks the correction invalid again.
    ASSERT_TRUE(run(profile->erase_commands()));
    // A new parser is built because the first generator was moved into run.
    auto again = std::make_unique<vyk::shared_command_generator>(std::vector<std::shared_ptr<vyk::command>>{
        std::make_shared<vyk::command_parser_impl>(
            [&validity](std::string_view v) {
                validity = std::string(v);
                return true;
            },
            0, "validity", "VYKVAL")});
    ASSERT_TRUE(run(std::unique_ptr<vyk::command_generator>(std::move(again))));
    EXPECT_EQ(validity, "0");
}
