/*
 * Tests microphone_enumerator_proc_impl over a fake endpoint provider. A demo device lists one
 * fixed descriptor whose open needs no provider, while a real device lists the provider's
 * endpoints anew on each list call. open picks an entry from the last list and throws
 * std::out_of_range past its end or before any list. open_with_calibration carries a calibration
 * path and serial into the handle. The fixture counts how often the enumerator factory runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "audio/microphone_enumerator.h"
#include "pals/audio/fake_capture_endpoint.h"

using ::testing::ElementsAre;
using vyk::microphone_descriptor;
using vyk::microphone_enumerator_proc_impl;
using vyk::test::fake_endpoint_provider;

namespace {

// Device info that only answers is_demo, which is all the enumerator is given to choose between
// the demo and real paths.
struct fake_device_info {
    bool demo = false;
    bool is_demo() const { return demo; }
};

struct microphone_selection : ::testing::Test {
    std::shared_ptr<fake_endpoint_provider> provider = std::make_shared<fake_endpoint_provider>();
    int enumerators_made = 0;

    std::shared_ptr<microphone_enumerator_proc_impl> selection(bool demo) {
        return std::make_shared<microphone_enumerator_proc_impl>(
            std::make_shared<fake_device_info>(fake_device_info{demo}), [this] {
                // Counts factory calls; the second test expects one even after two list calls, so
                // the enumerator is built once and reused.
                ++enumerators_made;
                return vyk::mini_pals::acap::make_windows_capture_enumerator(CreateAudioRecEnumerator(provider));
            });
    }
};

}  // namespace

TEST_F(microphone_selection, a_demo_device_offers_the_demo_microphone_alone_which_opens_without_hardware) {
    provider->add();  // a supported USB microphone is plugged in
    auto microphones = selection(true);
    const auto list = microphones->list();
    EXPECT_THAT(list, ElementsAre(microphone_descriptor{3, 1, 0, 0, 0}));
    const auto handle = microphones->open(0, list[0]);
    EXPECT_FALSE(handle->recorder);
    // No enumeration at all shows the demo path never reaches the provider, even with a microphone
    // plugged in.
    EXPECT_EQ(provider->enumerations, 0);
}

TEST_F(microphone_selection, a_real_device_offers_the_plugged_in_microphones_listed_afresh_each_time) {
    auto microphones = selection(false);
    EXPECT_TRUE(microphones->list().empty());
    // The two hex fields of this id come back as the last two descriptor fields below.
    provider->add()->usb_id = "7c4e:1019\n";
    const auto list = microphones->list();
    EXPECT_THAT(list, ElementsAre(microphone_descriptor{0, 2, 0, 0x7c4e, 0x1019}));
    // One enumeration per list call: the first saw nothing, the second the added endpoint.
    EXPECT_EQ(provider->enumerations, 2);
    EXPECT_EQ(enumerators_made, 1);
    try {
        // Index 1 on a one-entry list is one past the end; the message text is pinned as well as
        // the type.
        microphones->open(list.size(), list[0]);
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid vector subscript");
    }
}

TEST_F(microphone_selection, a_calibration_file_goes_with_the_opened_microphone_and_plain_open_has_none) {
    provider->add();
    auto microphones = selection(false);
    const auto list = microphones->list();
    const auto plain = microphones->open(0, list[0]);
    EXPECT_TRUE(plain->recorder);
    EXPECT_EQ(plain->calibration_file_path, "");
    EXPECT_EQ(plain->calibration_serial, "");
    const auto calibrated = microphones->open_with_calibration(0, list[0], "/cal/77.cal", "77");
    EXPECT_EQ(calibrated->calibration_file_path, "/cal/77.cal");
    EXPECT_EQ(calibrated->calibration_serial, "77");
    const auto empty = microphones->open_with_calibration(0, list[0], "", "");
    EXPECT_EQ(empty->calibration_file_path, "") << "the recorders then use the built-in correction";
}

TEST_F(microphone_selection, opening_before_any_list_finds_no_entry) {
    provider->add();
    auto microphones = selection(false);
    // Nothing has been listed yet, so even index 0 has no entry.
    EXPECT_THROW(microphones->open(0, microphone_descriptor{0, 3, 0, 0x7c4e, 0x1005}), std::out_of_range);
}
