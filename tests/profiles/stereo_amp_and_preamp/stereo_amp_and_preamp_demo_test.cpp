// The family's lists run by the command engine against the demo stereo
// amplifier. Reply waits are recorded, not slept.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "device/target_profile_manager.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/harness/engine_runner.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp.h"
#include "profiles/stereo_amp_and_preamp/stereo_amp_and_preamp_contexts.h"
#include "transport/connection_helper.h"
#include "transport/demo/device_shim_ven_ia.h"
#include "transport/demo/shim_connection.h"

namespace {

namespace ven_amp_and_preamp = vyk::ven_amp_and_preamp;
using vyk::device_shim::device_shim_ven_ia;

class stereo_amp_and_preamp_demo : public ::testing::Test {
protected:
    void SetUp() override { start("{}"); }

    /// Starts the demo amplifier over `config`, a JSON object whose keys
    /// replace its defaults.
    void start(const std::string& config) {
        engine.reset();
        shim = std::make_shared<device_shim_ven_ia>("", std::istringstream(config));
        connection = std::make_shared<vyk::device_shim::shim_connection>(shim, shim->describe(0));
        engine = std::make_unique<vyk::connection_helper>(connection);
        for (const auto* p : vyk::stereo_amp_and_preamp_profiles()) {
            if (p->model_code() == shim->model_name()) profile = dynamic_cast<const vyk::stereo_amp_and_preamp*>(p);
        }
        ASSERT_NE(profile, nullptr);
    }

    bool run(const std::unique_ptr<vyk::command_generator>& generator) {
        const auto once = engine->override_settings({nullptr, false, false});
        return engine->execute_with_retry(generator);
    }

    bool uploaded(const vyk::measurement_context& context) {
        bool stored = false;
        EXPECT_TRUE(run(profile->get_auto_phase_manager()->check_uploaded_commands(context, stored)));
        return stored;
    }

    vyk::test::recorded_reply_waits waits;
    std::shared_ptr<device_shim_ven_ia> shim;
    std::shared_ptr<vyk::device_shim::shim_connection> connection;
    std::unique_ptr<vyk::connection_helper> engine;
    const vyk::stereo_amp_and_preamp* profile = nullptr;
};

}  // namespace

TEST_F(stereo_amp_and_preamp_demo, the_demo_amplifier_is_the_integrated_amplifier) {
    EXPECT_EQ(profile->model_code(), "VENINT01");
    EXPECT_EQ(profile, vyk::stereo_amp_and_preamp_profiles().at(1));
}

TEST_F(stereo_amp_and_preamp_demo, the_preparation_fills_the_context_from_what_the_amplifier_stores) {
    const struct {
        const char* config;
        vyk::distance_units units;
        std::size_t memory;  // the one memory with an arrangement and a distance (4: none)
        ven_amp_and_preamp::sub_state subs;
        double distance;
    } cases[] = {
        {"{}", vyk::distance_units::imperial, 4, ven_amp_and_preamp::sub_state::none, 0.0},
        {R"({"VYKSM0": "2", "VYKSDS00": "100"})", vyk::distance_units::imperial, 0, ven_amp_and_preamp::sub_state::two_mono, 200.0},
        {R"({"VYKSUMS": "1", "VYKSM2": "3", "VYKSDS20": "100"})", vyk::distance_units::metric, 2,
         ven_amp_and_preamp::sub_state::two_stereo, 500.0},
    };
    for (const auto& k : cases) {
        start(k.config);
        auto [generator, context] = profile->pre_measurement_commands();
        EXPECT_EQ(generator->size(), 13u);
        ASSERT_TRUE(run(generator)) << k.config;
        const auto& c = dynamic_cast<const ven_amp_and_preamp::measurement_context_implementation&>(*context);
        EXPECT_EQ(c.units, k.units) << k.config;
        ASSERT_EQ(c.entries.size(), 4u);
        for (std::size_t m = 0; m < c.entries.size(); ++m) {
            EXPECT_EQ(c.entries[m].subs, m == k.memory ? k.subs : ven_amp_and_preamp::sub_state::none) << k.config << m;
            EXPECT_DOUBLE_EQ(c.entries[m].front_left_distance, m == k.memory ? k.distance : 0.0) << k.config << m;
        }
        if (k.memory == 4) {
            EXPECT_EQ(c.measurements().size(), 10u);
        }
    }
}

TEST_F(stereo_amp_and_preamp_demo, measurement_mode_a_sweep_and_the_quick_preparation) {
    const ven_amp_and_preamp::measurement_context_implementation context(profile->dsp_parameters());
    ASSERT_TRUE(run(profile->measurement_mode_commands(true, true, &context)));
    ASSERT_TRUE(run(profile->sweep_commands(context, vyk::speakers::front_left(), false)));
    ASSERT_TRUE(run(profile->sweep_commands(context, vyk::speakers::none(), true)));
    ASSERT_TRUE(run(profile->measurement_mode_commands(false, true, &context)));
    ASSERT_TRUE(run(profile->poke_commands()));
    EXPECT_TRUE(waits.waits.empty());

    auto [quick_list, quick] = profile->pre_quick_measurement_commands();
    ASSERT_TRUE(run(quick_list));
    ASSERT_TRUE(run(quick->prepare_commands(true, vyk::speaker_profiles::profile_2())));
    EXPECT_EQ(waits.waits, std::vector<std::chrono::milliseconds>{std::chrono::seconds(2)});
    ASSERT_TRUE(run(quick->cleanup_commands(false, vyk::speaker_profiles::profile_2())));
}

TEST_F(stereo_amp_and_preamp_demo, the_host_minimum_check_passes) {
    bool supported = false;
    ASSERT_TRUE(run(profile->get_firmware_manager()->host_minimum_version_commands(supported)));
    EXPECT_TRUE(supported);
}

TEST_F(stereo_amp_and_preamp_demo, an_erase_clears_the_stored_correction_and_an_upload_stores_one) {
    const ven_amp_and_preamp::measurement_context_implementation context(profile->dsp_parameters());
    ASSERT_TRUE(run(profile->erase_commands()));
    EXPECT_FALSE(uploaded(context));

    const auto& p = profile->dsp_parameters();
    vyk::profile_levels levels;
    vyk::profile_distances distances;
    vyk::profile_customizations customizations;
    vyk::profile_filter_sets filters;
    vyk::profile_flags enables;
    vyk::profile_texts names;
    int n = 0;
    for (const auto* sp : p.speaker_profiles) {
        levels.find_or_insert(sp).speaker_level.find_or_insert(vyk::speakers::front_left()).db_offset = -1.0 * n;
        distances.find_or_insert(sp).find_or_insert(vyk::speakers::front_left()) = 250.0;
        customizations.find_or_insert(sp).speaker_combination_infos.find_or_insert(vyk::speaker_combinations::fronts())
            .fx = 80;
        enables.find_or_insert(sp) = n < 2;
        names.find_or_insert(sp) = "Room " + std::to_string(++n);
        auto& set = filters.find_or_insert(sp).find_or_insert(vyk::speakers::front_left()).find_or_insert(
            vyk::sampling_frequencies::khz_192());
        set.gain = 0.8;
        for (int k = 0; k < 15; ++k) set.sections.push_back({1.0, -1.8 + 0.01 * k, 0.81, -1.7, 0.72});
    }
    auto upload = profile->upload_commands(context,
        {"Evening", levels, 1, distances, {}, customizations, filters, enables, names});
    ASSERT_TRUE(run(upload));
    EXPECT_TRUE(uploaded(context));
}
