// The q2 lists run by the command engine against the demo receiver, whose
// model is the larger second-series receiver (type 2). Reply waits are
// recorded, not slept.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/harness/engine_runner.h"
#include "profiles/kvr_q2/kvr_q2_base.h"
#include "profiles/kvr_q2/q2_measurement_context.h"
#include "transport/connection_helper.h"
#include "transport/demo/device_shim_kvrc11b.h"
#include "transport/demo/shim_connection.h"

namespace {

using vyk::device_shim::device_shim_kvrc11b;

class kvr_q2_demo : public ::testing::Test {
protected:
    void SetUp() override {
        shim = std::make_shared<device_shim_kvrc11b>("", std::istringstream("{}"), false, false);
        connection = std::make_shared<vyk::device_shim::shim_connection>(shim, shim->describe(0));
        engine = std::make_unique<vyk::connection_helper>(connection);
        for (const auto* p : vyk::q2_profiles()) {
            if (p->model_code() == shim->model_name()) profile = dynamic_cast<const vyk::kvr_q2_base*>(p);
        }
        ASSERT_NE(profile, nullptr);
    }

    bool run(const std::unique_ptr<vyk::command_generator>& generator) {
        const auto once = engine->override_settings({nullptr, false, false});
        return engine->execute_with_retry(generator);
    }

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
    EXPECT_EQ(generator->size(), 2u + 30u + 1u);
    ASSERT_TRUE(run(generator));
    const auto& values = dynamic_cast<const vyk::q2_priv::kvr_measurement_context&>(*context).values();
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
    EXPECT_EQ(context->measurements().size(), 5u * 12u);
}

TEST_F(kvr_q2_demo, measurement_mode_in_and_out_and_a_sweep_start_and_stop) {
    ASSERT_TRUE(run(profile->measurement_mode_commands(true, false)));
    const vyk::q2_priv::kvr_measurement_context context(2);
    ASSERT_TRUE(run(profile->sweep_commands(context, vyk::speakers::front_left(), false)));
    EXPECT_EQ(waits.waits, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(1500)});
    ASSERT_TRUE(run(profile->sweep_commands(context, vyk::speakers::none(), false)));
    ASSERT_TRUE(run(profile->measurement_mode_commands(false, false)));
    EXPECT_EQ(waits.waits.size(), 1u);
    ASSERT_TRUE(run(profile->poke_commands()));
}
