/*
 * Runs the real dqs_subs profiles against each demo subwoofer type. The fixture builds the demo
 * shim for the parameter, links it to a recording connection and wraps that in a connection
 * helper. It then picks the profile whose model code equals the shim's model name. Tests run the
 * profile's command lists one at a time and check the shim's stored values and the exact texts
 * sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "log_capture.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/dqs_subs/dqs_subs.h"
#include "profiles/harness/engine_runner.h"
#include "transport/connection_helper.h"
#include "transport/demo/device_shim_dqs.h"
#include "transport/demo/shim_connection.h"

// The powered subwoofer profiles driven by the command engine against all five
// demo subwoofers, plain (types 0 and 1) and with the extended DSP (2 to 4).
// Reply waits are recorded, not slept.

namespace {

using strings = std::vector<std::string>;
namespace s = vyk::speakers;

// The demo subwoofer with its stored values open to the test.
class device_shim_dqs final : public vyk::device_shim::device_shim_dqs {
public:
    using vyk::device_shim::device_shim_dqs::device_shim_dqs;
    using vyk::device_shim::device_shim_dqs::get_value;
};

// Keeps every text the engine sends, in order.
class recording_connection final : public vyk::device_shim::shim_connection {
public:
    using shim_connection::shim_connection;
    std::size_t sendBytes(const char* data, std::size_t length) override {
        // The bytes are recorded before they are passed on, so stream holds every text sent since
        // run last cleared it.
        stream.append(data, length);
        return shim_connection::sendBytes(data, length);
    }
    strings sent() const {
        strings texts;
        std::size_t from = 0;
        // Splits the stream after each ';' and keeps the ';', so "VYKCRP1;VYKCRP?;" becomes
        // {"VYKCRP1;", "VYKCRP?;"}. Any trailing text with no ';' is dropped.
        for (std::size_t end; (end = stream.find(';', from)) != std::string::npos; from = end + 1) {
            texts.push_back(stream.substr(from, end + 1 - from));
        }
        return texts;
    }
    std::string stream;
};

class demo_subwoofer : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        shim = std::make_shared<device_shim_dqs>("", GetParam(), std::istringstream("{}"));
        connect();
        // If several profiles share the code, the last one wins.
        for (const auto* p : vyk::dqs_subs_profiles()) {
            if (p->model_code() == shim->model_name()) profile = dynamic_cast<const vyk::dqs_subs*>(p);
        }
        // An ASSERT in SetUp ends the test before its body runs when no profile matches.
        ASSERT_NE(profile, nullptr) << shim->model_name();
    }

    void connect() {
        // The old helper is released before the connection is replaced. Each call gives a fresh
        // connection, which the passcode test needs in order to see the lock.
        engine.reset();
        connection = std::make_shared<recording_connection>(shim, shim->describe(0));
        engine = std::make_unique<vyk::connection_helper>(connection);
    }

    // One run, without retries.
    bool run(const std::unique_ptr<vyk::command_generator>& generator) {
        const auto once = engine->override_settings({nullptr, false, false});
        // Clearing the stream makes sent() show only what this run sent.
        connection->stream.clear();
        return engine->execute_with_retry(generator);
    }

    vyk::test::recorded_reply_waits waits;
    std::shared_ptr<device_shim_dqs> shim;
    std::shared_ptr<recording_connection> connection;
    std::unique_ptr<vyk::connection_helper> engine;
    const vyk::dqs_subs* profile = nullptr;
};

}  // namespace

TEST_P(demo_subwoofer, the_demo_is_a_row_of_its_brand_whose_dsp_matches_its_volume) {
    EXPECT_EQ(profile->brand_name(), shim->brand_name());
    // The profile has the extended DSP exactly when the demo stores "40" under VOL.
    EXPECT_EQ(profile->extended_dsp(), shim->get_value("VOL") == "40");
}

TEST_P(demo_subwoofer, measures_sweeps_and_calibrates) {
    // The steps run in order: prepare, enter measurement mode, sweep the subwoofer, sweep none
    // (VYKCRP back to 0), calibration sweep, leave measurement mode. Each step asserts success
    // before the next one starts.
    auto [prepare, context] = profile->pre_measurement_commands();
    ASSERT_TRUE(run(prepare));
    ASSERT_TRUE(run(profile->measurement_mode_commands(true, true, nullptr)));
    EXPECT_EQ(shim->get_value("CTRL"), "1");
    EXPECT_EQ(shim->get_value("VYKMEN"), "0");
    ASSERT_TRUE(run(profile->sweep_commands(*context, s::subwoofer(), false)));
    EXPECT_EQ(shim->get_value("VYKCRP"), "1");
    // Plain subwoofers first set the calibration level to 0 and read it back before starting the
    // sweep. Extended ones only start the sweep and read it back.
    const strings start = profile->extended_dsp() ? strings{"VYKCRP1;", "VYKCRP?;"}
                                                  : strings{"VYKCLS0;", "VYKCLS?;", "VYKCRP1;", "VYKCRP?;"};
    EXPECT_EQ(connection->sent(), start);
    ASSERT_TRUE(run(profile->sweep_commands(*context, s::none(), false)));
    EXPECT_EQ(shim->get_value("VYKCRP"), "0");
    ASSERT_TRUE(run(profile->calibration_sweep_commands()));
    EXPECT_EQ(shim->get_value("VYKCLS"), "-20");
    ASSERT_TRUE(run(profile->measurement_mode_commands(false, true, nullptr)));
    EXPECT_EQ(shim->get_value("CTRL"), "0");
}

TEST_P(demo_subwoofer, takes_an_upload) {
    vyk::profile_flags enables;
    enables.insert_or_assign(vyk::speaker_profiles::profile_1(), true);
    auto [prepare, context] = profile->pre_measurement_commands();
    const std::unique_ptr<vyk::command_generator> upload =
        profile->upload_commands(*context, {"A", {}, 1, {}, {}, {}, {}, enables, {}});
    ASSERT_TRUE(run(upload));
    // The erase is read back; the header, the blocks and the finish are not.
    EXPECT_EQ(connection->sent().size(), profile->extended_dsp() ? 7u : 6u);
}

TEST_P(demo_subwoofer, sets_the_level_and_reads_it_back_with_the_extended_dsp) {
    auto manager = profile->make_auto_level_manager(nullptr);
    // Only subwoofers with the extended DSP get an auto level manager; plain ones get nullptr.
    if (!profile->extended_dsp()) {
        EXPECT_EQ(manager, nullptr);
        return;
    }
    ASSERT_NE(manager, nullptr);
    double level = -12.5;
    ASSERT_TRUE(run(manager->set_chirp_level_commands(level)));
    // The level is sent exactly as "-12.5" and read back at once. The separate read-back run must
    // then return the same value.
    EXPECT_EQ(connection->sent(), (strings{"VYKCLS-12.5;", "VYKCLS?;"}));
    double read_back = 0.0;
    ASSERT_TRUE(run(manager->update_chirp_level_offset(read_back)));
    EXPECT_EQ(read_back, -12.5);
}

TEST_P(demo_subwoofer, quick_preparation_checks_the_correction_only_with_the_extended_dsp) {
    auto [prepare, context] = profile->pre_quick_measurement_commands();
    ASSERT_TRUE(run(prepare));
    EXPECT_EQ(context->has_level_offset(vyk::speaker_profiles::profile_1()), profile->extended_dsp());
    // Only the extended DSP sends the correction query. Both kinds then switch zone 1 on and read
    // it back.
    EXPECT_EQ(connection->sent(), profile->extended_dsp() ? (strings{"VYKVAL?;", "Z1POW1;", "Z1POW?;"})
                                                          : (strings{"Z1POW1;", "Z1POW?;"}));
    ASSERT_TRUE(run(context->prepare_commands(true, nullptr)));
    ASSERT_TRUE(run(context->sweep_commands(false, vyk::speaker_profiles::profile_1(), s::subwoofer())));
    // The quick sweep level left on the demo is -6 with the extended DSP and 0 without it.
    EXPECT_EQ(shim->get_value("VYKCLS"), profile->extended_dsp() ? "-6" : "0");
    ASSERT_TRUE(run(context->cleanup_commands(false, vyk::speaker_profiles::profile_1())));
    EXPECT_EQ(shim->get_value("CTRL"), "0");
}

TEST_P(demo_subwoofer, a_set_passcode_locks_the_next_connection_and_never_reaches_the_log) {
    vyk::testing::log_capture log("connection_helper");
    auto passcode = profile->lookup_property("passcode");
    // After the passcode is set, connect() opens a new connection. On that connection
    // check_passcode must read "0". The captured log must show the CPC command but never the
    // passcode digits.
    ASSERT_TRUE(run(passcode->set_value(std::string("4821"))));
    connect();
    auto state = profile->lookup_property("check_passcode");
    ASSERT_TRUE(run(state->check_value()));
    EXPECT_EQ(std::get<std::string>(*state->value()), "0");
    EXPECT_NE(log.text().find("CPC"), std::string::npos);
    EXPECT_EQ(log.text().find("4821"), std::string::npos);
}

// Each test runs once for every demo type from 0 to 4.
INSTANTIATE_TEST_SUITE_P(every_demo_subwoofer, demo_subwoofer, ::testing::Values(0, 1, 2, 3, 4));
