#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calculation/auto_detector.h"
#include "detection_fixture.h"
#include "log_capture.h"
#include "reference/detection_reference.h"

using detection_fixture::butterworth_db;
using detection_fixture::ordinal;
using vyk::AutoDetector;
using vyk::CCurve;
using vyk::freq_t;
using vyk::room_curve_t;
using vyk::speaker_info_t;
using vyk::subwoofer_info_t;

namespace {

constexpr double sub_level = 72.0;
const std::vector<freq_t> crossovers{40, 50, 60, 70, 80, 90, 100, 120, 150};

// 1 Hz steps up to 60 Hz, then a twelfth-octave grid to 23.9 kHz.
std::vector<double> sub_grid() {
    std::vector<double> f;
    for (double v = 10.0; v <= 60.0; v += 1.0) {
        f.push_back(v);
    }
    for (double v = 60.0 * std::pow(2.0, 1.0 / 12.0); v < 23900.0; v *= std::pow(2.0, 1.0 / 12.0)) {
        f.push_back(v);
    }
    return f;
}

CCurve measured_sub(const std::function<double(double)>& db) {
    const std::vector<double> f = sub_grid();
    std::vector<double> v;
    for (const double x : f) {
        v.push_back(db(x));
    }
    return CCurve(f.size(), 0, vyk::cv_polar_db, v.data(), nullptr, f.data());
}

// dB of the fourth-order Linkwitz-Riley low-pass at fc.
double linkwitz_riley_db(double f, double fc) { return -20.0 * std::log10(1.0 + std::pow(f / fc, 4.0)); }

subwoofer_info_t detect_sub(const std::vector<const CCurve*>& curves,
                            const std::vector<freq_t>& candidates = crossovers) {
    subwoofer_info_t result;
    return AutoDetector(48000.0).OptSub(result, candidates, curves, sub_level);
}

}  // namespace

TEST(subwoofer_detection, subwoofer_reaching_its_level_at_15_hz_has_no_infrasonic_rolloff) {
    for (const freq_t fc : {50u, 90u, 150u}) {
        // Half a dB above the level below 16 Hz, which no crossover band reaches.
        const CCurve c =
            measured_sub([&](double f) { return sub_level + linkwitz_riley_db(f, fc) + (f < 16.0 ? 0.5 : 0.0); });
        const subwoofer_info_t s = detect_sub({&c});
        EXPECT_EQ(s.fx, fc);
        EXPECT_EQ(ordinal(s), 0);
        EXPECT_EQ(s.high_pass_freq, 15u);
        EXPECT_EQ(s.min_eq_freq, 15u);
    }
}

TEST(subwoofer_detection, without_infrasonic_rolloff_equalisation_starts_where_the_level_is_reached) {
    // 1 dB below the level up to `reached` Hz (within 3 dB from 15 Hz on),
    // half a dB above it from there; reached within a quarter octave of 15 Hz.
    for (const freq_t reached : {16u, 17u}) {
        const CCurve c = measured_sub([&](double f) {
            return sub_level + linkwitz_riley_db(f, 90.0) + (f < static_cast<double>(reached) ? -1.0 : 0.5);
        });
        const subwoofer_info_t s = detect_sub({&c});
        EXPECT_EQ(s.fx, 90u);
        EXPECT_EQ(ordinal(s), 0);
        EXPECT_EQ(s.high_pass_freq, 15u);
        EXPECT_EQ(s.min_eq_freq, reached);
    }
}

TEST(subwoofer_detection, infrasonic_rolloff_order_and_frequency_are_found) {
    struct row {
        int order;
        double corner;
    };
    for (const row r :
         {row{1, 30.0}, row{2, 30.0}, row{4, 30.0}, row{8, 25.0}, row{3, 40.0}, row{12, 25.0}, row{15, 20.0}}) {
        // A little above the level, so that the -3 dB point counts at the corner itself.
        const CCurve c = measured_sub([&](double f) {
            return sub_level + 0.1 + linkwitz_riley_db(f, 150.0) + butterworth_db(f, r.corner, r.order);
        });
        vyk::testing::log_capture logs("OPTIMIZER");
        const subwoofer_info_t s = detect_sub({&c, &c});
        EXPECT_EQ(s.fx, 150u) << r.order;
        EXPECT_EQ(ordinal(s), r.order) << r.order;
        EXPECT_EQ(s.high_pass_freq, static_cast<freq_t>(r.corner)) << r.order;
        EXPECT_EQ(s.min_eq_freq, static_cast<freq_t>(r.corner * 0.8408964152537146 + 0.5)) << r.order;
        const std::string line = "Found 3.0 dB point for sub @ " + std::to_string(static_cast<int>(r.corner)) + ".0 Hz";
        EXPECT_NE(logs.text().find(line), std::string::npos) << logs.text();
    }
}

TEST(subwoofer_detection, proposals_match_the_reference) {
    // Cases of reference/gen_detection.py: the crossover bands reach from
    // min(S / 2, N0) to max(2 S, N0), where N0 is the geometric middle of the
    // points 18 dB below the peak, no higher than a quarter octave below it;
    // the differences are held at +10 dB and weigh by the target's level. The
    // infrasonic orders compare mean magnitudes, and skip weak bottom points
    // only where the target lies more than 6 dB below the level.
    const std::vector<double> axis(std::begin(dsp_reference::detection_axis), std::end(dsp_reference::detection_axis));
    for (const auto& c : dsp_reference::subwoofer_cases) {
        std::vector<double> f;
        for (const double x : axis) {
            if (c.dip_hz == 0.0 || !(x > 30.0 / std::sqrt(2.0) && x < c.dip_hz)) {
                f.push_back(x);
            }
        }
        std::vector<CCurve> positions;
        for (int p = 0; p < c.positions; ++p) {
            std::vector<double> v;
            for (const double x : f) {
                const double octaves = c.bump_db != 0.0 ? std::log2(x / c.bump_hz) / c.bump_octaves : 0.0;
                const double bump = c.bump_db * std::exp(-0.5 * octaves * octaves);
                v.push_back(sub_level + 0.1 + linkwitz_riley_db(x, c.crossover_hz) +
                            (c.orders[p] != 0 ? butterworth_db(x, 30.0, c.orders[p]) : 0.0) + bump -
                            (x == c.dip_hz ? c.dip_db : 0.0));
            }
            positions.emplace_back(f.size(), 0, vyk::cv_polar_db, v.data(), nullptr, f.data());
        }
        std::vector<const CCurve*> curves;
        for (const CCurve& p : positions) {
            curves.push_back(&p);
        }
        const subwoofer_info_t s = detect_sub(curves);
        EXPECT_EQ(s.fx, c.fx) << c.what;
        EXPECT_EQ(ordinal(s), c.ordinal) << c.what;
        EXPECT_EQ(s.high_pass_freq, c.high_pass_freq) << c.what;
        EXPECT_EQ(s.min_eq_freq, c.min_eq_freq) << c.what;
    }
}

TEST(subwoofer_detection, crossover_at_30_hz_scans_nothing_and_starts_the_rolloff_at_25_hz) {
    const CCurve c =
        measured_sub([](double f) { return sub_level + linkwitz_riley_db(f, 30.0) + (f < 16.0 ? 0.5 : 0.0); });
    vyk::testing::log_capture logs("OPTIMIZER");
    const subwoofer_info_t s = detect_sub({&c}, {30});
    EXPECT_EQ(s.fx, 30u);
    EXPECT_EQ(s.high_pass_freq, 25u);
    EXPECT_EQ(s.min_eq_freq, 21u);  // 25 * 2^(-1/4) = 21.02
    EXPECT_GE(ordinal(s), 1);
    EXPECT_EQ(logs.text().find("for sub"), std::string::npos) << logs.text();
}

TEST(subwoofer_detection, without_candidates_or_curves_the_crossover_stays_120_hz) {
    const CCurve c =
        measured_sub([](double f) { return sub_level + linkwitz_riley_db(f, 80.0) + (f < 16.0 ? 0.5 : 0.0); });
    EXPECT_EQ(detect_sub({&c}, {}).fx, 120u);
    const subwoofer_info_t none = detect_sub({});
    EXPECT_EQ(none.fx, 120u);
    EXPECT_EQ(ordinal(none), 0);
    EXPECT_EQ(none.high_pass_freq, 15u);
    EXPECT_EQ(none.min_eq_freq, 15u);
    EXPECT_EQ(detect_sub({nullptr}).fx, 120u);
}

namespace {

// dB of the analogue second-order low shelf of the room gain at 200 Hz.
double shelf_db(double f, double g) {
    const double wz = 200.0 * std::pow(10.0, g / 80.0);
    const double wp = 200.0 * std::pow(10.0, -g / 80.0);
    const double q = 0.7071067811865475;
    return 20.0 * std::log10(std::hypot(wz * wz - f * f, f * wz / q) / std::hypot(wp * wp - f * f, f * wp / q));
}

speaker_info_t speaker_crossed_at(freq_t fx, std::int32_t ordinal) {
    speaker_info_t s;
    s.fx = fx;
    s.high_pass_order_ordinal = static_cast<speaker_info_t::order_t>(ordinal);
    return s;
}

double room_gain(const std::vector<const CCurve*>& curves, const std::vector<speaker_info_t>& infos) {
    room_curve_t result;
    result.room_gain_level = 5.0;
    result.high_freq_tilt_level = -2.0;
    AutoDetector(48000.0).OptRoomGain(result, curves, infos, sub_level);
    // Everything but the room gain takes its default.
    room_curve_t rest = result;
    rest.room_gain_level = 0.0;
    EXPECT_EQ(rest, room_curve_t{});
    return result.room_gain_level;
}

}  // namespace

TEST(room_gain_detection, finds_the_room_gain_the_speakers_show) {
    for (const double b : {0.5, 2.0, 3.0, 4.5, 6.0}) {
        // A quarter-dB ripple keeps the fit from being exact.
        int sign = 1;
        const auto ripple = [&sign] { return 0.25 * (sign = -sign); };
        const CCurve full = measured_sub([&](double f) { return sub_level + shelf_db(f, b) + ripple(); });
        const CCurve crossed =
            measured_sub([&](double f) { return sub_level + shelf_db(f, b) + butterworth_db(f, 80.0, 2) + ripple(); });
        const CCurve rolled =
            measured_sub([&](double f) { return sub_level + shelf_db(f, b) + butterworth_db(f, 40.0, 3) + ripple(); });
        EXPECT_EQ(room_gain({&full, &crossed, &rolled},
                            {speaker_crossed_at(50, 1), speaker_crossed_at(80, 0), speaker_crossed_at(40, 4)}),
                  b);
    }
}

TEST(room_gain_detection, a_fit_equally_poor_everywhere_prefers_3_db) {
    const CCurve far_below = measured_sub([](double) { return sub_level - 100.0; });
    EXPECT_EQ(room_gain({&far_below}, {speaker_crossed_at(50, 1)}), 3.0);
}

TEST(room_gain_detection, needs_one_customization_per_curve) {
    int sign = 1;
    const CCurve c = measured_sub([&](double f) { return sub_level + shelf_db(f, 4.0) + 0.25 * (sign = -sign); });
    EXPECT_EQ(room_gain({&c}, {speaker_crossed_at(50, 1)}), 4.0);
    EXPECT_EQ(room_gain({&c, &c}, {speaker_crossed_at(50, 1)}), 0.0);
    EXPECT_EQ(room_gain({}, {}), 0.0);
}

TEST(room_gain_detection, matches_the_reference) {
    // Cases of reference/gen_detection.py: the band starts at half the
    // roll-off frequency rounded down, points where the target lies more than
    // 12 dB down take no part, and the preference for 3 dB grows by 1/9 a dB
    // below it and 1/30 a dB above it.
    const std::vector<double> axis(std::begin(dsp_reference::detection_axis), std::end(dsp_reference::detection_axis));
    for (const auto& c : dsp_reference::room_gain_cases) {
        std::vector<CCurve> positions;
        std::vector<speaker_info_t> infos;
        for (int k = 0; k < c.count; ++k) {
            const auto& sp = c.speakers[k];
            std::vector<double> v;
            for (const double x : axis) {
                const double rolloff = sp.ordinal == 0  ? butterworth_db(x, sp.fx, 2)
                                       : sp.ordinal >= 2 ? butterworth_db(x, sp.fx, sp.ordinal - 1)
                                                         : 0.0;
                v.push_back(sub_level + shelf_db(x, sp.gain_db) + rolloff + (x == 40.0 ? sp.at_40_hz_db : 0.0));
            }
            positions.emplace_back(axis.size(), 0, vyk::cv_polar_db, v.data(), nullptr, axis.data());
            infos.push_back(speaker_crossed_at(sp.fx, sp.ordinal));
        }
        std::vector<const CCurve*> curves;
        for (const CCurve& p : positions) {
            curves.push_back(&p);
        }
        EXPECT_EQ(room_gain(curves, infos), c.room_gain_level) << c.what;
    }
}
