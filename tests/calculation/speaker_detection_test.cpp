#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculation/auto_detector.h"
#include "detection_fixture.h"
#include "log_capture.h"
#include "reference/detection_reference.h"
#include "runtime/math_constants.h"

using detection_fixture::butterworth_db;
using detection_fixture::ordinal;
using vyk::AutoDetector;
using vyk::CCurve;
using vyk::freq_t;
using vyk::room_curve_t;
using vyk::speaker_info_t;

namespace {

constexpr double level = 75.0;

const std::vector<freq_t> full_range_list{15, 17, 18, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100, 120, 150};
const std::vector<double> q_table{32.5, 30,   27.27, 24.79, 22.54, 20.49, 18.63, 16.93, 15.39, 14.0, 12.72, 11.57,
                                  10.51, 9.56, 8.69,  7.9,   7.18,  6.53,  5.94,  5.4,   4.91,  4.46, 4.05,  3.69,
                                  3.35, 3.05, 2.77,  2.52,  2.29,  2.08,  1.89,  1.72,  1.56,  1.42, 1.29,  1.17,
                                  1.07, 0.97, 0.88,  0.8,   0.73,  0.66,  0.6,   0.55,  0.5};

// A twelfth-octave grid from 10 Hz to 23.9 kHz with every candidate on it.
std::vector<double> grid() {
    std::vector<double> f;
    for (double v = 10.0; v < 23900.0; v *= std::pow(2.0, 1.0 / 12.0)) {
        f.push_back(v);
    }
    for (const freq_t c : full_range_list) {
        f.push_back(c);
    }
    std::sort(f.begin(), f.end());
    f.erase(std::unique(f.begin(), f.end()), f.end());
    return f;
}

CCurve measured_speaker(const std::function<double(double)>& db) {
    const std::vector<double> f = grid();
    std::vector<double> v;
    for (const double x : f) {
        v.push_back(db(x));
    }
    return CCurve(f.size(), 0, vyk::cv_polar_db, v.data(), nullptr, f.data());
}

speaker_info_t detect(const std::vector<const CCurve*>& curves, bool full_range,
                      const std::vector<freq_t>& candidates = full_range_list,
                      std::optional<freq_t> partner = std::nullopt, const room_curve_t& room = room_curve_t{},
                      double at_level = level) {
    speaker_info_t result;
    return AutoDetector(48000.0).OptSpkr(result, candidates, q_table, curves, at_level, full_range, room, 4000,
                                         partner);
}

}  // namespace

TEST(speaker_detection, second_order_rolloff_between_candidates_is_found_at_the_next_candidate_above) {
    struct row {
        double f3;  // the -3 dB point of a second-order Butterworth roll-off
        freq_t fx;
    };
    // The test for the -3 dB point is strict: a roll-off exactly at 50 Hz is
    // found at the next candidate.
    for (const row r : {row{47.0, 50}, row{50.0, 55}, row{73.0, 80}, row{33.0, 35}}) {
        const CCurve c = measured_speaker([&](double f) { return level + butterworth_db(f, r.f3, 2); });
        const speaker_info_t s = detect({&c}, true);
        EXPECT_EQ(s.fx, r.fx) << r.f3;
        EXPECT_EQ(ordinal(s), 3) << r.f3;  // natural roll-off of order 2
        EXPECT_EQ(s.max_eq_fs, 4000u);
    }
}

TEST(speaker_detection, rolloff_order_follows_the_measured_slope) {
    // A touch above the level, so that the -3 dB point counts at 60 Hz itself.
    for (const int order : {1, 2, 3, 4, 5, 6}) {
        const CCurve c = measured_speaker([&](double f) { return level + 0.05 + butterworth_db(f, 60.0, order); });
        const speaker_info_t s = detect({&c, &c}, true);
        EXPECT_EQ(s.fx, 60u) << order;
        EXPECT_EQ(ordinal(s), order + 1) << order;
    }
}

TEST(speaker_detection, speaker_reaching_its_level_at_the_lowest_candidate_plays_full_range_flat) {
    struct row {
        double step;  // below this frequency the speaker plays 1 dB below its level, above it 1 dB above
        std::int32_t ordinal;
    };
    // Within 3 dB at 15 Hz; at the level from `step` on, which must be within a
    // quarter octave (17.8 Hz) of 15 Hz for the speaker to count as flat.
    for (const row r : {row{0.0, 1}, row{17.0, 1}, row{18.0, 2}, row{25.0, 2}}) {
        const CCurve c = measured_speaker([&](double f) { return f < r.step ? level - 1.0 : level + 1.0; });
        const std::vector<freq_t> candidates{20, 15, 17, 18, 25, 30, 40};
        const speaker_info_t s = detect({&c}, true, candidates);
        EXPECT_EQ(ordinal(s) == 1, r.ordinal == 1) << r.step;
        // Flat speakers take the list's first candidate, others the -3 dB point.
        EXPECT_EQ(s.fx, r.ordinal == 1 ? 20u : 15u) << r.step;
    }
}

TEST(speaker_detection, the_weakest_curve_decides_the_rolloff) {
    const CCurve strong = measured_speaker([](double f) { return level + butterworth_db(f, 30.0, 2); });
    const CCurve weak = measured_speaker([](double f) { return level + butterworth_db(f, 66.0, 2); });
    EXPECT_EQ(detect({&strong, &weak}, true).fx, 70u);
    EXPECT_EQ(detect({&weak, &strong}, true).fx, 70u);
    EXPECT_EQ(detect({&strong, nullptr}, true).fx, 35u);  // a missing curve takes no part
}

TEST(speaker_detection, partner_pulls_fx_to_the_candidate_nearest_the_geometric_mean) {
    const CCurve at45 = measured_speaker([](double f) { return level + butterworth_db(f, 43.0, 2); });
    EXPECT_EQ(detect({&at45}, true).fx, 45u);
    EXPECT_EQ(detect({&at45}, true, full_range_list, 80).fx, 60u);  // sqrt(80 * 45) = 60

    // sqrt(90 * 40) = 60 lies halfway between 55 and 65: the earlier in the list wins.
    const CCurve at40 = measured_speaker([](double f) { return level + butterworth_db(f, 38.0, 2); });
    const std::vector<freq_t> up{15, 20, 30, 40, 55, 65, 80, 100};
    const std::vector<freq_t> down{100, 80, 65, 55, 40, 30, 20, 15};
    EXPECT_EQ(detect({&at40}, true, up, 90).fx, 55u);
    EXPECT_EQ(detect({&at40}, true, down, 90).fx, 65u);
}

TEST(speaker_detection, logs_each_lower_rolloff_point_it_finds) {
    // 1 dB below the level up to 45 Hz, 0.5 dB above it from there; with a
    // room gain of 1.5 dB the -1.5 dB point is anywhere.
    const CCurve c = measured_speaker([](double f) { return f < 45.0 ? level - 1.0 : level + 0.5; });
    room_curve_t room;
    room.room_gain_level = 1.5;
    vyk::testing::log_capture logs("OPTIMIZER");
    const speaker_info_t s = detect({&c}, true, {100, 50, 30, 45, 40}, std::nullopt, room);
    const std::string text = logs.text();
    // The candidates are walked in list order and the points only move down.
    std::size_t from = 0;
    for (const std::string m : {"Found 1.5 dB point @ 50.0 Hz", "Found 0.0 dB point @ 50.0 Hz",
                                "Found 1.5 dB point @ 30.0 Hz", "Found 0.0 dB point @ 45.0 Hz"}) {
        const std::size_t at = text.find(m, from);
        ASSERT_NE(at, std::string::npos) << m << " in " << text;
        const std::size_t line = text.rfind('\n', at);
        const std::size_t begin = line == std::string::npos ? 0 : line;
        EXPECT_NE(text.substr(begin, at - begin).find("[info]"), std::string::npos) << text;
        from = at + m.size();
    }
    EXPECT_EQ(text.find("Found", from), std::string::npos) << text;
    EXPECT_EQ(s.fx, 30u);
}

TEST(speaker_detection, crossover_is_found_where_the_speaker_already_falls_like_the_crossover) {
    const std::vector<freq_t> crossovers{40, 50, 60, 70, 80, 90, 100, 110, 120, 150, 200, 250};
    for (const freq_t fc : {50u, 80u, 110u, 150u, 250u}) {
        const CCurve c = measured_speaker([&](double f) { return level + butterworth_db(f, fc, 2); });
        const speaker_info_t s = detect({&c}, false, crossovers);
        EXPECT_EQ(s.fx, fc);
        EXPECT_EQ(ordinal(s), 0);
    }
}

TEST(speaker_detection, equal_crossover_scores_keep_the_first_candidate) {
    // Below 450 Hz the speaker is exactly the 100 Hz target, from 450 Hz up
    // exactly the 5 kHz one: each candidate's band sees a perfect fit.
    const AutoDetector detector(48000.0);
    CCurve low = measured_speaker([](double) { return 0.0; });
    CCurve high = low;
    detector.highpass_section(100).response_into(low);
    detector.highpass_section(5000).response_into(high);
    low.m_cvData.to_polar_db();
    high.m_cvData.to_polar_db();
    CCurve c = low;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (c.m_ivIndex.values[i] >= 450.0) {
            c.m_cvData.RealVect[i] = high.m_cvData.RealVect[i];
            c.m_cvData.ImagVect[i] = high.m_cvData.ImagVect[i];
        }
    }
    EXPECT_EQ(detect({&c}, false, {100, 5000}, std::nullopt, room_curve_t{}, 0.0).fx, 100u);
    EXPECT_EQ(detect({&c}, false, {5000, 100}, std::nullopt, room_curve_t{}, 0.0).fx, 5000u);
}

TEST(speaker_detection, crossover_without_any_comparable_candidate_is_80_hz) {
    // Only points above 10 kHz: no candidate's band holds one.
    const std::vector<double> f{10000, 12000, 16000, 20000};
    const std::vector<double> v(f.size(), level);
    const CCurve c(f.size(), 0, vyk::cv_polar_db, v.data(), nullptr, f.data());
    const speaker_info_t s = detect({&c}, false, {40, 60, 100, 150});
    EXPECT_EQ(s.fx, 80u);
    EXPECT_EQ(ordinal(s), 0);
    // Nor do the curves or candidates matter when there are none.
    EXPECT_EQ(detect({}, true).fx, 80u);
    EXPECT_EQ(detect({&c}, true, {}).fx, 80u);
    EXPECT_EQ(ordinal(detect({}, true)), 0);
}

namespace {

// |Top(Q)| normalised to 0 dB at 0 Hz at 48 kHz, from its poles (closed form of
// the resonance pair at the Nyquist frequency).
double top_octave_db(double f, double q) {
    const double pi = 3.141592653589793;
    const double r = std::exp(-pi / (2.0 * q));
    const double theta = (pi / 2.0) * std::sqrt(4.0 - 1.0 / (q * q));
    const double p1 = -2.0 * r * std::cos(theta);
    const double p2 = r * r;
    const std::complex<double> z1 = std::polar(1.0, -2.0 * pi * f / 48000.0);
    const std::complex<double> h = (1.0 + z1) * (1.0 + z1) / (1.0 + p1 * z1 + p2 * z1 * z1);
    return 20.0 * std::log10(std::abs(h) * (1.0 + p1 + p2) / 4.0);
}

}  // namespace

TEST(speaker_detection, top_octave_q_is_the_one_the_speaker_already_has) {
    for (const double q : {32.5, 4.05, 1.29, 0.5}) {
        const CCurve c = measured_speaker([&](double f) { return level + top_octave_db(f, q); });
        EXPECT_EQ(detect({&c}, true).low_pass_q, q);
    }
}

TEST(speaker_detection, top_octave_q_avoids_boosting_a_notch_by_more_than_6_db) {
    const CCurve c = measured_speaker([](double f) {
        return level + top_octave_db(f, 4.05) - (f > 7500.0 && f < 8500.0 ? 7.0 : 0.0);
    });
    const double q = detect({&c}, true).low_pass_q;
    EXPECT_LT(q, 4.05);
    EXPECT_NE(std::find(q_table.begin(), q_table.end(), q), q_table.end());
}

TEST(speaker_detection, top_octave_without_energy_falls_back_to_the_least_bad_q) {
    // Nothing above 3 kHz: every Q would boost by far more than 6 dB; the one
    // asking least, the lowest, is taken.
    const CCurve c = measured_speaker([](double f) { return f < 3000.0 ? level : level - 200.0; });
    EXPECT_EQ(detect({&c}, true).low_pass_q, 0.5);
    // Without a table the initial Q stays.
    speaker_info_t s;
    AutoDetector(48000.0).OptSpkr(s, full_range_list, {}, {&c}, level, true, room_curve_t{}, 4000, std::nullopt);
    EXPECT_EQ(s.low_pass_q, 30.0);
}

namespace {

using vyk::pi;

// The pole of a resonance at f0 Hz with quality q placed at 48 kHz by impulse
// invariance (z = e^(s / fs)), as the targets' sections are.
std::complex<double> resonance_pole(double f0, double q) {
    const double w0 = 2.0 * pi * f0;
    return std::exp(std::complex<double>(-w0 / (2.0 * q), w0 * std::sqrt(1.0 - 1.0 / (4.0 * q * q))) / 48000.0);
}

// dB at f of (1 + b1 z^-1 + b2 z^-2) over the pole pair (p, conj p).
double section_db(double f, double b1, double b2, std::complex<double> p) {
    const std::complex<double> z1 = std::polar(1.0, -2.0 * pi * f / 48000.0);
    const std::complex<double> den = (1.0 - p * z1) * (1.0 - std::conj(p) * z1);
    return 20.0 * std::log10(std::abs(1.0 + b1 * z1 + b2 * z1 * z1) / std::abs(den));
}

constexpr double butterworth_q = 0.7071067811865475;

double digital_highpass_db(double f, double fc) { return section_db(f, -2.0, 1.0, resonance_pole(fc, butterworth_q)); }

double digital_shelf_db(double f, double fc, double g) {
    const std::complex<double> zero = resonance_pole(fc * std::pow(10.0, g / 80.0), butterworth_q);
    const std::complex<double> pole = resonance_pole(fc * std::pow(10.0, -g / 80.0), butterworth_q);
    return section_db(f, -2.0 * zero.real(), std::norm(zero), pole);
}

double tilt_db(double f, double start, double ft, double gt) {
    const double b = std::max({ft, start, 1.0});
    return f >= b ? std::log10(f / b) * gt / std::log10(20000.0 / b) : 0.0;
}

// The room curve's shelves and tilt on a curve starting at `start` Hz, and the
// offset that puts the shelves at 0 dB at 24 kHz.
double room_db(double f, double start, const room_curve_t& r) {
    return digital_shelf_db(f, r.room_gain_f_mid, r.room_gain_level) +
           digital_shelf_db(f, r.deep_bass_boost_fmid, r.deep_bass_boost_level) +
           tilt_db(f, start, r.high_freq_tilt_freq, r.high_freq_tilt_level);
}
double room_offset_db(const room_curve_t& r) {
    return -digital_shelf_db(24000.0, r.room_gain_f_mid, r.room_gain_level) -
           digital_shelf_db(24000.0, r.deep_bass_boost_fmid, r.deep_bass_boost_level);
}

}  // namespace

TEST(speaker_detection, crossover_choice_follows_the_clamps_weights_and_penalties_of_its_score) {
    // Two candidates whose bands do not meet: 100 Hz sees [50, 400] Hz, 5 kHz
    // sees [500, 20000] Hz. Each zone of the curve lies on its own candidate's
    // target (second-order high-pass, both shelves and the tilt of a room curve)
    // less d dB, so in its band a candidate's differences are exactly d. With
    // the same |N| at every point of a band the weighted mean is |N| itself.
    room_curve_t room;
    room.deep_bass_boost_fmid = 40;
    room.deep_bass_boost_level = 4.0;
    room.room_gain_f_mid = 250;
    room.room_gain_level = 5.0;
    room.high_freq_tilt_freq = 1000;
    room.high_freq_tilt_level = -3.0;
    const double offset = level + room_offset_db(room);
    const double none = std::nan("");
    struct zone {
        std::vector<double> f;
        double fc;
    };
    const zone zones[] = {
        {{60, 70, 85}, 100},              // below the 100 Hz crossover
        {{120, 150, 180}, 100},           // above it, below 200 Hz
        {{210, 250, 300, 350}, 100},      //
        {{390}, 100},                     // the band's last point
        {{600, 1000, 2000, 3000, 4000}, 5000},
        {{6000, 8000, 10000, 15000, 20000}, 5000},
    };
    struct row {
        const char* what;
        double d[6];  // per zone; none: the zone has no points
        freq_t fx;
    };
    const row rows[] = {
        // 1.1 against 1.0 x (1 + 0.2): a candidate above 240 Hz carries the full penalty.
        {"full penalty", {1.1, 1.1, 1.1, 1.1, -1.0, -1.0}, 100},
        // 1.25 against 1.2: the penalty is no more than 0.2. The margin is
        // smaller than the shelves' 0.07 dB at 24 kHz, which the offset of the
        // differences takes out.
        {"penalty capped", {1.25, 1.25, 1.25, 1.25, -1.0, -1.0}, 5000},
        // At or below the crossover N stops at -18: 18 against 15.83 x 1.2 = 19.
        {"-18 at or below fc", {-20, none, none, none, -15.83, none}, 100},
        // Above it N stops at -9: 11 against 9 x 1.2 = 10.8.
        {"-9 above fc", {-11, none, none, none, none, -10}, 5000},
        // 12 dB short below the crossover: each such point weighs 4.5 more,
        // so the 100 Hz mean (8.4) exceeds 4.17 x 1.2.
        {"weight below fc", {12, 0, 0, 0, -4.17, -4.17}, 5000},
        // Likewise from the crossover up to 200 Hz, each weighing 2 more (mean 6.5).
        {"weight below 200 Hz", {0, 12, 0, 0, -4.17, -4.17}, 5000},
        // One point far short at the band's top: no ten-point window holds the
        // last point, so its large difference adds no excess penalty
        // (mean 1.19 against 1.15 x 1.2).
        {"last point in no window", {0, 0, 0, 80, -1.15, -1.15}, 100},
    };
    for (const row& r : rows) {
        std::vector<std::pair<double, double>> points;  // (f, dB)
        // The loudest point below 2 kHz lies between the bands, so every band
        // reaches down to half its candidate. Below 20 Hz only the last point
        // counts for that peak: the louder one at 19 Hz does not, else the
        // 100 Hz band would reach down to the points from 20 to 40 Hz, which
        // lie 20 dB above its target.
        points.emplace_back(19.0, offset + 60.0);
        points.emplace_back(450.0, offset + 40.0);
        for (const double f : {20.0, 25.0, 30.0, 40.0}) {
            points.emplace_back(f, offset + digital_highpass_db(f, 100) + room_db(f, 19.0, room) + 20.0);
        }
        for (std::size_t z = 0; z < std::size(zones); ++z) {
            if (std::isnan(r.d[z])) {
                continue;
            }
            for (const double f : zones[z].f) {
                points.emplace_back(f, offset + digital_highpass_db(f, zones[z].fc) + room_db(f, 19.0, room) - r.d[z]);
            }
        }
        std::sort(points.begin(), points.end());
        std::vector<double> f;
        std::vector<double> v;
        for (const auto& [x, y] : points) {
            f.push_back(x);
            v.push_back(y);
        }
        const CCurve c(f.size(), 0, vyk::cv_polar_db, v.data(), nullptr, f.data());
        EXPECT_EQ(detect({&c}, false, {100, 5000}, std::nullopt, room).fx, r.fx) << r.what;
    }
}

namespace {

std::vector<double> reference_axis() {
    return std::vector<double>(std::begin(dsp_reference::detection_axis), std::end(dsp_reference::detection_axis));
}

room_curve_t room_of(const double (&r)[6]) {
    return {static_cast<freq_t>(r[0]), r[1], static_cast<freq_t>(r[2]), r[3], static_cast<freq_t>(r[4]), r[5]};
}

}  // namespace

TEST(speaker_detection, rolloff_proposals_match_the_reference) {
    // Cases of reference/gen_detection.py: the band of the order search ends at
    // twice fx; its weak bottom points are skipped while the target lies below
    // level - 5 dB, up to the measured roll-off's fx / sqrt 2 even when a
    // partner moves fx; the orders compare mean squared differences; the
    // targets carry the room curve.
    const std::vector<freq_t> candidates{15, 20, 25, 30, 40, 60, 80, 100, 150};
    for (const auto& c : dsp_reference::rolloff_cases) {
        const room_curve_t room = room_of(c.room);
        std::vector<double> f;
        for (const double x : reference_axis()) {
            if (c.dip_hz == 0.0 || !(x > 60.0 / std::sqrt(2.0) && x < c.dip_hz)) {
                f.push_back(x);
            }
        }
        std::vector<CCurve> positions;
        for (int p = 0; p < c.positions; ++p) {
            std::vector<double> v;
            for (const double x : f) {
                v.push_back(level + 0.05 + butterworth_db(x, 60.0, c.orders[p]) + room_db(x, f.front(), room) +
                            room_offset_db(room) - (x == c.dip_hz ? c.dip_db : 0.0) + (x > 120.0 ? c.quiet_db : 0.0));
            }
            positions.emplace_back(f.size(), 0, vyk::cv_polar_db, v.data(), nullptr, f.data());
        }
        std::vector<const CCurve*> curves;
        for (const CCurve& p : positions) {
            curves.push_back(&p);
        }
        const std::optional<freq_t> partner = c.partner != 0 ? std::optional<freq_t>(c.partner) : std::nullopt;
        const speaker_info_t s = detect(curves, true, candidates, partner, room);
        EXPECT_EQ(s.fx, c.fx) << c.what;
        EXPECT_EQ(ordinal(s), c.ordinal) << c.what;
    }
}

TEST(speaker_detection, top_octave_q_matches_the_reference) {
    // The points weigh by their loudness, and none above 21 kHz counts.
    const std::vector<double> f = reference_axis();
    for (const auto& c : dsp_reference::top_octave_cases) {
        std::vector<double> v;
        for (const double x : f) {
            v.push_back(level + top_octave_db(x, x < c.split_hz ? c.q_below : c.q_above) +
                        (x > 21000.0 ? c.above_21k_db : 0.0));
        }
        const CCurve curve(f.size(), 0, vyk::cv_polar_db, v.data(), nullptr, f.data());
        EXPECT_EQ(detect({&curve}, true).low_pass_q, c.q) << c.what;
    }
}
