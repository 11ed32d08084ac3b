/*
 * Builds speaker and subwoofer target curves with AutoDetector on a bare frequency axis and checks
 * them in two ways: against reference arrays computed with scipy, and against closed forms for
 * Butterworth and Linkwitz-Riley corners, analogue low shelves and the log-frequency tilt. Small
 * helpers fill the speaker, subwoofer and room-curve inputs, and `at` reads the target at an exact
 * axis frequency. Further cases check that the curve is cut at half the sample rate, that the top
 * octave scales with the rate, and that a Q below 0.5 is treated as 0.5.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "calculation/auto_detector.h"
#include "reference/target_curves_reference.h"

using vyk::AutoDetector;
using vyk::CCurve;
using vyk::room_curve_t;
using vyk::speaker_info_t;
using vyk::subwoofer_info_t;

namespace {

// Only the frequency index is supplied and the data arguments are null, so the curve serves purely
// as the axis the targets are built on.
CCurve axis_of(const std::vector<double>& f) {
    return CCurve(f.size(), 0, vyk::cv_polar_db, nullptr, nullptr, f.data());
}

// Only fx, the high-pass ordinal and the low-pass Q are set. As the tests below show, speaker
// ordinal 0 gives the Linkwitz-Riley crossover, ordinals 2, 3 and 5 give Butterworth orders 1, 2
// and 4, and ordinal 1 leaves the passband flat.
speaker_info_t speaker(vyk::freq_t fx, std::int32_t ordinal, double q) {
    speaker_info_t s;
    s.fx = fx;
    s.high_pass_order_ordinal = static_cast<speaker_info_t::order_t>(ordinal);
    s.low_pass_q = q;
    return s;
}

// For a subwoofer, fx is where its Linkwitz-Riley low-pass sits. The ordinal sets the roll-off at
// high_pass_freq: 2 gives a second-order Butterworth, while 0 and negative values roll nothing
// off.
subwoofer_info_t subwoofer(vyk::freq_t fx, std::int32_t ordinal, vyk::freq_t high_pass_freq) {
    subwoofer_info_t s;
    s.fx = fx;
    s.high_pass_order_ordinal = static_cast<subwoofer_info_t::order_t>(ordinal);
    s.high_pass_freq = high_pass_freq;
    return s;
}

// Aggregate initialisation fills the members in declaration order, so the arguments must stay in
// room_curve_t's member order: bass shelf, gain shelf, then tilt, each as a frequency and a dB
// value.
room_curve_t room_curve(vyk::freq_t bass_f, double bass_db, vyk::freq_t gain_f, double gain_db, vyk::freq_t tilt_f,
                        double tilt_db) {
    return {bass_f, bass_db, gain_f, gain_db, tilt_f, tilt_db};
}

// dB value of the target at the axis point that holds frequency f.
double at(const CCurve& target, double f) {
    // An exact comparison is enough because each target copies its frequencies from the very
    // doubles the axis was built from.
    const auto& x = target.m_ivIndex.values;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] == f) {
            return target.m_cvData.RealVect[i];
        }
    }
    // ADD_FAILURE records the failure and lets the test go on, so the 0.0 returned here only feeds
    // later expectations.
    ADD_FAILURE() << "no point at " << f;
    return 0.0;
}

// Every point lies at or below 24 kHz, half of 48 kHz, so no point is cut from a 48 kHz target.
const std::vector<double> probe_axis{15,   20,   30,   40,    60,    80,    120,   200,
                                     500,  1000, 2000, 4000,  10000, 16000, 20000, 22000};

}  // namespace

TEST(target_curves, match_sections_evaluated_with_scipy) {
    using namespace dsp_reference;
    const std::vector<double> f(std::begin(target_axis), std::end(target_axis));
    const CCurve axis = axis_of(f);
    struct row {
        const char* name;
        CCurve target;
        const double* expected;
        std::size_t expected_size;
    };
    const row rows[] = {
        {"speaker crossed over",
         AutoDetector(48000.0).SpeakerTarget(axis, speaker(90, 0, 2.52), 75.0,
                                             room_curve(40, 4.0, 200, 3.0, 500, -2.0)),
         speaker_crossover_db, std::size(speaker_crossover_db)},
        {"speaker with a roll-off at 96 kHz",
         AutoDetector(96000.0).SpeakerTarget(axis, speaker(40, 4, 0.8), 70.0,
                                             room_curve(30, 6.0, 150, 0.0, 100, 1.5)),
         speaker_rolloff_db, std::size(speaker_rolloff_db)},
        {"subwoofer",
         AutoDetector(48000.0).SubwooferTarget(axis, subwoofer(80, 3, 25), 72.0,
                                               room_curve(40, 2.0, 200, 2.5, 1000, -1.0)),
         subwoofer_db, std::size(subwoofer_db)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // An ASSERT stops the whole test on a size mismatch, which keeps the loop below from
        // reading past the end of the reference array.
        ASSERT_EQ(r.target.size(), r.expected_size);
        EXPECT_EQ(r.target.m_cvData.format, vyk::cv_polar_db);
        EXPECT_EQ(r.target.m_ivIndex.domain, 0);
        EXPECT_TRUE(r.target.m_Text.empty());
        for (std::size_t i = 0; i < r.expected_size; ++i) {
            // The target's points are assumed to line up index for index with target_axis.
            EXPECT_NEAR(r.target.m_cvData.RealVect[i], r.expected[i], 1e-7) << "at " << f[i] << " Hz";
            EXPECT_EQ(r.target.m_cvData.ImagVect[i], 0.0);
        }
    }
}

TEST(target_curves, flat_speaker_sits_at_its_level_and_falls_to_nothing_at_the_top) {
    const AutoDetector detector(48000.0);
    const CCurve axis = axis_of({20, 100, 1000, 2000, 4000, 16000, 20000, 24000});
    // Ordinal 1 with a default room curve leaves the passband at exactly the level given, so only
    // the top-octave low-pass shapes this target.
    const CCurve t = detector.SpeakerTarget(axis, speaker(80, 1, 30.0), 80.0, room_curve_t{});
    for (const double f : {20.0, 100.0, 1000.0, 2000.0, 4000.0}) {
        EXPECT_NEAR(at(t, f), 80.0, 0.001) << f << " Hz";
    }
    // 24000 Hz is exactly half the rate, where the top-octave low-pass reaches zero and the level
    // becomes the zero-magnitude sentinel.
    EXPECT_EQ(at(t, 24000), vyk::zero_magnitude_db);  // the double zero of the top octave
    // A larger Q lifts the octave below the fall.
    const CCurve low = detector.SpeakerTarget(axis, speaker(80, 1, 0.7), 80.0, room_curve_t{});
    const CCurve high = detector.SpeakerTarget(axis, speaker(80, 1, 2.52), 80.0, room_curve_t{});
    EXPECT_GT(at(high, 16000), at(low, 16000) + 5.0);
    EXPECT_GT(at(high, 20000), at(low, 20000) + 10.0);
}

TEST(target_curves, crossover_and_rolloff_corners_follow_their_closed_forms) {
    const AutoDetector detector(48000.0);
    const CCurve axis = axis_of(probe_axis);
    struct row {
        std::int32_t ordinal;
        double order;   // of the Butterworth high-pass at 60 Hz
        int sections;   // 2 for the Linkwitz-Riley crossover
    };
    // Ordinals 2, 3 and 5 map to Butterworth orders 1, 2 and 4, and ordinal 0 to two cascaded
    // second-order sections (Linkwitz-Riley).
    for (const row r : {row{2, 1, 1}, row{3, 2, 1}, row{5, 4, 1}, row{0, 2, 2}}) {
        const CCurve t = detector.SpeakerTarget(axis, speaker(60, r.ordinal, 30.0), 75.0, room_curve_t{});
        for (const double f : {15.0, 30.0, 60.0, 120.0, 1000.0}) {
            // Worked example: order 2 with one section at f = 60 gives -10 log10(1 + 1) = -3.0103
            // dB, and two sections give -6.0206. At 1000 Hz the term is close to 0.
            const double expected = -10.0 * r.sections * std::log10(1.0 + std::pow(60.0 / f, 2.0 * r.order));
            EXPECT_NEAR(at(t, f) - 75.0, expected, 0.005) << "ordinal " << r.ordinal << " at " << f << " Hz";
        }
    }
    // Butterworth -3.01 dB and Linkwitz-Riley -6.02 dB at the corner.
    EXPECT_NEAR(at(detector.SpeakerTarget(axis, speaker(60, 3, 30.0), 75.0, room_curve_t{}), 60), 75.0 - 3.0103,
                0.001);
    EXPECT_NEAR(at(detector.SpeakerTarget(axis, speaker(60, 0, 30.0), 75.0, room_curve_t{}), 60), 75.0 - 6.0206,
                0.001);
}

// |H| in dB of the analogue second-order low shelf of the target: zeros at
// fc 10^(g/80), poles at fc 10^(-g/80), both with Q 1/sqrt(2).
double analogue_shelf_db(double f, double fc, double g) {
    const double wz = fc * std::pow(10.0, g / 80.0);
    const double wp = fc * std::pow(10.0, -g / 80.0);
    const double q = 0.7071067811865475;
    // The numerator is |wz^2 - f^2 + j f wz / q|, and likewise for the poles. As f approaches 0
    // the ratio tends to (wz / wp)^2 = 10^(g/20), i.e. g dB, and at high f it tends to 1, i.e. 0
    // dB.
    return 20.0 * std::log10(std::hypot(wz * wz - f * f, f * wz / q) / std::hypot(wp * wp - f * f, f * wp / q));
}

TEST(target_curves, shelves_set_the_low_end_gain) {
    const AutoDetector detector(48000.0);
    const CCurve axis = axis_of(probe_axis);
    const CCurve gain =
        detector.SpeakerTarget(axis, speaker(80, 1, 30.0), 70.0, room_curve(50, 0.0, 200, 6.0, 100, 0.0));
    // With the bass shelf at 0 dB, only the 6 dB gain shelf at 200 Hz separates 20 Hz from 2000
    // Hz.
    EXPECT_NEAR(at(gain, 20) - at(gain, 2000), 6.0, 0.01);
    const CCurve both =
        detector.SpeakerTarget(axis, speaker(80, 1, 30.0), 70.0, room_curve(40, 4.0, 250, 2.5, 100, 0.0));
    for (const double f : {15.0, 40.0, 120.0, 200.0, 500.0, 1000.0}) {
        // The two shelves add in dB, each following its own analogue response.
        EXPECT_NEAR(at(both, f) - 70.0, analogue_shelf_db(f, 40, 4.0) + analogue_shelf_db(f, 250, 2.5), 0.01)
            << f << " Hz";
    }
    // For a subwoofer only the deep-bass shelf shapes it; the room gain raises it all.
    const CCurve sub =
        detector.SubwooferTarget(axis, subwoofer(20000, 0, 15), 70.0, room_curve(40, 4.0, 200, 6.0, 100, 0.0));
    // Here 76 is the level 70 plus the 6 dB room gain, applied across the whole subwoofer band.
    // The crossover at 20 kHz and ordinal 0 leave only the 4 dB shelf at 40 Hz.
    for (const double f : {15.0, 40.0, 120.0, 200.0}) {
        EXPECT_NEAR(at(sub, f) - 76.0, analogue_shelf_db(f, 40, 4.0), 0.01) << f << " Hz";
    }
}

TEST(target_curves, subwoofer_crossover_is_linkwitz_riley) {
    const AutoDetector detector(48000.0);
    const CCurve axis = axis_of(probe_axis);
    const CCurve t =
        detector.SubwooferTarget(axis, subwoofer(80, 0, 15), 70.0, room_curve(50, 0.0, 200, 2.0, 100, 0.0));
    // Here 72 is the level 70 plus the 2 dB room gain. The 80 Hz Linkwitz-Riley low-pass is
    // -6.0206 dB at its corner, and -20 log10(1 + (40/80)^4) ≈ -0.53 dB at 40 Hz.
    EXPECT_NEAR(at(t, 80), 72.0 - 6.0206, 0.001);
    for (const double f : {15.0, 40.0, 120.0, 200.0}) {
        EXPECT_NEAR(at(t, f) - 72.0, -20.0 * std::log10(1.0 + std::pow(f / 80.0, 4.0)), 0.005) << f << " Hz";
    }
    // A roll-off of order 2 at 30 Hz: second-order Butterworth.
    const CCurve r = detector.SubwooferTarget(axis, subwoofer(20000, 2, 30), 70.0, room_curve_t{});
    // A default room curve adds nothing, so only the roll-off's -3.0103 dB corner shows.
    EXPECT_NEAR(at(r, 30), 70.0 - 3.0103, 0.001);
    // A negative order, which only a damaged file holds, rolls nothing off.
    const CCurve negative = detector.SubwooferTarget(axis, subwoofer(20000, -1, 30), 70.0, room_curve_t{});
    EXPECT_NEAR(at(negative, 15), 70.0, 0.001);
}

TEST(target_curves, tilt_grows_in_log_frequency_to_its_level_at_20_khz) {
    CCurve c = axis_of({500, 1000, 4000, 20000});
    // Worked example: the tilt is 0 at and below 1000 Hz. At 4000 Hz it is -3 times
    // log10(4000/1000) / log10(20000/1000) = -3 × 0.602 / 1.301 ≈ -1.39, and at 20 kHz it reaches
    // -3.
    AutoDetector::ApplyTilt(1000.0, -3.0, c);
    EXPECT_EQ(c.m_cvData.format, vyk::cv_polar_db);
    EXPECT_DOUBLE_EQ(c.m_cvData.RealVect[0], 0.0);
    EXPECT_DOUBLE_EQ(c.m_cvData.RealVect[1], 0.0);
    EXPECT_NEAR(c.m_cvData.RealVect[2], -3.0 * std::log10(4.0) / std::log10(20.0), 1e-12);
    EXPECT_NEAR(c.m_cvData.RealVect[2], -1.39, 0.005);
    EXPECT_DOUBLE_EQ(c.m_cvData.RealVect[3], -3.0);

    // Below the curve's first frequency the tilt starts there.
    CCurve late = axis_of({2000, 20000});
    // The start of 100 Hz lies below the first point, so the span runs from 2000 to 20000 Hz
    // instead.
    AutoDetector::ApplyTilt(100.0, 2.0, late);
    EXPECT_DOUBLE_EQ(late.m_cvData.RealVect[0], 0.0);
    EXPECT_DOUBLE_EQ(late.m_cvData.RealVect[1], 2.0);

    // Starting at 20 kHz it has no span to grow over and changes nothing.
    CCurve top = axis_of({20000, 22000});
    // Start and end coincide, and the point beyond 20 kHz is not extrapolated either.
    AutoDetector::ApplyTilt(100.0, 2.0, top);
    EXPECT_EQ(top.m_cvData.RealVect, (std::vector<double>{0.0, 0.0}));
}

TEST(target_curves, stop_at_the_last_point_at_or_below_half_the_rate) {
    const CCurve axis = axis_of({100, 1000, 23999, 24000, 24001, 30000});
    // At 48 kHz half the rate is 24000, which keeps 100, 1000, 23999 and 24000 Hz (4 points). At
    // 96 kHz all 6 points lie at or below 48000.
    EXPECT_EQ(AutoDetector(48000.0).SpeakerTarget(axis, speaker(80, 1, 1.0), 70.0, room_curve_t{}).size(), 4u);
    EXPECT_EQ(AutoDetector(48000.0).SubwooferTarget(axis, subwoofer(80, 0, 15), 70.0, room_curve_t{}).size(), 4u);
    EXPECT_EQ(AutoDetector(96000.0).SpeakerTarget(axis, speaker(80, 1, 1.0), 70.0, room_curve_t{}).size(), 6u);
}

TEST(target_curves, top_octave_keeps_its_shape_relative_to_the_band_top) {
    // The top-octave poles are taken on a 48 kHz basis whatever the rate, so at
    // twice the rate the flat target is the same curve at twice the frequencies.
    const std::vector<double> f{1000, 5000, 12000, 18000, 21000, 23000};
    std::vector<double> f2;
    for (const double v : f) {
        f2.push_back(2.0 * v);
    }
    for (const double q : {0.5, 1.29, 32.5}) {
        // Level 0 with ordinal 1 has no high-pass, so doubling the frequencies changes only where
        // the top-octave poles fall.
        const CCurve at48 = AutoDetector(48000.0).SpeakerTarget(axis_of(f), speaker(80, 1, q), 0.0, room_curve_t{});
        const CCurve at96 = AutoDetector(96000.0).SpeakerTarget(axis_of(f2), speaker(80, 1, q), 0.0, room_curve_t{});
        for (std::size_t i = 0; i < f.size(); ++i) {
            EXPECT_NEAR(at96.m_cvData.RealVect[i], at48.m_cvData.RealVect[i], 1e-9) << f[i] << " Hz, Q " << q;
        }
    }
}

TEST(target_curves, q_below_the_least_resonance_counts_as_one_half) {
    // A project file may hold any Q; below 0.5 the resonance would have no poles.
    const AutoDetector detector(48000.0);
    const CCurve axis = axis_of(probe_axis);
    const CCurve half = detector.SpeakerTarget(axis, speaker(80, 1, 0.5), 70.0, room_curve_t{});
    for (const double q : {0.2, 0.0, -1.0, std::nan("")}) {
        const CCurve t = detector.SpeakerTarget(axis, speaker(80, 1, q), 70.0, room_curve_t{});
        // The vectors are compared exactly, so 0.2, 0, -1 and NaN must each yield bit-identical
        // values to Q = 0.5.
        EXPECT_EQ(t.m_cvData.RealVect, half.m_cvData.RealVect) << "Q " << q;
    }
}
