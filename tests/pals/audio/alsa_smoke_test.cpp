// Capture through ALSA itself, on the devices a machine without audio hardware
// may have: the "null" PCM (silence from the library alone) and the kernel's
// loopback card. Skipped where there is neither.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "pals/audio/audio_rec.h"
#include "pals/audio/fake_capture_endpoint.h"

using vyk::test::eventually;
using vyk::test::recording_sink;
namespace mp = vyk::mini_pals;

namespace {

// Provider that always lists just the one endpoint it was given, so the enumerator sees only that
// device.
class one_endpoint final : public mp::capture_endpoint_provider {
public:
    explicit one_endpoint(std::shared_ptr<mp::capture_endpoint> endpoint) : endpoint_(std::move(endpoint)) {}
    std::int32_t enumerate(std::vector<std::shared_ptr<mp::capture_endpoint>>& endpoints) override {
        endpoints = {endpoint_};
        return mp::capture_result::ok;
    }

private:
    std::shared_ptr<mp::capture_endpoint> endpoint_;
};

// Probes a device by activating a client; the client is dropped on return, so the device is not
// left held.
bool can_open(mp::capture_endpoint& endpoint) {
    std::unique_ptr<mp::capture_client> client;
    return !mp::failed(endpoint.activate_client(client));
}

// Two takes: capture, stop, capture again.
void capture_twice(AudioRec& rec) {
    // A second take checks that Stop leaves the recorder able to Open and Start again.
    for (int take = 0; take < 2; ++take) {
        recording_sink sink;
        rec.Open();
        rec.SetLevelDb(0.0f);
        rec.Start(&sink, 48000);
        // Waits for three packets or any error, whichever comes first; eventually returns false if
        // neither happens within the time limit.
        const bool got = eventually([&] { return sink.packets().size() >= 3 || !sink.errors().empty(); });
        // Stop comes before the assertion so that a failed ASSERT, which returns from this
        // function, does not leave capture running.
        rec.Stop();
        ASSERT_TRUE(got) << "take " << take << ": no packet within the time limit";
        EXPECT_THAT(sink.errors(), ::testing::IsEmpty());
        for (const auto& packet : sink.packets()) EXPECT_FALSE(packet.empty());
    }
}

}  // namespace

TEST(alsa_smoke, the_null_device_captures_silence) {
    auto endpoint = mp::make_alsa_pcm_endpoint("null", "Null capture");
    if (!can_open(*endpoint)) GTEST_SKIP() << "ALSA has no null device here";
    auto enumerator = CreateAudioRecEnumerator(std::make_shared<one_endpoint>(endpoint));
    std::vector<AudioRecDeviceEntry> entries;
    enumerator->Enumerate(entries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "Null capture");
    // A vendor id of 0 marks a device that is not USB.
    EXPECT_EQ(entries[0].vendor_id, 0);
    auto rec = enumerator->Open(entries[0]);
    capture_twice(*rec);
}

TEST(alsa_smoke, the_sound_cards_are_listed_and_a_loopback_card_captures_exclusively) {
    auto enumerator = CreateAudioRecEnumerator();
    std::vector<AudioRecDeviceEntry> entries;
    // Enumeration must not throw even when the machine has no sound cards.
    ASSERT_NO_THROW(enumerator->Enumerate(entries)) << "a machine without sound cards lists none";
    const auto loopback = std::find_if(entries.begin(), entries.end(), [](const AudioRecDeviceEntry& e) {
        return e.name.find("Loopback") != std::string::npos;
    });
    if (loopback == entries.end()) GTEST_SKIP() << "no loopback sound card (snd-aloop) here";
    EXPECT_EQ(loopback->vendor_id, 0) << "the loopback card is not a USB device";
    auto rec = enumerator->Open(*loopback);
    capture_twice(*rec);
    // Opening again holds the loopback device, so a second recorder opened on the same entry must
    // fail as busy.
    rec->Open();
    try {
        enumerator->Open(*loopback);
        FAIL() << "a held device opened twice";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "The audio device '" + loopback->name +
                                             "' exists, but it is not available.\nDevice or resource busy");
    }
}
