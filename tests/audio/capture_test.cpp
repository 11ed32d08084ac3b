/*
 * Tests how microphones are classified, listed, opened and captured from, using a fake endpoint
 * provider. The fixture hands one shared provider to the enumerator, so tests plug fake devices,
 * list them, open them and then start a capture. Each plugged device returns a shared state
 * object: tests set failure results on it, push packets and timeouts, and read back its level,
 * mute flag and live clients. Captured log text from the "Audio" channel lets tests check
 * messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/audio_streams.h"
#include "audio/capture.h"
#include "audio/hard_coded_correction.h"
#include "log_capture.h"
#include "pals/audio/fake_capture_endpoint.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using vyk::microphone_descriptor;
using vyk::microphone_handle;
using vyk::mini_pals::acap::audio_capture_exception;
using vyk::mini_pals::acap::classify_microphone;
using vyk::mini_pals::acap::make_windows_capture;
using vyk::mini_pals::acap::make_windows_capture_enumerator;
using vyk::mini_pals::acap::single_shot;
using vyk::test::eventually;
using vyk::test::fake_device_state;
using vyk::test::fake_endpoint_provider;
namespace mp = vyk::mini_pals;

namespace {

// Members initialize in declaration order, so the provider exists before the enumerator is built
// from it.
struct microphones : ::testing::Test {
    vyk::testing::log_capture logs{"Audio"};
    std::shared_ptr<fake_endpoint_provider> provider = std::make_shared<fake_endpoint_provider>();
    std::unique_ptr<mp::acap::capture_enumerator> enumerator =
        make_windows_capture_enumerator(CreateAudioRecEnumerator(provider));

    // usb_id takes text such as "7c4e:1005\n", and an empty string gives a device without ids. The
    // state is returned so the test can drive the device.
    std::shared_ptr<fake_device_state> plug(std::string name, std::string usb_id) {
        auto d = provider->add();
        d->adapter = std::move(name);
        d->description = "";
        d->usb_id = std::move(usb_id);
        return d;
    }
    // Lists without the demo entry and opens index 0 with no calibration path or serial. list.at
    // throws if nothing is listed.
    std::shared_ptr<microphone_handle> open_first() {
        const auto list = enumerator->list(false);
        return enumerator->open(0, list.at(0), "", "");
    }
};

// Returns the message so tests compare its exact text. A call that throws nothing gives a sentinel
// string, which fails the comparison instead of passing.
std::string out_of_range_text(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::out_of_range& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

}  // namespace

// The demo descriptor comes back only for the exact name with zero ids, so a trailing space or
// nonzero ids reject it. For product 0x1005 the brand depends on the name, and swapped vendor and
// product are rejected.
TEST(classify_microphone, supported_ids_give_model_and_brand_and_every_other_device_is_rejected) {
    struct row {
        const char* name;
        std::uint16_t vendor;
        std::uint16_t product;
        std::optional<microphone_descriptor> expected;
    };
    const auto usb = [](std::int32_t model, std::int32_t brand, std::uint16_t vendor, std::uint16_t product) {
        return std::optional<microphone_descriptor>(microphone_descriptor{0, model, brand, vendor, product});
    };
    for (const auto& r : std::vector<row>{
             {"Demo", 0, 0, microphone_descriptor{3, 1, 0, 0, 0}},
             {"Demo", 0x7c4e, 0x1002, std::nullopt},
             {"Demo ", 0, 0, std::nullopt},
             {"Built-in Audio", 0, 0, std::nullopt},
             {"VYK Mic", 0x7c4e, 0x1000, usb(0, 0, 0x7c4e, 0x1000)},
             {"Other Mic", 0x7c4e, 0x1003, usb(0, 1, 0x7c4e, 0x1003)},
             {"Other Mic", 0x7c4e, 0x1001, usb(0, 0, 0x7c4e, 0x1001)},
             {"Other Mic", 0x7c4e, 0x1004, usb(0, 0, 0x7c4e, 0x1004)},
             {"USB VYK Mic", 0x7c4e, 0x1005, usb(3, 0, 0x7c4e, 0x1005)},
             {"Velqor Mic", 0x7c4e, 0x1005, usb(3, 0, 0x7c4e, 0x1005)},
             {"vyk velqor", 0x7c4e, 0x1005, usb(3, 1, 0x7c4e, 0x1005)},
             {"Mic", 0x7c4e, 0x1006, usb(1, 0, 0x7c4e, 0x1006)},
             {"Mic", 0x7c4e, 0x100f, usb(1, 0, 0x7c4e, 0x100f)},
             {"Mic", 0x7c4e, 0x1019, usb(2, 0, 0x7c4e, 0x1019)},
             {"Mic", 0x6b2f, 0x1003, usb(0, 2, 0x6b2f, 0x1003)},
             {"VYK Mic", 0x6b2f, 0x1003, usb(0, 2, 0x6b2f, 0x1003)},
             {"Mic", 0x7c4e, 0x1002, std::nullopt},
             {"Mic", 0x7c4e, 0x101a, std::nullopt},
             {"Mic", 0x6b2f, 0x1005, std::nullopt},
             {"Mic", 0x1005, 0x7c4e, std::nullopt},
         }) {
        // The name and hex ids in the message identify the failing row.
        EXPECT_EQ(classify_microphone(r.name, r.vendor, r.product), r.expected)
            << r.name << " " << std::hex << r.vendor << ":" << r.product;
    }
}

// Of the four plugged devices only two are listed, in plug order. Opening list index 1 reaches the
// fourth plugged device, as its vendor id shows, so indexes count listed microphones only, and
// index 2 is past the end.
TEST_F(microphones, the_list_keeps_supported_microphones_in_step_with_the_devices_it_opens) {
    plug("USB VYK Mic", "7c4e:1005\n");
    plug("Built-in Audio", "");
    plug("Unknown Mic", "7c4e:1002\n");
    plug("Pellorwinde Mic", "6b2f:1003\n");
    const auto list = enumerator->list(false);
    EXPECT_THAT(list, ElementsAre(microphone_descriptor{0, 3, 0, 0x7c4e, 0x1005},
                                  microphone_descriptor{0, 0, 2, 0x6b2f, 0x1003}));
    const auto second = enumerator->open(1, list[1], "/cal/123.cal", "123");
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
    ASSERT_TRUE(second->recorder);
    second->recorder->GetUsbIds(vendor, product);
    EXPECT_EQ(vendor, 0x6b2f);
    EXPECT_EQ(second->descriptor, list[1]);
    EXPECT_EQ(second->calibration_file_path, "/cal/123.cal");
    EXPECT_EQ(second->calibration_serial, "123");
    EXPECT_EQ(out_of_range_text([&] { enumerator->open(2, list[1], "", ""); }), "invalid vector subscript");
}

// A demo list never enumerates devices, and its open gives a handle without a recorder whatever
// index is passed, so a capture on it throws.
TEST_F(microphones, the_demo_list_is_the_demo_microphone_alone_and_needs_no_device) {
    plug("USB VYK Mic", "7c4e:1005\n");
    const auto list = enumerator->list(true);
    EXPECT_THAT(list, ElementsAre(microphone_descriptor{3, 1, 0, 0, 0}));
    EXPECT_EQ(provider->enumerations, 0);
    const auto handle = enumerator->open(7, list[0], "", "");
    EXPECT_FALSE(handle->recorder);
    EXPECT_EQ(handle->descriptor, list[0]);
    EXPECT_THROW(make_windows_capture(handle, nullptr, 48000, 0.0), audio_capture_exception)
        << "nothing to capture from";
}

// One device whose id query fails empties the whole list, and the error code is logged. Entries of
// the earlier good list are dropped too, so index 0 no longer opens.
TEST_F(microphones, a_failed_enumeration_is_logged_and_lists_nothing) {
    plug("USB VYK Mic", "7c4e:1005\n");
    ASSERT_EQ(enumerator->list(false).size(), 1u);
    provider->add()->usb_id_result = mp::capture_result::device_invalidated;
    EXPECT_TRUE(enumerator->list(false).empty());
    EXPECT_THAT(logs.text(), HasSubstr("Core Audio Interface error 0x88890004"));
    EXPECT_EQ(out_of_range_text([&] { enumerator->open(0, microphone_descriptor{}, "", ""); }),
              "invalid vector subscript")
        << "the entries of the earlier list are gone";
}

// The id is vendor_product_windows from the USB ids, and the level reaches the device as a float.
// Samples are scaled by 32768, so 16384 gives 0.5 and 8192 gives 0.25. The one-sample first packet
// is absent from the result, and the fifth sample falls beyond the four the stream takes.
// Destroying the capture logs its destructor and leaves no live client.
TEST_F(microphones, a_capture_device_sets_the_level_records_into_its_stream_and_stops_when_destroyed) {
    auto device = plug("USB VYK Mic", "7c4e:100f\n");
    const auto microphone = open_first();
    single_shot stream(4);
    stream.arm({});
    auto capture = make_windows_capture(microphone, &stream, 48000, 12.0);
    EXPECT_EQ(capture->id(), "7c4e_100f_windows");
    EXPECT_NO_THROW(vyk::make_hard_coded_correction(capture->id())) << "the key of its built-in correction";
    EXPECT_EQ(device->level, 12.0f);
    EXPECT_FALSE(device->muted);
    device->push_packet({0});  // settling
    device->push_packet({16384, -16384, 8192, 0, 1});
    ASSERT_TRUE(eventually([&] { return stream.is_complete(); }));
    EXPECT_THAT(stream.take_samples(), ElementsAre(0.5, -0.5, 0.25, 0.0));
    capture.reset();
    EXPECT_THAT(logs.text(), HasSubstr("~windows_capture()"));
    EXPECT_EQ(device->clients_alive, 0);
}

// The calibration path and serial passed to open come back unchanged from the capture.
TEST_F(microphones, a_capture_device_reports_its_calibration_source) {
    plug("USB VYK Mic", "7c4e:1005\n");
    const auto list = enumerator->list(false);
    single_shot stream(4);
    auto capture = make_windows_capture(enumerator->open(0, list[0], "/cal/9.cal", "9"), &stream, 48000, 0.0);
    EXPECT_EQ(capture->id(), "7c4e_1005_windows");
    EXPECT_EQ(capture->calibration_file_path(), "/cal/9.cal");
    EXPECT_EQ(capture->calibration_serial(), "9");
}

// A failed initialize throws from construction with location "windows_capture()" and code 0. Once
// the loop is running, the pushed timeouts raise an error that is rethrown by stream.is_complete()
// on the test thread. The lambda returns false until that throw appears.
TEST_F(microphones, setup_failures_leave_as_capture_exceptions_and_loop_failures_reach_the_next_poll) {
    auto device = plug("USB VYK Mic", "7c4e:1005\n");
    const auto microphone = open_first();
    single_shot stream(4);
    device->initialize_result = mp::capture_result::unsupported_format;
    try {
        make_windows_capture(microphone, &stream, 48000, 0.0);
        FAIL() << "no exception";
    } catch (const audio_capture_exception& e) {
        EXPECT_STREQ(e.where(), "windows_capture()");
        EXPECT_EQ(e.code(), 0);
        EXPECT_THAT(e.what(), HasSubstr("does not support the specified format"));
    }
    device->initialize_result = mp::capture_result::ok;
    auto capture = make_windows_capture(microphone, &stream, 48000, 0.0);
    device->push_timeouts(6);
    ASSERT_TRUE(eventually([&] {
        try {
            stream.is_complete();
            return false;
        } catch (const audio_capture_exception& e) {
            EXPECT_STREQ(e.where(), "audio loop");
            EXPECT_EQ(std::string(e.what()),
                      "Audio capture error, check the connection between the microphone and your PC (Timeout)");
            return true;
        }
    }));
}

// A stop that fails during destruction leaves the recorder refusing Start with runtime_error. A
// new capture reopens the device first and succeeds once stops work again.
TEST_F(microphones, a_new_capture_device_recovers_from_a_stop_that_failed) {
    auto device = plug("USB VYK Mic", "7c4e:1005\n");
    const auto microphone = open_first();
    single_shot stream(4);
    device->stop_result = mp::capture_result::device_invalidated;
    make_windows_capture(microphone, &stream, 48000, 0.0).reset();
    EXPECT_THROW(microphone->recorder->Start(&stream, 48000), std::runtime_error) << "the failed stop is pending";
    device->stop_result = mp::capture_result::ok;
    EXPECT_NO_THROW(make_windows_capture(microphone, &stream, 48000, 0.0)) << "it opens the device again first";
}
