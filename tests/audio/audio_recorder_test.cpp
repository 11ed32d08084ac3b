/*
 * Drives the single-shot and the continuous audio recorder over a fake capture device, feeding
 * scripted 16-bit packets and reading the codes poll_for_fr returns. As the tests expect them, 1
 * means a take is armed or still collecting, 0 a response, 2 and then 3 rejected takes, and 4 a
 * capture failure. The fixture plugs one device, opens it through the capture enumerator and keeps
 * a running sample index, so a signal is a function of the absolute sample position across every
 * feed. Each take waits until the device has delivered its whole script before the next one is
 * armed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "audio/audio_recorder.h"
#include "audio/capture.h"
#include "audio/sweep.h"
#include "curve_level.h"
#include "log_capture.h"
#include "model/speaker.h"
#include "pals/audio/fake_capture_endpoint.h"
#include "reference/sweep_reference.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using audio_test::level_db;
using vyk::CCurve;
using vyk::test::eventually;
using vyk::test::fake_device_state;
using vyk::test::fake_endpoint_provider;
namespace mp = vyk::mini_pals;

namespace {

// One sweep period in samples; the tests count their feeds in these and in 4096-sample packets.
constexpr std::uint64_t sweep_length = 65536;
constexpr std::size_t packet_samples = 4096;

// The sweep the recorder is told to expect has the same length and reference start and end
// frequencies as the one generated for the fixture at 48 kHz, so a good take matches it.
vyk::profile_dsp_parameters device_sweep() {
    vyk::profile_dsp_parameters p;
    p.sweep_length = sweep_length;
    p.sweep_rate = 48000;
    p.sweep_start_hz = audio_reference::f1;
    p.sweep_end_hz = audio_reference::f2_speaker;
    return p;
}

// The largest level difference b - a over 300 Hz to 3 kHz, against `expected`.
double worst_offset(const CCurve& a, const CCurve& b, double expected) {
    // Starts at zero, so the result is never negative, and a curve with no point from 300 Hz to 3
    // kHz gives 0; b is read at a's index i, so both curves must share a's frequency grid.
    double worst = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double f = a.m_ivIndex.values[i];
        if (f < 300.0 || f > 3000.0) continue;
        worst = std::max(worst, std::fabs(level_db(b, i) - level_db(a, i) - expected));
    }
    return worst;
}

// Each test gets a fresh provider and enumerator; logs collects the recorder's log lines for the
// HasSubstr checks.
struct recorders : ::testing::Test {
    vyk::testing::log_capture logs{"AUDIO_RECORDER"};
    std::shared_ptr<fake_endpoint_provider> provider = std::make_shared<fake_endpoint_provider>();
    std::unique_ptr<mp::acap::capture_enumerator> enumerator =
        mp::acap::make_windows_capture_enumerator(CreateAudioRecEnumerator(provider));
    const vyk::profile_dsp_parameters parameters = device_sweep();
    const std::vector<double> sweep =
        vyk::generate_exponential_sweep(sweep_length, 48000, parameters.sweep_start_hz, parameters.sweep_end_hz)
            .m_cvData.RealVect;
    std::shared_ptr<fake_device_state> device;
    std::uint64_t t = 0;  // samples fed so far
    // Seeded, so the rejected takes see the same noise on every run.
    std::mt19937 noise_source{5};

    // Opens entry 0 of the list. The USB id passed here, colon and trailing newline included, is
    // what the logs later show as a correction name: 7c4e:100f appears as 7c4e_100f_windows.
    std::shared_ptr<vyk::microphone_handle> plug(const char* name, const char* usb_id) {
        device = provider->add();
        device->adapter = name;
        device->description = "";
        device->usb_id = usb_id;
        const auto list = enumerator->list(false);
        return enumerator->open(0, list.at(0), "", "");
    }

    void feed(std::uint64_t count, const std::function<double(std::uint64_t)>& signal) {
        // The count is rounded up to whole packets: a count of 100 still feeds one 4096-sample
        // packet, and t advances by every sample pushed.
        for (std::uint64_t done = 0; done < count; done += packet_samples) {
            std::vector<std::int16_t> p(packet_samples);
            for (auto& s : p) s = static_cast<std::int16_t>(std::lround(signal(t++)));
            device->push_packet(std::move(p));
        }
    }
    // Enough for a whole take after the settling and a dropped packet.
    void feed_take(bool good) {
        std::normal_distribution<double> noise(0.0, 3000.0);
        // 229376 samples, 56 packets: three sweeps (196608), an eighth of that for settling
        // (24576) and two more packets. A bad take is Gaussian noise with a standard deviation of
        // 3000 in place of the sweep scaled to 12000.
        feed(3 * sweep_length + 3 * sweep_length / 8 + 2 * packet_samples,
             [&](std::uint64_t i) { return good ? 12000.0 * sweep[i % sweep_length] : noise(noise_source); });
    }
    // Polls a single-shot take to its end, then waits until the device has
    // delivered everything, so that nothing spills into the next take.
    int take(vyk::audio_recorder& r, bool good, CCurve& out, double level = 0.0) {
        CCurve response;
        // The samples are fed only after this first poll has armed the take.
        EXPECT_EQ(r.poll_for_fr(response, vyk::speakers::center(), level, [] {}, nullptr), 1) << "arms the take";
        feed_take(good);
        int code = 1;
        // code keeps each poll's result; eventually stops at the first one other than 1, and that
        // value is returned.
        EXPECT_TRUE(eventually([&] { return (code = r.poll_for_fr(out, vyk::speakers::center(), level, [] {},
                                                                   nullptr)) != 1; }));
        EXPECT_TRUE(eventually([&] { return device->script_done(); }));
        return code;
    }
};

}  // namespace

TEST_F(recorders, single_shot_rejections_count_up_to_the_retry_limit_and_a_success_or_a_start_resets_them) {
    // Five noise takes read 2, 2, 2 and then 3, 3: three rejections in a row and then the limit. A
    // good take or a new start sets the count back, so the next rejection reads 2 again.
    auto r = vyk::make_single_shot_audio_recorder(plug("Mic", "7c4e:100f\n"), parameters);
    ASSERT_FALSE(r->is_fake());
    ASSERT_TRUE(r->start());
    EXPECT_THAT(logs.text(), HasSubstr("using microphone correction for 7c4e_100f_windows"));
    // A recognised microphone moves the correction range away from the (30, 1000) that the
    // uncorrected microphone below reports.
    EXPECT_NE(r->mic_eq_range(), std::make_pair(30.0, 1000.0));
    CCurve out;
    std::vector<int> codes;
    for (int i = 0; i < 5; ++i) codes.push_back(take(*r, false, out));
    EXPECT_THAT(codes, ElementsAre(2, 2, 2, 3, 3));
    EXPECT_THAT(logs.text(), HasSubstr("Poor audio quality: "));

    CCurve plain;
    ASSERT_EQ(take(*r, true, plain), 0);
    EXPECT_GT(plain.size(), 0u);
    EXPECT_EQ(take(*r, false, out), 2) << "a success starts the count again";
    EXPECT_EQ(take(*r, false, out), 2);
    EXPECT_EQ(take(*r, false, out), 2);
    ASSERT_TRUE(r->start());
    EXPECT_EQ(take(*r, false, out), 2) << "so does a start";

    CCurve lowered;
    ASSERT_EQ(take(*r, true, lowered, 6.0), 0);
    // Index by index over 300 Hz to 3 kHz, the level-6 take must sit 6 dB below the plain one,
    // give or take 0.05 dB.
    EXPECT_LT(worst_offset(plain, lowered, -6.0), 0.05) << "a level offset of 6 lowers by 6 dB";
}

TEST_F(recorders, a_capture_failure_gives_4_once_and_the_next_poll_arms_a_fresh_take) {
    auto r = vyk::make_single_shot_audio_recorder(plug("Mic", "7c4e:100f\n"), parameters);
    ASSERT_TRUE(r->start());
    CCurve out;
    EXPECT_EQ(r->poll_for_fr(out, vyk::speakers::center(), 0.0, [] {}, nullptr), 1);
    // The device answers with six timeouts in place of packets. The failure reads 4 once, and the
    // poll after it returns 1 because it arms a new take.
    device->push_timeouts(6);
    int code = 1;
    ASSERT_TRUE(eventually([&] { return (code = r->poll_for_fr(out, vyk::speakers::center(), 0.0, [] {},
                                                                nullptr)) != 1; }));
    EXPECT_EQ(code, 4);
    EXPECT_THAT(logs.text(), HasSubstr("Critical audio setup error: "));
    EXPECT_EQ(r->poll_for_fr(out, vyk::speakers::center(), 0.0, [] {}, nullptr), 1);
}

TEST_F(recorders, a_microphone_without_a_built_in_curve_records_uncorrected_and_start_says_so) {
    auto r = vyk::make_single_shot_audio_recorder(plug("VYK Mic", "7c4e:1000\n"), parameters);
    // start returns false when no curve matches, yet the recorder still works: a good take gives
    // 0.
    EXPECT_FALSE(r->start());
    EXPECT_THAT(logs.text(), HasSubstr("Failed to load a curve correction for the 7c4e_1000_windows measurements will "
                                       "not be calibrated (Unrecognized microphone - no correction available)."));
    EXPECT_EQ(r->mic_eq_range(), std::make_pair(30.0, 1000.0));
    CCurve out;
    EXPECT_EQ(take(*r, true, out), 0) << "the capture runs";
}

TEST_F(recorders, the_continuous_window_is_the_three_oldest_blocks_and_slides_one_block_behind_the_newest) {
    auto r = vyk::make_continuous_audio_recorder(plug("Mic", "7c4e:100f\n"), parameters);
    ASSERT_TRUE(r->start());
    CCurve out;
    int takes = 0;
    const auto counted = [&] { ++takes; };
    // counted runs once per response, so takes ends at 3 after the three responses collected
    // below.
    EXPECT_EQ(r->poll_for_fr(out, vyk::speakers::center(), 0.0, counted, nullptr), 1) << "starts collecting";
    // Every sample is twice the one a period earlier, so a window one block
    // later reads 6.02 dB louder, and the same window reads the same.
    const auto growing = [&](std::uint64_t i) {
        return 900.0 * std::pow(2.0, static_cast<double>(i) / sweep_length) * sweep[i % sweep_length];
    };
    // 143360 samples, 35 packets. The settling drops whole packets until more than 8192 samples
    // were seen, which is three packets (12288), leaving exactly 131072 samples: two blocks, one
    // short of a window.
    feed(sweep_length / 8 + 2 * sweep_length + packet_samples, growing);
    ASSERT_TRUE(eventually([&] { return device->script_done(); }));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r->poll_for_fr(out, vyk::speakers::center(), 0.0, counted, nullptr), 1) << "two blocks only";
    }
    // Three more blocks make five. The third completes the first window, blocks 1-3, and the
    // fourth and fifth give the windows the messages below name.
    feed(3 * sweep_length, growing);
    ASSERT_TRUE(eventually([&] { return device->script_done(); }));
    std::vector<CCurve> responses;
    // Polls without waiting until three responses have come; a 3 would mean a rejected window,
    // which a clean sweep must not give.
    while (responses.size() < 3) {
        CCurve c;
        const int code = r->poll_for_fr(c, vyk::speakers::center(), 0.0, counted, nullptr);
        ASSERT_NE(code, 3);
        if (code == 0) responses.push_back(std::move(c));
    }
    EXPECT_EQ(takes, 3);
    EXPECT_LT(worst_offset(responses[0], responses[1], 0.0), 1e-9) << "the fourth block analyses blocks 1-3 again";
    // 20 log10 2 is 6.02 dB: a window shifted one block later reads every sample doubled.
    EXPECT_LT(worst_offset(responses[0], responses[2], 20.0 * std::log10(2.0)), 0.05) << "the fifth analyses 2-4";
}
