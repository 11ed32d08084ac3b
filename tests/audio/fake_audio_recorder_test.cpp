/*
 * Checks the demo frequency-response tables and the fake recorder that serves them. The first test
 * holds every group of vyk::demo_response_db to exact extremes and anchor values, a room-mode peak
 * and limited point-to-point steps, with demo_response_frequency mapping point indices to hertz.
 * The recorder tests poll through a helper that expects code 0 and counts take-complete calls,
 * then find which canned curve came back by matching it against speaker_curves(). They check that
 * each speaker's takes cycle modulo five across every recorder, that groups are shared under each
 * speaker's own name, that speakers without canned curves get a flat curve, and how often the
 * continuous factory answers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio_recorder.h"
#include "audio/fake_audio_recorder.h"
#include "model/speaker.h"

using vyk::CCurve;
using vyk::fake_audio_recorder;
namespace speakers = vyk::speakers;

namespace {

// The eleven speakers that the sharing test expects to own exactly five canned curves each.
const vyk::speaker* const full_range_owners[] = {speakers::front_left(),     speakers::front_right(),
                                                  speakers::center(),         speakers::surround_left(),
                                                  speakers::surround_right(), speakers::back_left(),
                                                  speakers::back_right(),     speakers::height_1_left(),
                                                  speakers::height_1_right(), speakers::height_2_left(),
                                                  speakers::height_2_right()};

// Global and bumped by every poll in every test, so tests compare it before and after a poll
// rather than against a fixed count.
int nothing_called = 0;
const std::function<void()> count_take = [] { ++nothing_called; };

// Expects code 0, a ready answer; on any other code `out` is returned as default-constructed.
CCurve poll(vyk::audio_recorder& r, const vyk::speaker* s, double level = 0.0, double* snr = nullptr) {
    CCurve out;
    EXPECT_EQ(r.poll_for_fr(out, s, level, count_take, snr), 0);
    return out;
}

// ImagVect is not compared, so curves that differ only in their imaginary parts count as the same.
bool same(const CCurve& a, const CCurve& b) {
    return a.m_ivIndex.values == b.m_ivIndex.values && a.m_cvData.RealVect == b.m_cvData.RealVect &&
           a.m_cvData.format == b.m_cvData.format && a.m_Text == b.m_Text;
}

// Which of the speaker's canned curves `c` is.
long index_in(const fake_audio_recorder& r, const vyk::speaker* s, const CCurve& c) {
    // Returns the first matching curve of the first entry owned by `s`, and -1 when `s` owns no
    // entry or nothing matches.
    for (const auto& [owner, curves] : r.speaker_curves()) {
        if (owner != s) continue;
        for (std::size_t i = 0; i < curves.size(); ++i) {
            if (same(curves[i], c)) return static_cast<long>(i);
        }
    }
    return -1;
}

}  // namespace

TEST(demo_responses, every_group_is_a_smooth_room_response_inside_its_range_and_at_its_anchors) {
    struct group {
        double lo, hi, at_91;
    };
    // Per group: the lowest and highest level over all its curves and point 91 of its first curve;
    // group 11 is the subwoofer.
    const group groups[] = {{47.98, 87.31, 70.19}, {44.91, 90.70, 69.26}, {48.40, 90.51, 66.06},
                            {45.00, 85.60, 68.37}, {45.76, 85.44, 68.66}, {38.11, 83.87, 64.41},
                            {37.71, 89.64, 63.58}, {41.08, 83.81, 63.21}, {43.14, 86.87, 63.62},
                            {46.58, 84.55, 67.67}, {48.61, 83.03, 67.33}, {20.20, 96.97, 30.12}};
    // Consecutive points lie 1/12 octave apart: 1023.0 / 101.49 ≈ 10.08 = 2^(40/12) over points 51
    // to 91.
    EXPECT_NEAR(vyk::demo_response_frequency(91), 1023.00307164496, 1e-9);
    EXPECT_NEAR(vyk::demo_response_frequency(145), 23147.9170923143, 1e-8);
    EXPECT_NEAR(vyk::demo_response_frequency(51), 101.49, 0.01);
    EXPECT_NEAR(vyk::demo_response_frequency(130), 9732.50, 0.01);
    for (std::size_t g = 0; g < vyk::demo_response_groups; ++g) {
        const bool subwoofer = g == 11;
        double lo = 1e9, hi = -1e9;
        for (const auto& levels : vyk::demo_response_db[g]) {
            lo = std::min(lo, *std::min_element(levels.begin(), levels.end()));
            hi = std::max(hi, *std::max_element(levels.begin(), levels.end()));
            // 6.72 Hz × 2^(1/12) ≈ 7.12 Hz, so the peak sits on one of two adjacent points.
            const auto peak = std::max_element(levels.begin(), levels.end()) - levels.begin();
            EXPECT_TRUE(peak == 4 || peak == 5) << g << ": the room mode at 6.72 or 7.12 Hz";
            for (std::size_t i = 1; i < levels.size(); ++i) {
                // Steep only around the room mode, gentle above 20 Hz.
                const double limit = i >= 24 ? 3.0 : 9.0;
                EXPECT_LT(std::fabs(levels[i] - levels[i - 1]), limit) << g << " at " << i;
            }
            if (subwoofer) {
                // Points at the peak: peak 4 gives 5 - 1 = 4, peak 5 gives 5 - 0 = 5.
                EXPECT_GE(levels[5 - (peak == 4)], 82.5);
                EXPECT_NEAR(levels[51], 70.0, 5.0) << "around 70 dB at 100 Hz";
                // Point 92 is about 1083 Hz, one step above the 1023 Hz of point 91.
                for (std::size_t i = 92; i < levels.size(); ++i) EXPECT_LT(levels[i], 35.0) << i;
            } else {
                for (std::size_t i = 0; i < levels.size(); ++i) {
                    const double f = vyk::demo_response_frequency(i);
                    if (f >= 200.0 && f <= 5000.0) {
                        EXPECT_GE(levels[i], 52.0);
                        EXPECT_LE(levels[i], 78.0);
                    }
                }
                EXPECT_GE(levels[145], 37.7);
                EXPECT_LE(levels[145], 66.9);
            }
        }
        // Exact equality, so the tables must hold these values to the last digit.
        EXPECT_DOUBLE_EQ(lo, groups[g].lo) << g;
        EXPECT_DOUBLE_EQ(hi, groups[g].hi) << g;
        EXPECT_DOUBLE_EQ(vyk::demo_response_db[g][0][91], groups[g].at_91) << g;
    }
    const auto& first = vyk::demo_response_db[0][0];
    // ElementsAre with doubles also compares exactly; the points are about 101 Hz, 1 kHz, 9.7 kHz
    // and 23 kHz after point 0.
    EXPECT_THAT((std::vector<double>{first[0], first[51], first[91], first[130], first[145]}),
                ::testing::ElementsAre(73.06, 62.91, 70.19, 63.60, 48.59));
    const auto& sub = vyk::demo_response_db[11][0];
    EXPECT_THAT((std::vector<double>{sub[0], sub[51], sub[91], sub[130], sub[145]}),
                ::testing::ElementsAre(81.28, 72.65, 30.12, 25.08, 32.08));
}

TEST(fake_audio_recorder, answers_at_once_and_cycles_through_the_speakers_five_curves) {
    fake_audio_recorder r(0);
    ASSERT_TRUE(r.start());
    EXPECT_TRUE(r.is_fake());
    EXPECT_EQ(r.mic_eq_range(), std::make_pair(15.0, 20000.0));
    // Snapshot, since earlier tests have already moved the global counter.
    const int calls = nothing_called;
    const CCurve first = poll(r, speakers::center());
    EXPECT_EQ(nothing_called, calls + 1) << "the take-complete callable ran";
    // Take counts are shared across recorders, so the starting index is discovered rather than
    // assumed to be 0.
    const long k = index_in(r, speakers::center(), first);
    ASSERT_GE(k, 0);
    // The fifth further poll gives (k + 5) % 5 = k, so the cycle wraps back to the first curve.
    for (long i = 1; i <= 5; ++i) {
        EXPECT_EQ(index_in(r, speakers::center(), poll(r, speakers::center())), (k + i) % 5);
    }
    EXPECT_EQ(first.size(), 146u);
    EXPECT_EQ(first.m_cvData.format, 2);
    EXPECT_EQ(first.m_Text, "Center");
}

TEST(fake_audio_recorder, the_take_counts_are_shared_by_every_demo_recorder) {
    fake_audio_recorder a(0);
    fake_audio_recorder b(0);
    a.start();
    b.start();
    // Two separate instances, yet b's poll continues a's sequence for the same speaker.
    const long k = index_in(a, speakers::back_left(), poll(a, speakers::back_left()));
    ASSERT_GE(k, 0);
    EXPECT_EQ(index_in(b, speakers::back_left(), poll(b, speakers::back_left())), (k + 1) % 5);
    EXPECT_EQ(index_in(a, speakers::back_left(), poll(a, speakers::back_left())), (k + 2) % 5);
    // Two recorders polling at once still get distinct takes.
    std::vector<long> seen;
    std::thread other([&] { seen.push_back(index_in(b, speakers::back_left(), poll(b, speakers::back_left()))); });
    const long mine = index_in(a, speakers::back_left(), poll(a, speakers::back_left()));
    other.join();
    // `seen` is read only after join, so the other thread's push is complete; at() throws if it
    // pushed nothing.
    EXPECT_NE(mine, seen.at(0));
}

TEST(fake_audio_recorder, shares_groups_between_speakers_under_their_own_names) {
    fake_audio_recorder r(0);
    // Returns a copy of the speaker's curves, or an empty vector when it owns no entry; no start()
    // is needed for this.
    const auto curves_of = [&](const vyk::speaker* s) {
        for (const auto& [owner, curves] : r.speaker_curves()) {
            if (owner == s) return curves;
        }
        return std::vector<CCurve>{};
    };
    const auto front_left = curves_of(speakers::front_left());
    const auto right_wide = curves_of(speakers::right_wide());
    ASSERT_EQ(front_left.size(), 5u);
    ASSERT_EQ(right_wide.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        // Same levels, because right_wide reuses front_left's group, while each copy carries its
        // own speaker's name.
        EXPECT_EQ(front_left[i].m_cvData.RealVect, right_wide[i].m_cvData.RealVect);
        EXPECT_EQ(front_left[i].m_Text, "Front Left");
        EXPECT_EQ(right_wide[i].m_Text, std::string(speakers::right_wide()->name()));
    }
    for (const vyk::speaker* s : full_range_owners) EXPECT_EQ(curves_of(s).size(), 5u) << s->name();
}

TEST(fake_audio_recorder, speakers_without_canned_curves_get_the_flat_curve_of_their_kind) {
    fake_audio_recorder r(0);
    r.start();
    ASSERT_TRUE(speakers::bass_tower()->is_subwoofer());
    // Generic speakers read a flat 75 dB, subwoofer kinds 95 dB.
    for (const auto& [s, level] : {std::pair{static_cast<const vyk::speaker*>(speakers::speaker()), 75.0},
                                   std::pair{static_cast<const vyk::speaker*>(speakers::bass_tower()), 95.0}}) {
        // Two takes, because a flat curve has no cycle and must come back identical.
        for (int take = 0; take < 2; ++take) {
            double snr = -1.0;
            const CCurve c = poll(r, s, 6.0, &snr);
            EXPECT_EQ(snr, 0.0);
            ASSERT_EQ(c.size(), 100u);
            EXPECT_EQ(c.m_ivIndex.values.front(), 15.0);
            EXPECT_EQ(c.m_ivIndex.values.back(), 24000.0);
            for (double v : c.m_cvData.RealVect) ASSERT_EQ(v, level) << "the level offset changes nothing";
        }
    }
}

TEST(fake_audio_recorder, the_continuous_factory_answers_at_most_once_per_sweep_period) {
    vyk::profile_dsp_parameters p;
    // 4800 samples at 48000 Hz is a 0.1 s period, hence the 100 ms bound below.
    p.sweep_length = 4800;
    p.sweep_rate = 48000;
    auto demo = std::make_shared<vyk::microphone_handle>();
    demo->descriptor.kind = vyk::demo_microphone_kind;
    auto quick = vyk::make_continuous_audio_recorder(demo, p);
    ASSERT_TRUE(quick->is_fake());
    const auto started = std::chrono::steady_clock::now();
    quick->start();
    CCurve out;
    int code = 1;
    while (code == 1) code = quick->poll_for_fr(out, speakers::center(), 0.0, count_take, nullptr);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(100));
    // Right after an answer, the next period has not elapsed, so the poll reports 1 again.
    EXPECT_EQ(quick->poll_for_fr(out, speakers::center(), 0.0, count_take, nullptr), 1);

    auto single = vyk::make_single_shot_audio_recorder(demo, p);
    ASSERT_TRUE(single->is_fake());
    single->start();
    // With the same parameters, the single-shot factory answers on its first poll.
    EXPECT_EQ(single->poll_for_fr(out, speakers::center(), 0.0, count_take, nullptr), 0);
}
