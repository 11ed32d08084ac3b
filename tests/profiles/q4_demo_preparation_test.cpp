/*
 * Checks that the q4 profile's full and quick pre-measurement generators, run by the command
 * engine against a demo device shim, send the expected queries in the expected order and fill
 * their contexts from the shim's settings. Each fixture test builds the shim from a JSON settings
 * string and wraps it in a recording connection, so the texts sent can be split back out. It then
 * installs the program catalog and looks the profile up by the shim's model name. A last test
 * walks the registered q4 profiles, checks that each measurement operation yields an object, and
 * checks that a stored context reads back equal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/target_profile_manager.h"
#include "model/speaker.h"
#include "model/speaker_profile.h"
#include "profiles/catalog.h"
#include "profiles/harness/short_names.h"
#include "profiles/q4/q4.h"
#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_quick_measurement_context.h"
#include "transport/connection_helper.h"
#include "transport/demo/device_shim_kvrc11b.h"
#include "transport/demo/shim_connection.h"

// The q4 profile's measurement preparations run by the command engine against
// the demo processor (type 3) and the demo compact receiver (type 5), whose
// identity replies the tests set. The devices report that they are on, so the
// quick preparation skips power-on and its 15 s wait; its 5 s settling wait is
// real.

namespace {

using vyk::test::strings;
using vyk::device_shim::device_shim_kvrc11b;

// Keeps every text the engine sends, in order.
class recording_connection final : public vyk::device_shim::shim_connection {
public:
    using shim_connection::shim_connection;
    // The bytes are appended before they are passed on, so the record holds everything the engine
    // handed over, whatever the base call returns.
    std::size_t sendBytes(const char* data, std::size_t length) override {
        stream.append(data, length);
        return shim_connection::sendBytes(data, length);
    }
    // Splits the recorded stream after each ';' and keeps the terminator, so "IDS?;Z1POW?;" gives
    // {"IDS?;", "Z1POW?;"}; a trailing fragment with no ';' is dropped.
    strings sent() const {
        strings texts;
        std::size_t from = 0;
        // For "IDS?;" the first ';' is at 4, so the text taken is substr(0, 5), and the search
        // resumes at 5.
        for (std::size_t end; (end = stream.find(';', from)) != std::string::npos; from = end + 1) {
            texts.push_back(stream.substr(from, end + 1 - from));
        }
        return texts;
    }
    std::string stream;
};

class demo_preparation : public ::testing::Test {
protected:
    // A false compact gives the processor (type 3) and a true one gives the compact receiver (type
    // 5). The catalog must be installed before the lookup by model name.
    void start(bool compact, const std::string& settings) {
        shim = std::make_shared<device_shim_kvrc11b>("", std::istringstream(settings), true, compact);
        connection = std::make_shared<recording_connection>(shim, shim->describe(0));
        engine = std::make_unique<vyk::connection_helper>(connection);
        vyk::profiles::install_program_catalog();
        // The dynamic_cast yields null when the profile found is not a kvr_q4_base, and the
        // assertion then stops the helper.
        profile = dynamic_cast<const vyk::kvr_q4_base*>(vyk::target_profile_manager::lookup(shim->model_name()));
        ASSERT_NE(profile, nullptr);
    }

    // One run, without retries.
    bool run(const std::unique_ptr<vyk::command_generator>& generator) {
        // The returned object is kept alive until the run ends. The first field is the progress
        // callback, which the other fixtures set to a lambda taking done and total; it is empty
        // here.
        const auto once = engine->override_settings({nullptr, false, false});
        // Clearing first makes sent() show only this run, so the order checks are not thrown off
        // by earlier commands.
        connection->stream.clear();
        return engine->execute_with_retry(generator);
    }

    std::shared_ptr<device_shim_kvrc11b> shim;
    std::shared_ptr<recording_connection> connection;
    std::unique_ptr<vyk::connection_helper> engine;
    const vyk::kvr_q4_base* profile = nullptr;
};

std::size_t count_of(const strings& texts, const std::string& text) {
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
}

}  // namespace

TEST_F(demo_preparation, the_processor_is_held_to_67_before_a_full_measurement_and_to_56_before_a_quick_one) {
    // IDS "00.60" is what the messages below call version 60. LCSP20 supplies profile_2's
    // reference level, and GCDU "0" is what the units check expects as imperial.
    start(false, R"({"Z1POW": "1", "IDS": "00.60", "LCSP20": "75.5", "Z1VYKVAL": "1", "GCDU": "0"})");
    ASSERT_EQ(profile->model_type(), 3);

    auto [full, context] = profile->pre_measurement_commands();
    // The full preparation needs 67, so it stops after its first query.
    EXPECT_FALSE(run(full)) << "version 60 is below 67";
    EXPECT_EQ(connection->sent(), strings{"IDS?;"}) << "nothing is read after the failed check";

    auto [quick, quick_context] = profile->pre_quick_measurement_commands();
    ASSERT_TRUE(run(quick));
    const strings sent = connection->sent();
    // Guards the end() - 7 below against a shorter record.
    ASSERT_GE(sent.size(), 7u);
    EXPECT_EQ(strings(sent.end() - 7, sent.end()),
              (strings{"LCSP40?;", "Z1VYKVAL?;", "IDS?;", "Z1POW?;", "IDS?;", "CTRL01;", "CTRL0?;"}))
        << "the host check, the power state, the settling wait and the mode entry; power-on skipped";
    EXPECT_EQ(count_of(sent, "Z1POW1;"), 0u);
    // Exactly one GCDU query is sent, and it comes before the seven-text tail checked above.
    EXPECT_EQ(count_of(sent, "GCDU?;"), 1u) << "the configuration queries run first";

    // A reference dynamic_cast throws on a wrong type, which gtest reports as a failure of the
    // test.
    const auto& q = dynamic_cast<const vyk::q4_priv::kvr_q4_quick_measurement_context&>(*quick_context);
    EXPECT_EQ(q.reference_level(vyk::speaker_profiles::profile_2()), 75.5);
    // Profile_1 has no reference level in the settings and reads 0.0. It still has a level offset,
    // and front left's offset is -6.0.
    EXPECT_EQ(q.reference_level(vyk::speaker_profiles::profile_1()), 0.0);
    EXPECT_TRUE(q.has_level_offset(vyk::speaker_profiles::profile_1()));
    EXPECT_EQ(q.level_offset(true, vyk::speaker_profiles::profile_1(), vyk::speakers::front_left()), -6.0);
    EXPECT_EQ(q.configuration_context().configuration().units, vyk::distance_units::imperial);
}

TEST_F(demo_preparation, the_processor_with_a_current_host_reads_its_configuration_for_a_full_measurement) {
    // With no IDS setting the demo replies 00.99, which is at least 67. With SSSP18 set to 1,
    // profile_1 reports surrounds and profile_2 does not.
    start(false, R"({"Z1POW": "1", "GCDU": "0", "SSSP18": "1"})");
    auto [full, context] = profile->pre_measurement_commands();
    ASSERT_TRUE(run(full)) << "the demo reports 00.99";
    const strings sent = connection->sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), "IDS?;");
    EXPECT_EQ(sent.back(), "GCDU?;");
    const auto& q4 = dynamic_cast<const vyk::q4_priv::kvr_q4_measurement_context&>(*context);
    EXPECT_EQ(q4.configuration().units, vyk::distance_units::imperial);
    EXPECT_TRUE(q4.entry_at(vyk::speaker_profiles::profile_1()).surrounds);
    EXPECT_FALSE(q4.entry_at(vyk::speaker_profiles::profile_2()).surrounds);
}

TEST_F(demo_preparation, the_compact_receiver_is_never_asked_for_its_host_version) {
    // Version 10 is below both thresholds, yet the run succeeds because the compact receiver skips
    // the host check altogether.
    start(true, R"({"Z1POW": "1", "IDS": "00.10", "GCDU": "0"})");
    ASSERT_EQ(profile->model_type(), 5);
    auto [full, context] = profile->pre_measurement_commands();
    ASSERT_TRUE(run(full));
    const strings sent = connection->sent();
    EXPECT_EQ(count_of(sent, "IDS?;"), 0u);
    EXPECT_EQ(sent.back(), "GCDU?;");
    EXPECT_EQ(context->get_distance_units(), vyk::distance_units::imperial);
}

TEST(registered_q4_profiles, answer_the_operations_of_a_measurement) {
    vyk::profiles::install_program_catalog();
    for (const auto* registered : vyk::q4_profiles()) {
        SCOPED_TRACE(registered->model_name());
        const auto* p = vyk::target_profile_manager::lookup(registered->model_code());
        // A lookup by model code must return the registered object itself, not an equal copy.
        ASSERT_EQ(p, registered);
        const auto [full, context] = p->pre_measurement_commands();
        ASSERT_NE(full, nullptr);
        ASSERT_NE(context, nullptr);
        const auto [quick, quick_context] = p->pre_quick_measurement_commands();
        EXPECT_NE(quick, nullptr);
        ASSERT_NE(quick_context, nullptr);
        EXPECT_FALSE(quick_context->speaker_profiles().empty());
        // A fresh context from the full preparation is enough to build a sweep.
        EXPECT_NE(p->sweep_commands(*context, vyk::speakers::front_left(), false), nullptr);
        EXPECT_NE(p->measurement_mode_commands(true, false, nullptr), nullptr);
        EXPECT_NE(p->measurement_mode_commands(false, false, nullptr), nullptr);
        EXPECT_NE(p->erase_commands(), nullptr);
        EXPECT_NE(p->poke_commands(), nullptr);
        const auto names = p->property_names();
        ASSERT_FALSE(names.empty());
        EXPECT_NE(p->lookup_property(names.front()), nullptr);
        EXPECT_NE(p->get_firmware_manager(), nullptr);
        EXPECT_NE(p->make_auto_level_manager(nullptr), nullptr);
        nlohmann::json stored;
        // Writing to JSON and reading back must give a context that equals the original.
        p->write_measurement_context(stored, *context);
        EXPECT_TRUE(p->read_measurement_context(stored)->equals(*context));
    }
}
