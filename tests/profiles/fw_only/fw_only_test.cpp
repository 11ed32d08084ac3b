/*
 * Checks the firmware-only profiles from vyk::fw_only_profiles(). Every measurement hook answers
 * with null or an empty value. Measurement mode and the firmware update are wrapped in taking and
 * giving back exclusive control. The firmware version is the only property, and the firmware
 * manager streams each model's update file. The shared acquire and release expectations go through
 * expect_golden_list, which compares each command's setter, getter, name, reply mode and timeout
 * in order. The firmware tests walk indices 0 and 1, so the list must hold at least two profiles.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/context_fixture.h"
#include "device/firmware_update.h"
#include "device/models/usb_device_table.h"
#include "model/version.h"
#include "profiles/fw_only/fw_only.h"
#include "profiles/harness/golden_list.h"
#include "profiles/harness/update_files.h"

namespace {

using vyk::fw_only;
using vyk::test::expect_golden_list;
using vyk::test::golden_command;

// Throws std::out_of_range past the end of the list and std::bad_cast if the entry is not a
// fw_only, so a changed list fails the test at once.
const fw_only& profile(std::size_t i) { return dynamic_cast<const fw_only&>(*vyk::fw_only_profiles().at(i)); }

// Both replies are awaited (reply mode 0). Taking control is allowed 15000 ms and giving it back
// 5000 ms; because the setter text is not empty, the golden list reads the setter's timeout.
const golden_command acquire{"CTRL1;", "CTRL?;", "Acquiring exclusive control...", 0, 15000};
const golden_command release{"CTRL0;", "CTRL?;", "Releasing exclusive control...", 0, 5000};

// Casts to the base manager to reach file_name, expected_variant, block_size and
// expected_product_id; throws std::bad_cast for another manager type.
const vyk::base_firmware_manager& manager_of(const fw_only& p) {
    return dynamic_cast<const vyk::base_firmware_manager&>(*p.get_firmware_manager());
}

}  // namespace

TEST(fw_only, answers_every_measurement_question_with_nothing) {
    const auto& p = profile(0);
    EXPECT_EQ(p.read_measurement_context(nlohmann::json(nullptr)), nullptr);
    EXPECT_EQ(p.read_measurement_context(nlohmann::json::parse(R"({"num_pos": 5})")), nullptr);
    // Starts as an empty object so the check below shows that writing replaced it with null.
    nlohmann::json written = nlohmann::json::object();
    // Nothing of the context is read: the stored form is null whatever it holds.
    p.write_measurement_context(written, vyk::testing::plan_context());
    EXPECT_TRUE(written.is_null());
    const auto [commands, context] = p.pre_measurement_commands();
    EXPECT_EQ(commands, nullptr);
    EXPECT_EQ(context, nullptr);
    const auto [quick_commands, quick] = p.pre_quick_measurement_commands();
    EXPECT_EQ(quick_commands, nullptr);
    EXPECT_EQ(quick, nullptr);
    EXPECT_EQ(p.erase_commands(), nullptr);
    EXPECT_EQ(p.optional_commands(), nullptr);
    EXPECT_EQ(p.calibration_sweep_commands(), nullptr);
    EXPECT_EQ(p.make_auto_level_manager(nullptr), nullptr);
    EXPECT_EQ(p.get_pairing_manager(), nullptr);
    // The power-on and poke lists exist but are empty, while the other lists above are null; the
    // test keeps that difference.
    ASSERT_NE(p.power_on_commands(), nullptr);
    EXPECT_EQ(p.power_on_commands()->size(), 0u);
    ASSERT_NE(p.poke_commands(), nullptr);
    EXPECT_EQ(p.poke_commands()->size(), 0u);
    const auto& b = p.dsp_parameters();
    EXPECT_EQ(b.filter_count, 0);
    EXPECT_FALSE(b.supports_correction);
    EXPECT_EQ(b.sweep_length, 0u);
    EXPECT_TRUE(b.speakers.empty());
    EXPECT_TRUE(b.speaker_profiles.empty());
    EXPECT_TRUE(b.sampling_frequencies.empty());
}

TEST(fw_only, measurement_mode_takes_and_gives_back_exclusive_control) {
    expect_golden_list(profile(1).measurement_mode_commands(true, false, nullptr).get(), {acquire});
    expect_golden_list(profile(1).measurement_mode_commands(false, true, nullptr).get(), {release});
}

TEST(fw_only, only_the_firmware_version_is_a_property) {
    const auto& p = profile(0);
    EXPECT_EQ(p.property_names(), std::vector<std::string>{"firmware_version"});
    EXPECT_EQ(p.lookup_property("vyk_eq"), nullptr);
    EXPECT_EQ(p.lookup_property("supports_vyk_mobile"), nullptr);
    const auto version = p.lookup_property("firmware_version");
    ASSERT_NE(version, nullptr);
    auto check = version->check_value();
    ASSERT_EQ(check->size(), 1u);
    // Passing the reply 'IDS1.2.3' to the query both verifies it and stores 1.2.3, which value()
    // then returns.
    EXPECT_EQ(check->next().verify_getter("IDS1.2.3"), vyk::command::VGR::verified);
    EXPECT_EQ(std::get<vyk::version_t>(*version->value()), (vyk::version_t{1, 2, 3}));
    EXPECT_EQ(version->set_value(vyk::version_t{1, 2, 4}), nullptr);  // read-only
}

// Kept as the products behave: the files are at 0.0.0, so nothing is ever
// offered and only a device at 0.0.0 counts as current.
TEST(fw_only_firmware, never_offers_an_update_and_counts_only_0_0_0_as_current) {
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& m = *profile(i).get_firmware_manager();
        for (const auto& v : {vyk::version_t{0, 0, 0}, vyk::version_t{0, 0, 1}, vyk::version_t{3, 1, 4}}) {
            // The third element of update_offer is the availability flag.
            EXPECT_FALSE(std::get<2>(m.update_offer(v)));
            EXPECT_EQ(m.is_current(v), (v == vyk::version_t{0, 0, 0}));
        }
        EXPECT_TRUE(m.offers_update_on_connect());
        EXPECT_FALSE(m.requires_host_minimum_check());
        // Starts true so the check shows that the call clears it.
        bool supported = true;
        EXPECT_EQ(m.host_minimum_version_commands(supported), nullptr);
        EXPECT_FALSE(supported);
    }
}

TEST(fw_only_firmware, set_up_takes_control_before_and_releases_it_after) {
    auto [before, after, context] = profile(0).get_firmware_manager()->update_setup();
    expect_golden_list(before.get(), {acquire});
    ASSERT_NE(after, nullptr);
    expect_golden_list(after.get(), {release});
    EXPECT_NE(context, nullptr);
}

TEST(fw_only_firmware, streams_the_models_file_always_with_the_resume_step) {
    vyk::test::scratch_folder folder("fw_only_fw");
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& p = profile(i);
        const auto& m = manager_of(p);
        const std::string code(p.model_code());
        EXPECT_EQ(m.file_name(), code + " v0.0.0.upd");
        EXPECT_EQ(m.expected_variant(), 2u);
        EXPECT_EQ(m.block_size(), 128);
        // Writes variant 2, build 0, the manager's own product id and a 200-byte sub payload. With
        // 128-byte blocks that is one full block and one of 72 bytes, hence the two blocks counted
        // below.
        vyk::test::write_update_file(folder.path() / std::string(m.file_name()), 2, 0, m.expected_product_id(), 200);
        vyk::firmware_manager::setup prepared;
        // The resume step comes first both for a device at 0.0.0 and for one at 2.0.0.
        for (const auto& v : {vyk::version_t{0, 0, 0}, vyk::version_t{2, 0, 0}}) {
            auto stream = m.update_commands(folder.text(), v, prepared);
            EXPECT_EQ(stream->next().name(), "resumed update") << code;
            EXPECT_EQ(stream->size(), 5u) << code;  // resume, erase, 2 blocks, finish
        }
        // The same file with the product id off by one must make update_commands throw
        // std::invalid_argument with the exact message below.
        vyk::test::write_update_file(folder.path() / std::string(m.file_name()), 2, 0, m.expected_product_id() + 1,
                                     200);
        try {
            m.update_commands(folder.text(), vyk::version_t{0, 0, 0}, prepared);
            ADD_FAILURE() << code << ": a file of another product was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(),
                         "Invalid firmware update file (the firmware update file is meant for a different product)");
        }
    }
}
