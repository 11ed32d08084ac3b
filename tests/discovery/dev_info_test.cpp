/*
 * Tests dev_info_impl. Its texts and capability flags come from the descriptor and the target
 * profile it is given. Its text getters return whole, consistent copies while another thread calls
 * update() with a different descriptor and profile. no_pairing_context gives a profile pairing
 * support with no behaviour.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "discovery/dev_info.h"
#include "discovery/fake_devices.h"

using vyk::dev_info_impl;
using vyk::testing::descriptor;
using vyk::testing::test_profile;

namespace {

// Every override returns an empty, false, zero or null value. Only the manager's presence on a
// profile matters to these tests.
class no_pairing_context : public vyk::pairing_manager {
public:
    std::pair<std::unique_ptr<vyk::command_generator>, std::unique_ptr<vyk::pairing_manager_context>> query_commands()
        const override {
        return {};
    }
    std::vector<vyk::SPEAKER_ID> type_options(std::size_t) const override { return {}; }
    const std::vector<std::string>& type_names() const override { return names_; }
    bool is_right(const vyk::pairing_manager_context&) const override { return false; }
    std::string display_name(const vyk::pairing_manager_context&) const override { return {}; }
    int max_name_length(const vyk::pairing_manager_context&) const override { return 0; }
    bool is_paired(const vyk::pairing_manager_context&) const override { return false; }
    std::unique_ptr<vyk::command_generator> play_id_tone_commands(const vyk::pairing_manager_context&) const override {
        return nullptr;
    }
    std::vector<vyk::pairing_step> set_name_and_type_commands(vyk::pairing_manager_context&, const std::string&,
                                                              bool) const override {
        return {};
    }

private:
    // Kept as a member, so type_names() can return a reference that outlives the call.
    std::vector<std::string> names_;
};

}  // namespace

TEST(dev_info, texts_and_flags_come_from_the_descriptor_and_the_profile) {
    vyk::testing::firmware_plan plan;
    const test_profile updatable("FW1", &plan);
    vyk::testing::fixture_profile pair(nullptr, std::make_unique<no_pairing_context>(), 3, "PAIR", "Speaker pair");
    vyk::testing::fixture_profile firmware_only(std::make_unique<vyk::testing::fake_firmware_manager>(plan), nullptr,
                                                1, "FWO", "Firmware only");
    // With correction unsupported, profile_option_flag becomes false.
    firmware_only.parameters.supports_correction = false;

    // The last two arguments become the device's path and serial number, as the checks below show.
    auto demo = descriptor("Demo", "FW1", connection_kinds::demo, 0, "demo mode", "DEMO");
    const dev_info_impl demo_device(demo, &updatable, {});
    EXPECT_EQ(demo_device.friendly_name(), "Demo");
    // The model name is the profile's code prefixed with "Model". The brand comes from the test
    // profile.
    EXPECT_EQ(demo_device.model_name(), "Model FW1");
    EXPECT_EQ(demo_device.brand_name(), "Strandel");
    EXPECT_EQ(demo_device.serial_number(), "DEMO");
    EXPECT_EQ(demo_device.path(), "demo mode");
    EXPECT_TRUE(demo_device.is_demo());
    // The profile's firmware plan alone makes the device updatable.
    EXPECT_TRUE(demo_device.supports_firmware_update());
    EXPECT_TRUE(demo_device.profile_option_flag());

    const dev_info_impl pair_over_usb(descriptor("Pair", "PAIR", connection_kinds::usb), &pair, {});
    const dev_info_impl pair_over_network(descriptor("Pair", "PAIR", connection_kinds::network), &pair, {});
    // The same pairing profile supports pairing over usb but not over network, so the connection
    // kind decides as well.
    EXPECT_TRUE(pair_over_usb.supports_pairing());
    EXPECT_FALSE(pair_over_network.supports_pairing());
    EXPECT_FALSE(pair_over_usb.supports_firmware_update());
    EXPECT_FALSE(pair_over_usb.is_demo());

    const dev_info_impl only_firmware(descriptor("Box", "FWO"), &firmware_only, {});
    EXPECT_TRUE(only_firmware.supports_firmware_update());
    EXPECT_FALSE(only_firmware.profile_option_flag()) << "never listed by the correction screens";
}

// The user interface reads a device's texts while discovery updates it.
TEST(dev_info, texts_read_during_updates_are_whole_copies_of_one_state) {
    // Two distinct profiles with different model codes, so the model text changes along with the
    // name.
    const test_profile first("AAAA"), second("BBBB");
    // The names have different lengths, so a read that mixes the two states shows up as a wrong or
    // cut string.
    const std::string name_a(200, 'a');
    const std::string name_b(300, 'b');
    auto a = descriptor(name_a, "AAAA");
    auto b = descriptor(name_b, "BBBB");
    dev_info_impl device(a, &first, {});
    std::atomic<bool> done{false};
    // Alternates the device between the two whole states until the reader is done.
    std::thread writer([&] {
        for (int i = 0; !done; ++i) device.update(i % 2 ? a : b, i % 2 ? &first : &second, {});
    });
    int torn = 0;
    // Each read must equal one of the two whole values. Anything else counts as torn.
    for (int i = 0; i < 100000; ++i) {
        const std::string name = device.friendly_name();
        const std::string model = device.model_name();
        if (name != name_a && name != name_b) ++torn;
        if (model != "Model AAAA" && model != "Model BBBB") ++torn;
    }
    // Stops the writer before joining it. Otherwise join would never return.
    done = true;
    writer.join();
    EXPECT_EQ(torn, 0);
}
