#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "device/commands/command_generators.h"
#include "model/speaker.h"
#include "profiles/q4/kvr_q4_base.h"
#include "profiles/q4/q4_measurement_context.h"
#include "transport/connection_helper.h"
#include "transport/demo/device_shim_kvrc11b.h"
#include "transport/demo/shim_connection.h"

// The q4 profile's device operations run by the command engine against the
// demo processor. The processor reports that it is on, so entering measurement
// mode skips the 15 s power-on wait; the 5 s settling wait and the 1.7 s wait
// for a sweep to start are real.

namespace {

using strings = std::vector<std::string>;

class demo_processor : public ::testing::Test {
protected:
    void SetUp() override {
        // No file: the configuration lives only as long as the test.
        shim = std::make_shared<vyk::device_shim::device_shim_kvrc11b>(
            "", std::istringstream(R"({"Z1POW": "1", "Z1VYKNAM": "Old", "Z1VYKUPL": "01/02/24 10.30"})"), true,
            false);
        engine = std::make_unique<vyk::connection_helper>(
            std::make_shared<vyk::device_shim::shim_connection>(shim, shim->describe(0)));
        for (const auto* p : vyk::q4_profiles()) {
            if (p->model_code() == shim->model_name()) profile = dynamic_cast<const vyk::kvr_q4_base*>(p);
        }
        ASSERT_NE(profile, nullptr);
        ASSERT_EQ(profile->model_type(), 3);
    }

    // Runs the generator once, without retries; counts the commands that succeeded.
    bool run(std::unique_ptr<vyk::command_generator> generator, std::size_t* done = nullptr) {
        const auto once = engine->override_settings(
            {[done](std::size_t, std::size_t) {
                 if (done != nullptr) ++*done;
             },
             false, false});
        return engine->execute_with_retry(generator);
    }

    std::shared_ptr<vyk::device_shim::device_shim_kvrc11b> shim;
    std::unique_ptr<vyk::connection_helper> engine;
    const vyk::kvr_q4_base* profile = nullptr;
};

// The values the device reports for the mnemonics.
strings reported(vyk::connection_helper& engine, const strings& mnemonics) {
    std::unique_ptr<vyk::command_generator> g = [&] {
        auto list = std::make_unique<vyk::basic_command_generator>();
        for (const auto& m : mnemonics) list->add_query(1, "query " + m, m);
        return list;
    }();
    EXPECT_TRUE(engine.execute_with_retry(g));
    strings values;
    g->rewind();
    while (g->has_next()) values.emplace_back(g->next().result());
    return values;
}

}  // namespace

TEST_F(demo_processor, enters_measurement_mode_sweeps_a_speaker_and_erases_the_correction) {
    std::size_t done = 0;
    ASSERT_TRUE(run(profile->measurement_mode_commands(true, false), &done));
    EXPECT_EQ(done, 3u) << "power check, settling wait and mode entry; power-on and its wait skipped";
    EXPECT_EQ(reported(*engine, {"Z1POW", "CTRL0"}), (strings{"1", "1"}));

    const vyk::q4_priv::kvr_q4_measurement_context context(profile->model_type());
    ASSERT_TRUE(run(profile->sweep_commands(context, vyk::speakers::height_3_right(), false)));
    EXPECT_EQ(reported(*engine, {"Z1VYKCRP"}), strings{"00040000"});
    ASSERT_TRUE(run(profile->sweep_commands(context, vyk::speakers::none(), false)));
    EXPECT_EQ(reported(*engine, {"Z1VYKCRP"}), strings{"00000000"});

    double offset = -20.0;
    const auto level = profile->make_auto_level_manager();
    ASSERT_TRUE(run(level->set_chirp_level_commands(offset)));
    EXPECT_EQ(offset, -18.5);
    EXPECT_EQ(reported(*engine, {"Z1VYKCLO"}), strings{"-50.0"});
    offset = 0.0;
    ASSERT_TRUE(run(level->update_chirp_level_offset(offset)));
    EXPECT_EQ(offset, -18.5);

    ASSERT_TRUE(run(profile->poke_commands()));
    ASSERT_TRUE(run(profile->erase_commands()));
    EXPECT_EQ(reported(*engine, {"CTRL0", "Z1VYKVAL", "Z1VYKUPL", "Z1VYKNAM"}), (strings{"0", "0", "", ""}));
}
