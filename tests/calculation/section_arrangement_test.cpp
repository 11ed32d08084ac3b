/*
 * Checks how CDSPEngine arranges a designed cascade for the device. It pairs zeros with the poles
 * they belong to, orders the sections, and scales each numerator so that the running level stays
 * at most 1 on the 1024-point arrangement grid and no numerator coefficient exceeds 2, while the
 * cascade's overall response stays the same. The arranged struct writes rows of monic zero and
 * pole pairs into the engine's best set, runs ArrangeBiquads and keeps the resulting filter. Its
 * before and after give the magnitude at an angular frequency from the input rows and from the
 * output. Reference cases compare every coefficient with tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calculation/cdsp_engine.h"
#include "design_fixture.h"
#include "reference/arrangement_reference.h"
#include "runtime/math_constants.h"

using vyk::CDSPEngine;
using design_fixture::pair_at;
using design_fixture::room;

namespace {

using vyk::pi;

// Resonance frequency (Hz) of the complex roots of c0 + c1 z^-1 + c2 z^-2.
double resonance_hz(double c0, double c1, double c2, double fs) {
    // For a complex pair the product of the roots is c2/c0, so its square root is their radius.
    // Their sum -c1/c0 equals 2 radius cos theta, which gives the angle.
    const double radius = std::sqrt(c2 / c0);
    const double sigma = std::log(radius);
    const double theta = std::acos(-c1 / (2.0 * c0 * radius));
    // log(radius) + j theta is the pole in units of s/fs, so its length times fs/2pi is the
    // resonance in Hz; at radius 1 this reduces to theta fs/2pi.
    return std::hypot(sigma, theta) * fs / (2.0 * pi);
}

// A peaking section at f0 Hz: zeros of Q qz over poles of Q qp.
std::array<double, 4> peaking(double f0, double qz, double qp, double fs) {
    // Both pairs share f0, so qz above qp makes a cut and qz below qp makes a boost. For example,
    // (1000, 8, 2) serves later as a 12 dB cut, since 2/8 is a quarter.
    const auto [z1, z2] = pair_at(f0, qz, fs);
    const auto [p1, p2] = pair_at(f0, qp, fs);
    return {z1, z2, p1, p2};
}

// Holds one arrangement: the engine that ran it, the input rows, the gain they were given with,
// and the arranged filter read back from the engine.
struct arranged {
    CDSPEngine engine;
    std::vector<std::array<double, 4>> rows;
    double entry_gain;
    vyk::filter_set_t out;

    // Arranges `rows` (z1, z2, p1, p2) as the best set of a design with gain `gain`.
    arranged(double fs, std::vector<std::array<double, 4>> set, double gain)
        : engine(fs), rows(std::move(set)), entry_gain(gain) {
        // One default section per row only tells the engine how many sections there are; the rows
        // then overwrite its best set.
        engine.LoadFilter({.gain = gain, .sections = std::vector<vyk::biquad_t>(rows.size())});
        for (std::size_t s = 0; s < rows.size(); ++s) {
            // Each row is z1, z2, p1, p2: the numerator and the denominator with their leading 1
            // left out.
            std::copy(rows[s].begin(), rows[s].end(), engine.BestSet().row(s));
        }
        engine.ArrangeBiquads();
        engine.GetFilter(out);
    }

    // Gives the input cascade's magnitude at w radians per sample, with each row's leading
    // coefficients taken as 1, times the entry gain.
    double before(double w) const {
        double h = entry_gain;
        for (const auto& r : rows) {
            h *= vyk::BiquadMagnitude(1.0, r[0], r[1], 1.0, r[2], r[3], w);
        }
        return h;
    }
    // Gives the same for the arranged filter, using each numerator's own b0 and the arranged gain.
    double after(double w) const {
        double h = out.gain;
        for (const auto& q : out.sections) {
            h *= vyk::BiquadMagnitude(q.b0, q.b1, q.b2, 1.0, q.a1, q.a2, w);
        }
        return h;
    }
};

// gain x the cascade's response is kept; the running level after each section
// peaks at most at 1 on the arrangement grid; no numerator coefficient exceeds
// 2; and in every section one of those two limits is reached.
void expect_arranged_for_the_device(const arranged& a, const std::string& name) {
    const auto grid = a.engine.ArrangementGridOmega();
    ASSERT_EQ(grid.size(), 1024u) << name;
    ASSERT_EQ(a.out.sections.size(), a.rows.size()) << name;
    std::vector<double> probes(grid.begin(), grid.end());
    // Besides the grid, points spaced by a factor of 1.37 from 1e-4 up to pi check the response
    // between grid points.
    for (double w = 1e-4; w < pi; w *= 1.37) {
        probes.push_back(w);
    }
    for (const double w : probes) {
        ASSERT_NEAR(a.after(w), a.before(w), 1e-9 * a.before(w)) << name << " at " << w;
    }
    // Running holds the product of the sections so far at each grid point, starting from 1,
    // without the gain. Level is its peak after section s.
    std::vector<double> running(grid.size(), 1.0);
    for (std::size_t s = 0; s < a.out.sections.size(); ++s) {
        const vyk::biquad_t& q = a.out.sections[s];
        double level = 0.0;
        for (std::size_t k = 0; k < grid.size(); ++k) {
            running[k] *= vyk::BiquadMagnitude(q.b0, q.b1, q.b2, 1.0, q.a1, q.a2, grid[k]);
            level = std::max(level, running[k]);
        }
        const double largest_b = std::max({std::abs(q.b0), std::abs(q.b1), std::abs(q.b2)});
        EXPECT_LE(level, 1.0 + 1e-9) << name << " section " << s;
        EXPECT_LE(largest_b, 2.0 + 1e-12) << name << " section " << s;
        // Within rounding, each section must reach one of the two limits: its running level peaks
        // at 1 or its largest numerator coefficient is 2.
        EXPECT_TRUE(std::abs(level - 1.0) < 1e-9 || std::abs(largest_b - 2.0) < 1e-12)
            << name << " section " << s << ": level " << level << ", largest b " << largest_b;
    }
}

// Samples magnitude(f) at 48 points per octave from f_first up to f_last, with zero phase, into a
// polar curve.
vyk::CCurve curve_of(double f_first, double f_last, const std::function<double(double)>& magnitude) {
    std::vector<double> x, a;
    for (double f = f_first; f <= f_last; f *= std::pow(2.0, 1.0 / 48.0)) {
        x.push_back(f);
        a.push_back(magnitude(f));
    }
    const std::vector<double> phase(x.size(), 0.0);
    return vyk::CCurve(x.size(), 0, vyk::cv_polar, a.data(), phase.data(), x.data());
}

}  // namespace

TEST(arrangement_grid, runs_from_zero_through_five_hertz_to_half_the_rate) {
    for (const double fs : {44100.0, 96000.0}) {
        CDSPEngine engine(fs);
        engine.MakeTrigGrid();
        const auto w = engine.ArrangementGridOmega();
        ASSERT_EQ(w.size(), 1024u);
        // Index 0 is zero hertz and index 1 is 5 Hz; for fs = 96000, w[1] = 2pi 5/96000, about
        // 3.27e-4.
        EXPECT_EQ(w[0], 0.0);
        EXPECT_DOUBLE_EQ(w[1], 2.0 * pi * 5.0 / fs);
        for (const std::size_t k : {2u, 300u, 1021u}) {
            // Indexes 1 to 1022 are geometric with ratio (fs/10)^(1/1021), so index 1022 reaches 5
            // Hz times fs/10, which is fs/2.
            EXPECT_NEAR(w[k], 2.0 * pi * 5.0 / fs * std::pow(fs / 10.0, (k - 1.0) / 1021.0), 1e-12 * w[k]) << k;
        }
        EXPECT_NEAR(w[1022], pi, 1e-12);
        // The last point is exactly pi, not just close to it.
        EXPECT_EQ(w[1023], pi);
    }
}

// The cases cover mixed boosts and cuts, a gain of 6 that needs the second attempt, a gain of
// 0.01, and rows with real roots.
TEST(arrange_biquads, keeps_the_response_within_the_device_limits) {
    const double fs = 48000.0;
    const struct {
        std::string name;
        double fs;
        std::vector<std::array<double, 4>> rows;
        double gain;
    } cases[] = {
        {"boosts and cuts", fs,
         {peaking(60.0, 2.0, 8.0, fs), peaking(800.0, 6.0, 1.5, fs), peaking(6000.0, 0.7, 2.8, fs),
          peaking(150.0, 3.0, 3.0 * 1.9, fs)},
         0.7},
        // Gains far above 2 take the second attempt from the sharpest poles.
        {"large gain", 96000.0, {peaking(35.0, 1.0, 4.0, 96000.0), peaking(3000.0, 5.0, 1.0, 96000.0)}, 6.0},
        {"small gain", fs, {peaking(500.0, 1.0, 3.0, fs), peaking(12000.0, 4.0, 1.2, fs)}, 0.01},
        // Real roots and zeros far from any pole.
        {"shelves", fs, {{-1.6, 0.63, -1.9, 0.9025}, {-0.5, 0.06, 0.4, 0.04}, peaking(2000.0, 1.0, 1.0, fs)}, 1.3},
    };
    for (const auto& c : cases) {
        expect_arranged_for_the_device(arranged(c.fs, c.rows, c.gain), c.name);
    }
}

TEST(arrange_biquads, keeps_a_designed_correction_within_the_device_limits) {
    const double fs = 48000.0;
    CDSPEngine engine(fs);
    engine.SetBiquadCount(8);
    engine.m_Target = curve_of(5.0, 24000.0, [](double) { return 1.0; });
    std::array<double, 2> errors{};
    // Designs eight sections that correct the room curve towards a flat target between 20 Hz and
    // 20 kHz; their best set and gain are then arranged separately.
    engine.DesignCorrection(errors, curve_of(5.0, 24000.0, room), 20.0, 20000.0, {});
    std::vector<std::array<double, 4>> rows;
    for (std::uint64_t s = 0; s < 8; ++s) {
        const double* r = engine.BestSet().row(s);
        rows.push_back({r[0], r[1], r[2], r[3]});
    }
    const arranged a(fs, rows, engine.Gain());
    expect_arranged_for_the_device(a, "designed");

    // The design's own engine arranges its best set the same way.
    engine.ArrangeBiquads();
    vyk::filter_set_t own;
    engine.GetFilter(own);
    // Arranging in the design's own engine must give exactly the same filter as the separate
    // arrangement.
    EXPECT_EQ(own, a.out);
}

TEST(arrange_biquads, one_section_only_moves_its_scale_into_the_gain) {
    const double fs = 48000.0;
    // A cut and a boost: in each the numerator or the level reaches its limit.
    for (const auto& row : {peaking(300.0, 6.0, 1.5, fs), peaking(300.0, 1.5, 6.0, fs)}) {
        const arranged a(fs, {row}, 0.9);
        expect_arranged_for_the_device(a, "one section");
        const vyk::biquad_t& q = a.out.sections[0];
        // With one section nothing is paired or ordered: the poles and the numerator ratios stay,
        // and only the scale moves.
        EXPECT_NEAR(q.a1, row[2], 1e-15);
        EXPECT_NEAR(q.a2, row[3], 1e-15);
        EXPECT_NEAR(q.b1 / q.b0, row[0], 1e-14);
        EXPECT_NEAR(q.b2 / q.b0, row[1], 1e-14);
    }
}

TEST(arrange_biquads, normalising_sets_each_largest_numerator_coefficient_to_two) {
    const double fs = 48000.0;
    arranged a(fs, {peaking(300.0, 6.0, 1.5, fs), peaking(5000.0, 1.0, 2.0, fs)}, 0.9);
    std::vector<double> peaks(2);
    // NormaliseNumerators fills one peak per section, and GetFilter then reads back the scaled
    // sections.
    a.engine.NormaliseNumerators(peaks);
    a.engine.GetFilter(a.out);
    for (std::size_t s = 0; s < 2; ++s) {
        const vyk::biquad_t& q = a.out.sections[s];
        EXPECT_DOUBLE_EQ(std::max({std::abs(q.b0), std::abs(q.b1), std::abs(q.b2)}), 2.0) << s;
        // A minimum-phase section's log magnitude averages to that of its
        // leading coefficient (1 before the scaling): its peak is at least 1.
        EXPECT_GE(peaks[s], 1.0) << s;
    }
    // The gain absorbs the scaling, so the response still matches the input rows.
    for (double w = 1e-4; w < pi; w *= 1.37) {
        ASSERT_NEAR(a.after(w), a.before(w), 1e-9 * a.before(w)) << w;
    }
}

TEST(arrange_biquads, ordering_refuses_sections_whose_magnitudes_the_normalisation_did_not_keep) {
    const double fs = 48000.0;
    const vyk::filter_set_t three{.gain = 1.0, .sections = std::vector<vyk::biquad_t>(3, {1.0, 0.1, 0.2, 0.3, 0.4})};
    std::vector<double> buffer(1024), peaks(3, 1.0);
    CDSPEngine never_normalised(fs);
    never_normalised.LoadFilter(three);
    // OrderBiquads throws std::logic_error on an engine whose sections were never normalised.
    EXPECT_THROW(never_normalised.OrderBiquads(buffer, peaks), std::logic_error);
    // Two sections normalised, three to order.
    arranged a(fs, {peaking(300.0, 6.0, 1.5, fs), peaking(5000.0, 1.0, 2.0, fs)}, 0.9);
    a.engine.LoadFilter(three);
    // Arranged has normalised two sections, so loading three and ordering them throws as well.
    EXPECT_THROW(a.engine.OrderBiquads(buffer, peaks), std::logic_error);
}

TEST(arrange_biquads, well_paired_sections_keep_their_pairs) {
    const double fs = 48000.0;
    const std::vector<std::array<double, 4>> rows = {peaking(60.0, 2.0, 8.0, fs), peaking(800.0, 6.0, 1.5, fs),
                                                     peaking(6000.0, 1.0, 3.0, fs)};
    const arranged a(fs, rows, 1.0);
    for (const vyk::biquad_t& q : a.out.sections) {
        const double poles = resonance_hz(1.0, q.a1, q.a2, fs);
        const double zeros = resonance_hz(q.b0, q.b1, q.b2, fs);
        // Rows whose zeros already sit at their poles' frequency come out paired the same way,
        // checked to a relative 1e-6.
        EXPECT_NEAR(zeros, poles, 1e-6 * poles);
    }
}

TEST(arrange_biquads, zeros_find_the_poles_they_belong_to) {
    const double fs = 48000.0;
    const std::vector<std::array<double, 4>> paired = {peaking(60.0, 2.0, 8.0, fs), peaking(800.0, 6.0, 1.5, fs),
                                                       peaking(6000.0, 1.0, 3.0, fs), peaking(200.0, 8.0, 2.0, fs)};
    // Every zero pair sits with the poles of the next section.
    std::vector<std::array<double, 4>> crossed = paired;
    // Each row takes the zeros of the next, wrapping round, so no zero pair starts out with its
    // own poles.
    for (std::size_t s = 0; s < crossed.size(); ++s) {
        crossed[s][0] = paired[(s + 1) % paired.size()][0];
        crossed[s][1] = paired[(s + 1) % paired.size()][1];
    }
    const arranged a(fs, crossed, 1.0);
    expect_arranged_for_the_device(a, "crossed");
    for (const vyk::biquad_t& q : a.out.sections) {
        const double poles = resonance_hz(1.0, q.a1, q.a2, fs);
        const double zeros = resonance_hz(q.b0, q.b1, q.b2, fs);
        // After arranging, every section's zeros again match its poles in frequency.
        EXPECT_NEAR(zeros, poles, 1e-6 * poles);
    }
}

TEST(arrange_biquads, each_place_goes_to_the_section_that_raises_the_level_least) {
    // A 12 dB cut at 1 kHz, a 3 dB boost at 1.3 kHz inside its dip and a 6 dB
    // boost at 5 kHz: the cut first, then the boost it makes room for.
    const double fs = 48000.0;
    // At f0 the three rows have qp/qz of 2/8 (a quarter, -12 dB), 2.82/2 (about 1.41, +3 dB) and
    // 4/2 (2, +6 dB).
    const std::vector<std::array<double, 4>> rows = {peaking(1000.0, 8.0, 2.0, fs), peaking(1300.0, 2.0, 2.82, fs),
                                                     peaking(5000.0, 2.0, 4.0, fs)};
    std::vector<std::size_t> order = {0, 1, 2};
    // Starting from the sorted order, next_permutation visits all six input orders, and each must
    // come out ordered by pole frequency as 1000, 1300 and 5000 Hz.
    do {
        std::vector<std::array<double, 4>> given;
        for (const std::size_t i : order) {
            given.push_back(rows[i]);
        }
        const arranged a(fs, given, 1.0);
        std::vector<double> poles;
        for (const vyk::biquad_t& q : a.out.sections) {
            poles.push_back(resonance_hz(1.0, q.a1, q.a2, fs));
        }
        const std::vector<double> expected = {1000.0, 1300.0, 5000.0};
        for (std::size_t s = 0; s < 3; ++s) {
            EXPECT_NEAR(poles[s], expected[s], 1e-6) << order[0] << order[1] << order[2] << " section " << s;
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(arrange_biquads, zeros_outside_the_unit_circle_are_mirrored_inside) {
    const double fs = 48000.0;
    // Zeros of radius 1.25 at 2 kHz: mirrored to radius 0.8, the magnitude
    // shape kept up to a constant.
    const double theta = 2.0 * pi * 2000.0 / fs;
    // The numerator 1 - 2(1.25)cos(theta) z^-1 + 1.5625 z^-2 has zero radius sqrt(1.5625) = 1.25,
    // and the poles (-1.6, 0.81) have radius 0.9. Mirroring gives radius 0.8, hence b2/b0 = 0.64
    // and b1/b0 = -1.6 cos(theta).
    const arranged a(fs, {{-2.0 * 1.25 * std::cos(theta), 1.5625, -1.6, 0.81}}, 1.0);
    const vyk::biquad_t& q = a.out.sections[0];
    EXPECT_NEAR(q.b2 / q.b0, 0.64, 1e-15);
    EXPECT_NEAR(q.b1 / q.b0, -2.0 * 0.8 * std::cos(theta), 1e-15);
    // Mirroring changes the magnitude only by a constant, so after over before, measured once at
    // 0.01, must hold at every probe.
    const double ratio = a.after(0.01) / a.before(0.01);
    for (double w = 1e-4; w < pi; w *= 1.37) {
        EXPECT_NEAR(a.after(w) / a.before(w), ratio, 1e-12 * ratio) << w;
    }
}

TEST(arrange_biquads, pairs_orders_and_scales_as_the_reference_search_does) {
    // Sets where the first pairing is poor, the second search runs (or just
    // does not), sharp resonances fall between the grid points, or pairs come
    // crossed.
    const struct {
        std::string name;
        std::span<const double> given;
        std::span<const double> arranged;
    } cases[] = {
        {"restarts", dsp_reference::arrangement_restarts_given, dsp_reference::arrangement_restarts_arranged},
        {"second search", dsp_reference::arrangement_second_search_given,
         dsp_reference::arrangement_second_search_arranged},
        {"trades", dsp_reference::arrangement_trades_given, dsp_reference::arrangement_trades_arranged},
        {"sharp poles", dsp_reference::arrangement_sharp_poles_given, dsp_reference::arrangement_sharp_poles_arranged},
        {"sharp poles by their zeros", dsp_reference::arrangement_sharp_poles_by_their_zeros_given,
         dsp_reference::arrangement_sharp_poles_by_their_zeros_arranged},
        {"crossed pairs", dsp_reference::arrangement_crossed_pairs_given,
         dsp_reference::arrangement_crossed_pairs_arranged},
        // The same sections with gains that end the first search just above
        // and just below 2: only the first searches again.
        {"second search just above two", dsp_reference::arrangement_second_search_just_above_two_given,
         dsp_reference::arrangement_second_search_just_above_two_arranged},
        {"no second search just below two", dsp_reference::arrangement_no_second_search_just_below_two_given,
         dsp_reference::arrangement_no_second_search_just_below_two_arranged},
    };
    for (const auto& c : cases) {
        // Each given table holds fs, the gain and then four numbers per section. Each arranged
        // table holds the gain and then five coefficients per section. So n = (size - 2)/4 and the
        // arranged size must be 1 + 5n; for example, 18 given numbers mean 4 sections and 21
        // arranged ones.
        const std::size_t n = (c.given.size() - 2) / 4;
        ASSERT_EQ(c.arranged.size(), 1 + 5 * n) << c.name;
        std::vector<std::array<double, 4>> rows(n);
        for (std::size_t s = 0; s < n; ++s) {
            std::copy_n(c.given.begin() + 2 + 4 * s, 4, rows[s].begin());
        }
        const arranged a(c.given[0], rows, c.given[1]);
        EXPECT_NEAR(a.out.gain, c.arranged[0], 1e-9 * std::abs(c.arranged[0])) << c.name;
        for (std::size_t s = 0; s < n; ++s) {
            const vyk::biquad_t& q = a.out.sections[s];
            const double* expected = c.arranged.data() + 1 + 5 * s;
            const double got[] = {q.b0, q.b1, q.b2, q.a1, q.a2};
            // Numerators relative to their largest coefficient; a1, a2 lie within +-2.
            const double b_scale = std::max({std::abs(expected[0]), std::abs(expected[1]), std::abs(expected[2])});
            for (std::size_t k = 0; k < 5; ++k) {
                // Numerator coefficients are checked relative to the largest expected numerator
                // coefficient, and a1 and a2 to an absolute 1e-9.
                const double tolerance = 1e-9 * (k < 3 ? b_scale : 1.0);
                EXPECT_NEAR(got[k], expected[k], tolerance) << c.name << " section " << s << " coefficient " << k;
            }
        }
    }
}

TEST(arrange_biquads, without_sections_the_gain_stays) {
    // With no rows nothing is arranged, and the entry gain of 0.4 comes back unchanged.
    const arranged a(48000.0, {}, 0.4);
    EXPECT_TRUE(a.out.sections.empty());
    EXPECT_EQ(a.out.gain, 0.4);
}
