/*
 * Tests AudioRec and its enumerator against fake_endpoint_provider, whose fake_device_state
 * scripts results, packets and timeouts and records each call the recorder makes. The recorder
 * fixture adds one device, enumerates it, opens it and starts capture into a recording_sink.
 * Errors raised on the capture thread arrive at the sink as text, and expect_error waits for them.
 * Tests cover names and USB ids at enumeration, failures at Open, level setting, the capture
 * format, packet flags, timeouts, level changes by another program, failed stops, and the texts
 * HrText gives for result codes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "pals/audio/audio_rec.h"
#include "pals/audio/fake_capture_endpoint.h"

using ::testing::ElementsAre;
using ::testing::Pair;
using vyk::test::eventually;
using vyk::test::fake_device_state;
using vyk::test::fake_endpoint_provider;
using vyk::test::recording_sink;
namespace mp = vyk::mini_pals;

namespace {

// The device_invalidated result is reported with this text, alone or inside the Core Audio message
// built around its code.
const std::string unplugged =
    "The audio endpoint device has been unplugged, or the audio hardware or associated hardware resources have "
    "been reconfigured, disabled, removed, or otherwise made unavailable for use.";
const std::string timeout_text =
    "Audio capture error, check the connection between the microphone and your PC (Timeout)";
const std::string level_text =
    "Audio capture error, Another program has changed the recording level. Please close all other applications.";
const std::string discontinuity_text =
    "Audio capture error, check the connection between the microphone and your PC (Discontinuity detected).";
const std::string timestamp_text =
    "Audio capture error, check the connection between the microphone and your PC (Timestamp error).";

// Returns what() of any std::exception f throws, or "(nothing thrown)" when f returns normally.
std::string thrown_text(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

struct recorder : ::testing::Test {
    std::shared_ptr<fake_endpoint_provider> provider = std::make_shared<fake_endpoint_provider>();
    // Members are initialised in declaration order, so the device is already in the provider when
    // the enumerator is created.
    std::shared_ptr<fake_device_state> device = provider->add();
    std::unique_ptr<AudioRecEnumerator> enumerator = CreateAudioRecEnumerator(provider);
    // Declared before the recorder, which stops into it when destroyed.
    recording_sink sink;
    std::unique_ptr<AudioRec> rec;

    std::vector<AudioRecDeviceEntry> enumerate() {
        std::vector<AudioRecDeviceEntry> entries;
        enumerator->Enumerate(entries);
        return entries;
    }
    AudioRec& open() {
        // Opens the first listed entry; at(0) throws if enumeration lists nothing.
        rec = enumerator->Open(enumerate().at(0));
        return *rec;
    }
    void start() {
        // The level is set before Start, as in normal use.
        open().SetLevelDb(0.0f);
        rec->Start(&sink, 48000);
    }
    void expect_error(const std::string& text) {
        // Waits for the first error, then requires it to be the only one, with exactly this text.
        ASSERT_TRUE(eventually([&] { return !sink.errors().empty(); })) << "no error reached the stream";
        EXPECT_THAT(sink.errors(), ElementsAre(text));
    }
};

}  // namespace

TEST_F(recorder, devices_are_named_by_adapter_and_description_and_nameless_ones_are_left_out) {
    struct names {
        const char* adapter;
        const char* description;
    };
    // The fixture's own device is removed, so only the four devices below are listed.
    provider->devices.clear();
    for (const auto& n : {names{"USB Audio CODEC", "Microphone"}, names{"", "Microphone"}, names{"Card", ""},
                          names{"", ""}}) {
        auto d = provider->add();
        d->adapter = n.adapter;
        d->description = n.description;
    }
    std::vector<std::string> listed;
    for (const auto& e : enumerate()) listed.push_back(e.name);
    // Adapter and description are joined by one space, a missing part is left out without an extra
    // space, and a device with neither is not listed.
    EXPECT_THAT(listed, ElementsAre("USB Audio CODEC Microphone", "Microphone", "Card"));
}

TEST_F(recorder, usb_ids_come_from_the_cards_id_text_and_a_card_without_one_is_not_usb) {
    provider->add()->usb_id = "";
    // The id text is cut short, so this device must report no ids at all.
    provider->add()->usb_id = "7c4e:10";  // cut short: no ids rather than a wrong product
    const auto entries = enumerate();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].vendor_id, 0x7c4e);
    // entries[0] is the fixture's own device, whose id text yields these values.
    EXPECT_EQ(entries[0].product_id, 0x1005);
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(entries[i].vendor_id, 0) << i;
        EXPECT_EQ(entries[i].product_id, 0) << i;
    }
    std::uint16_t vendor = 1;
    std::uint16_t product = 1;
    EXPECT_TRUE(enumerator->Open(entries[0])->GetUsbIds(vendor, product));
    EXPECT_EQ(vendor, 0x7c4e);
    // A device with no USB ids returns false and also zeroes both outputs, which the call before
    // had set.
    EXPECT_FALSE(enumerator->Open(entries[1])->GetUsbIds(vendor, product));
    EXPECT_EQ(vendor, 0);
    EXPECT_EQ(product, 0);
}

TEST_F(recorder, a_device_that_cannot_be_looked_at_fails_the_whole_enumeration) {
    // A failure reading the ids of any one device makes the whole Enumerate throw, not just skip
    // that device.
    provider->add()->usb_id_result = mp::capture_result::device_invalidated;
    std::vector<AudioRecDeviceEntry> entries;
    EXPECT_THROW(enumerator->Enumerate(entries), HrException);
    provider->devices.pop_back();
    // A failure from the provider itself surfaces as its system text.
    provider->result = mp::result_from_errno(EACCES);
    try {
        enumerator->Enumerate(entries);
        FAIL() << "no exception";
    } catch (const HrException& e) {
        EXPECT_EQ(e.hr(), mp::result_from_errno(EACCES));
        EXPECT_STREQ(e.what(), "Permission denied");
    }
}

TEST_F(recorder, opening_a_busy_gone_or_replaced_device_fails_with_its_text) {
    const auto entry = enumerate().at(0);
    // A busy device is reported as existing but unavailable, with the system text on a second
    // line.
    device->activate_client_result = mp::result_from_errno(EBUSY);
    EXPECT_EQ(thrown_text([&] { enumerator->Open(entry); }),
              "The audio device 'USB Audio CODEC Microphone' exists, but it is not available.\nDevice or resource busy");
    device->activate_client_result = mp::capture_result::ok;
    // A failure to get the volume control names the endpoint and appends HrText of the result.
    device->activate_volume_result = mp::capture_result::device_invalidated;
    EXPECT_EQ(thrown_text([&] { enumerator->Open(entry); }),
              "The audio device 'USB Audio CODEC Microphone' exists, but its audio endpoint is not available.\n"
              "Core Audio Interface error 0x88890004 (" + unplugged + ").");
    device->activate_volume_result = mp::capture_result::ok;
    // The device's id text no longer matches the entry, so Open reports the device as gone.
    device->usb_id = "6b2f:1003";
    EXPECT_EQ(thrown_text([&] { enumerator->Open(entry); }),
              "The audio device 'USB Audio CODEC Microphone' is no longer available");
}

TEST_F(recorder, a_level_in_db_goes_to_both_ends_then_onto_the_step_grid_and_unmutes) {
    // The level first goes to both ends of the range (-10 and 30 dB here), then to 12.3 placed on
    // the step grid, which gives 12.0.
    open().SetLevelDb(12.3f);
    ASSERT_EQ(device->level_sets.size(), 3u);
    EXPECT_FLOAT_EQ(device->level_sets[0].first, -10.0f);
    EXPECT_FLOAT_EQ(device->level_sets[1].first, 30.0f);
    EXPECT_FLOAT_EQ(device->level_sets[2].first, 12.0f);
    // Every write carries the same non-empty event context, which later lets the recorder tell its
    // own level changes from another program's.
    const mp::event_context own = device->level_sets[0].second;
    EXPECT_NE(own, mp::event_context{});
    for (const auto& set : device->level_sets) EXPECT_EQ(set.second, own);
    EXPECT_THAT(device->mute_sets, ElementsAre(Pair(false, own)));
}

TEST_F(recorder, a_refused_level_counts_when_the_device_reads_back_within_a_step) {
    device->set_level_result = mp::capture_result::device_invalidated;
    device->level = 11.6f;  // what the device holds whatever is written
    // The write of -10 dB is refused, and the device reads back 11.6, which is 21.6 dB away, so
    // the refusal stands and SetLevelDb throws.
    EXPECT_THROW(open().SetLevelDb(12.3f), HrException) << "-10 dB was refused and is 21.6 dB away";
    device->min_db = 11.5f;
    device->max_db = 12.0f;
    // With the range narrowed to 11.5 to 12.0, each refused write still reads back within 0.5 dB
    // of 11.6, so it counts as done.
    EXPECT_NO_THROW(rec->SetLevelDb(12.3f)) << "every level is within 0.5 dB of 11.6";
}

TEST_F(recorder, sixteen_bit_levels_become_scalars_up_to_one) {
    open();
    // 65535 maps to 1.0, 70000 is clamped to 1.0, and 0 maps to 0.0; each call also writes the
    // mute state once.
    for (const std::uint32_t v : {65535u, 70000u, 0u}) rec->SetLevelU16(v);
    EXPECT_THAT(device->scalar_sets, ElementsAre(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(device->mute_sets.size(), 3u);
}

TEST_F(recorder, capture_takes_the_exact_format_and_hands_the_first_channel_of_each_packet_to_the_stream) {
    start();
    // The format is mono 16-bit, so each block is 2 bytes and 48000 frames per second give 96000
    // bytes per second.
    EXPECT_EQ(device->format, FillCaptureFormat(48000));
    EXPECT_EQ(device->format.channels, 1);
    EXPECT_EQ(device->format.avg_bytes_per_sec, 96000u);
    EXPECT_EQ(device->format.block_align, 2);
    EXPECT_EQ(device->format.bits_per_sample, 16);
    device->push_packet({1, 2, 3});
    device->push_packet({-4});
    ASSERT_TRUE(eventually([&] { return sink.packets().size() == 2; }));
    EXPECT_THAT(sink.packets(), ElementsAre(ElementsAre(1, 2, 3), ElementsAre(-4)));
    rec->Stop();
    EXPECT_TRUE(sink.errors().empty());
    // 960 frames at 48 kHz are 20 ms; the thread waits twice that.
    for (const auto t : device->wait_timeouts) EXPECT_EQ(t, 40u);
    // Stop stops the client, resets it and releases it, in that order.
    EXPECT_THAT(device->calls(), ElementsAre("initialize 48000", "start", "stop", "reset", "release"));
}

TEST_F(recorder, the_sixth_missing_buffer_event_in_a_row_ends_capture_five_do_not) {
    start();
    // A packet resets the count of missed events, so five timeouts, then a packet, then five more
    // are tolerated.
    device->push_timeouts(5);
    device->push_packet({7});
    device->push_timeouts(5);
    device->push_packet({8});
    ASSERT_TRUE(eventually([&] { return sink.packets().size() == 2; }));
    EXPECT_TRUE(sink.errors().empty());
    // Six timeouts in a row end capture, so packet {9} is never delivered and the script stays
    // unfinished.
    device->push_timeouts(6);
    device->push_packet({9});
    expect_error(timeout_text);
    EXPECT_EQ(sink.packets().size(), 2u);
    EXPECT_FALSE(device->script_done()) << "the thread ended at the sixth timeout";
}

TEST_F(recorder, a_discontinuity_is_forgiven_on_the_first_packet_only_and_arrives_after_its_samples) {
    start();
    // A discontinuity on the first packet is forgiven; the one on the third packet ends capture
    // after {3} is delivered, so {4} never arrives.
    device->push_packet({1}, mp::capture_packet_flag::data_discontinuity);
    device->push_packet({2}, mp::capture_packet_flag::silent);
    device->push_packet({3}, mp::capture_packet_flag::data_discontinuity);
    device->push_packet({4});
    expect_error(discontinuity_text);
    EXPECT_THAT(sink.packets(), ElementsAre(ElementsAre(1), ElementsAre(2), ElementsAre(3)));
}

TEST_F(recorder, a_timestamp_error_ends_capture_even_on_the_first_packet) {
    start();
    device->push_packet({1}, mp::capture_packet_flag::timestamp_error);
    expect_error(timestamp_text);
}

TEST_F(recorder, a_packet_the_stream_refuses_ends_capture_with_the_results_text) {
    // The sink refuses every packet with this result, and HrText of that result becomes the
    // capture error.
    sink.result = mp::capture_result::device_invalidated;
    start();
    device->push_packet({1});
    expect_error("Core Audio Interface error 0x88890004 (" + unplugged + ").");
}

TEST_F(recorder, the_recorders_own_level_changes_pass_and_another_programs_end_capture_at_the_next_packet) {
    start();
    rec->SetLevelDb(6.0f);
    // The echo of the recorder's own change carries its context, so the next packet passes.
    device->echo_own_change();
    device->push_packet({1});
    ASSERT_TRUE(eventually([&] { return sink.packets().size() == 1; }));
    // A change from another program is only noticed when the next packet arrives, and capture ends
    // there.
    device->change_level_as_another_program();
    EXPECT_TRUE(sink.errors().empty()) << "noticed at a packet, not before";
    device->push_packet({2});
    expect_error(level_text);
}

TEST_F(recorder, opening_again_forgets_a_level_change_made_while_stopped) {
    start();
    rec->Stop();
    // This change happens while capture is stopped, and Open takes a fresh view, so the packets
    // that follow raise no error.
    device->change_level_as_another_program();
    rec->Open();
    rec->Start(&sink, 48000);
    device->push_packet({1});
    device->push_packet({2});
    ASSERT_TRUE(eventually([&] { return sink.packets().size() == 2; }));
    rec->Stop();
    EXPECT_TRUE(sink.errors().empty());
}

TEST_F(recorder, a_failed_stop_blocks_start_and_level_changes_until_open_takes_the_device_again) {
    start();
    device->stop_result = mp::capture_result::device_invalidated;
    // A failed Stop does not throw; its error is kept and thrown by later Start and level calls.
    EXPECT_NO_THROW(rec->Stop());
    const std::string pending = "Failed to stop recording audio.\r\n" + unplugged +
                                "\r\nCore Audio Interface error 0x88890004 (" + unplugged + ").";
    EXPECT_EQ(thrown_text([&] { rec->Start(&sink, 48000); }), pending);
    EXPECT_EQ(thrown_text([&] { rec->SetLevelDb(0.0f); }), pending);
    EXPECT_EQ(thrown_text([&] { rec->SetLevelScalar(0.5f); }), pending);
    EXPECT_EQ(device->clients_alive, 0) << "the device is given back all the same";
    EXPECT_EQ(device->activations, 1);

    device->stop_result = mp::capture_result::ok;
    rec->Open();
    // Only Open activates the device again, and that clears the pending error.
    EXPECT_EQ(device->activations, 2);
    EXPECT_NO_THROW(rec->SetLevelDb(0.0f));
    EXPECT_NO_THROW(rec->Start(&sink, 48000));
    device->push_packet({5});
    ASSERT_TRUE(eventually([&] { return !sink.packets().empty(); }));
}

TEST_F(recorder, stop_does_nothing_when_not_capturing) {
    open();
    // Stop with no capture running makes no device calls, and repeating it changes nothing.
    rec->Stop();
    rec->Stop();
    EXPECT_TRUE(device->calls().empty());
    EXPECT_EQ(device->clients_alive, 1) << "the device stays held";
}

TEST_F(recorder, a_start_that_fails_after_initialising_leaves_the_client_initialised_and_empty) {
    // Start fails after initialize, and the client is reset; the next Start only starts it,
    // without initialising again.
    device->start_result = mp::capture_result::device_invalidated;
    open();
    EXPECT_THROW(rec->Start(&sink, 48000), HrException);
    rec->Start(&sink, 48000);
    rec->Stop();
    EXPECT_THAT(device->calls(), ElementsAre("initialize 48000", "start", "reset", "start", "stop", "reset", "release"));
}

TEST_F(recorder, a_device_without_the_format_fails_to_start) {
    // The device rejects the capture format at initialize, and Start throws HrText of that result.
    device->initialize_result = mp::capture_result::unsupported_format;
    open();
    EXPECT_EQ(thrown_text([&] { rec->Start(&sink, 48000); }),
              "Core Audio Interface error 0x88890008 (The audio engine (shared mode) or audio endpoint device "
              "(exclusive mode) does not support the specified format.).");
}

TEST(hr_text, results_read_as_system_messages_or_by_their_range) {
    struct row {
        std::uint32_t hr;
        std::string text;
    };
    // Codes in the 0x8889 range get the Core Audio prefix with a specific text, "Unrecognized
    // error." or "No Details."; 0x80040201 reads as a COM Interface error, 0x8000FFFF as unknown,
    // and the last two as plain system messages.
    for (const auto& r : {
             row{0x88890004u, "Core Audio Interface error 0x88890004 (" + unplugged + ")."},
             row{0x88890001u, "Core Audio Interface error 0x88890001 (The audio devices has not been successfully "
                              "initialized.)."},
             row{0x88890002u, "Core Audio Interface error 0x88890002 (The audio engine was already initialized)."},
             row{0x88890010u, "Core Audio Interface error 0x88890010 (The Windows audio service is not running.)."},
             row{0x8889000Du, "Core Audio Interface error 0x8889000D (Unrecognized error.)."},
             row{0x8889001Cu, "Core Audio Interface error 0x8889001C (Unrecognized error.)."},
             row{0x88890003u, "Core Audio Interface error 0x88890003 (No Details.)."},
             row{0x88890020u, "Core Audio Interface error 0x88890020 (No Details.)."},
             row{0x88890021u, "Core Audio Interface error 0x88890021 (Unrecognized error.)."},
             row{0x88890000u, "Core Audio Interface error 0x88890000 (Unrecognized error.)."},
             row{0x80040201u, "COM Interface error 0x80040201"},
             row{0x8000FFFFu, "Unknown COM error 0x8000FFFF"},
             row{0x80070010u, "Device or resource busy"},
             row{static_cast<std::uint32_t>(vyk::mini_pals::capture_result::invalid_argument), "Invalid argument"},
         }) {
        // HrText takes a signed result, so the unsigned table values are cast.
        EXPECT_EQ(HrText(static_cast<std::int32_t>(r.hr)), r.text) << std::hex << r.hr;
    }
}

TEST_F(recorder, an_open_that_cannot_take_the_level_leaves_nothing_half_held) {
    start();
    rec->Stop();
    // Open fails at the volume control after taking the client; the message has no device name,
    // and the client is given back, as clients_alive shows.
    device->activate_volume_result = mp::capture_result::device_invalidated;
    EXPECT_EQ(thrown_text([&] { rec->Open(); }),
              "The audio device exists, but its audio endpoint is not available.\nCore Audio Interface error "
              "0x88890004 (" + unplugged + ").");
    EXPECT_EQ(device->clients_alive, 0);
    device->activate_volume_result = mp::capture_result::ok;
    rec->Open();
    EXPECT_NO_THROW(rec->SetLevelDb(0.0f));
}

TEST_F(recorder, misuse_is_an_error_not_a_crash) {
    open();
    // A rate of 0 and a null sink are both rejected with HrException rather than crashing.
    EXPECT_THROW(rec->Start(&sink, 0), HrException) << "no rate to time the waits by";
    EXPECT_THROW(rec->Start(nullptr, 48000), HrException);
    rec->Start(&sink, 48000);
    device->push_packet({1}, mp::capture_packet_flag::timestamp_error);
    expect_error(timestamp_text);
    // Capture ended on its own with an error but was never stopped, so Start on the same client
    // fails.
    EXPECT_EQ(thrown_text([&] { rec->Start(&sink, 48000); }), "Core Audio Interface error 0x88890007 (No Details.).")
        << "the ended capture was not stopped";
    // Stop releases the level control, so a level set after it fails as not initialised.
    rec->Stop();
    EXPECT_EQ(thrown_text([&] { rec->SetLevelDb(0.0f); }),
              "Core Audio Interface error 0x88890001 (The audio devices has not been successfully initialized.).")
        << "the level went with the device at Stop";
}
