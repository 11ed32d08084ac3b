/*
 * Checks how a biquad cascade is carried from one sample rate to another, through
 * CDSPEngine::ChangeSampleRate on whole filters and RemapQuadratic on single quadratics. The
 * helper moved loads a filter into an engine at the old rate, changes the rate, checks the
 * engine's rate and reads the filter back. The other helpers find roots, resonance frequency and
 * Q, the response at zero hertz and the largest numerator coefficient. Expectations come from
 * pair_at designs at both rates and from the dsp_reference tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <utility>
#include <vector>

#include "calculation/cdsp_engine.h"
#include "design_fixture.h"
#include "reference/sample_rate_remap_reference.h"
#include "runtime/math_constants.h"

using vyk::CDSPEngine;
using design_fixture::pair_at;
using namespace dsp_reference;

namespace {

using vyk::pi;

// Roots of c0 + c1 z^-1 + c2 z^-2.
std::pair<std::complex<double>, std::complex<double>> roots_of(double c0, double c1, double c2) {
    // Multiplying by z^2 gives c0 z^2 + c1 z + c2, which the quadratic formula solves. The complex
    // square root lets a negative discriminant give the conjugate pair.
    const std::complex<double> s = std::sqrt(std::complex<double>(c1 * c1 - 4.0 * c0 * c2));
    return {(-c1 + s) / (2.0 * c0), (-c1 - s) / (2.0 * c0)};
}

// Resonance frequency (Hz) and Q of a complex pair, from its upper root as the
// image z = e^(s / fs) of an analogue pole s.
std::pair<double, double> f0_and_q(double c0, double c1, double c2, double fs) {
    const auto [r1, r2] = roots_of(c0, c1, c2);
    // Taking the root with a positive imaginary part gives the log a positive angle, and fs times
    // log(z) recovers the analogue pole s.
    const std::complex<double> s = std::log(r1.imag() > 0.0 ? r1 : r2) * fs;
    // For s = -w0/(2Q) + j w0 sqrt(1 - 1/(4Q^2)), |s| equals w0, so f0 = |s|/2pi and Q = |s| / (2
    // (-Re s)).
    return {std::abs(s) / (2.0 * pi), std::abs(s) / (-2.0 * s.real())};
}

// Each section at z = 1 is (b0+b1+b2)/(1+a1+a2), with the denominator's leading 1 implied; the
// product of these with the gain is the cascade's response at zero hertz.
double dc_gain(const vyk::filter_set_t& f) {
    double h = f.gain;
    for (const auto& q : f.sections) {
        h *= (q.b0 + q.b1 + q.b2) / (1.0 + q.a1 + q.a2);
    }
    return h;
}

// The tests expect 2 here after a rate change, because moved numerators are scaled so that their
// largest coefficient is 2.
double largest_numerator(const vyk::biquad_t& q) { return std::max({std::abs(q.b0), std::abs(q.b1), std::abs(q.b2)}); }

// The table holds five numbers per section (b0, b1, b2, a1, a2); the i + 5 bound stops before a
// trailing incomplete group.
vyk::filter_set_t reference_filter() {
    vyk::filter_set_t f{.gain = remap_gain, .sections = {}};
    for (std::size_t i = 0; i + 5 <= std::size(remap_sections); i += 5) {
        const double* c = remap_sections + i;
        f.sections.push_back({.b0 = c[0], .b1 = c[1], .b2 = c[2], .a1 = c[3], .a2 = c[4]});
    }
    return f;
}

vyk::filter_set_t moved(const vyk::filter_set_t& filter, double fs_old, double fs_new) {
    CDSPEngine engine(fs_old);
    engine.LoadFilter(filter);
    engine.ChangeSampleRate(fs_new);
    EXPECT_EQ(engine.m_dFs, fs_new);
    vyk::filter_set_t out;
    engine.GetFilter(out);
    return out;
}

}  // namespace

TEST(change_sample_rate, at_the_design_rate_nothing_changes) {
    const vyk::filter_set_t filter = reference_filter();
    // At an unchanged rate the filter comes back bit for bit.
    EXPECT_EQ(moved(filter, 96000.0, 96000.0), filter);
}

// Zeros at 1 kHz with Q 2 sit over poles at 1 kHz with Q 4, designed at 96 kHz and moved to 48
// kHz. Both pairs keep their frequency and Q, and the poles match a pair designed directly at 48
// kHz. The zero-hertz response is kept, and the numerator is scaled to a largest coefficient of 2.
TEST(change_sample_rate, a_resonance_keeps_its_frequency_and_q) {
    const auto [z1, z2] = pair_at(1000.0, 2.0, 96000.0);
    const auto [p1, p2] = pair_at(1000.0, 4.0, 96000.0);
    const vyk::filter_set_t filter{.gain = 1.0, .sections = {{1.0, z1, z2, p1, p2}}};
    const vyk::filter_set_t out = moved(filter, 96000.0, 48000.0);
    const vyk::biquad_t& q = out.sections[0];
    const auto [zf, zq] = f0_and_q(q.b0, q.b1, q.b2, 48000.0);
    const auto [pf, pq] = f0_and_q(1.0, q.a1, q.a2, 48000.0);
    EXPECT_NEAR(zf, 1000.0, 1e-9);
    EXPECT_NEAR(zq, 2.0, 1e-11);
    EXPECT_NEAR(pf, 1000.0, 1e-9);
    EXPECT_NEAR(pq, 4.0, 1e-11);
    const auto [w1, w2] = pair_at(1000.0, 4.0, 48000.0);
    EXPECT_NEAR(q.a1, w1, 1e-14);
    EXPECT_NEAR(q.a2, w2, 1e-14);
    EXPECT_NEAR(dc_gain(out), dc_gain(filter), 1e-13 * dc_gain(filter));
    EXPECT_DOUBLE_EQ(largest_numerator(q), 2.0);
}

TEST(change_sample_rate, moves_every_root_as_the_reference_does) {
    const vyk::filter_set_t out = moved(reference_filter(), remap_fs_old, remap_fs_new);
    // There are four reference values per section: b1/b0, b2/b0, a1 and a2. Numerators are
    // compared as ratios because only their shape, not their scale, is fixed.
    ASSERT_EQ(out.sections.size() * 4, std::size(remap_moved_monic));
    for (std::size_t s = 0; s < out.sections.size(); ++s) {
        const vyk::biquad_t& q = out.sections[s];
        const double* expected = remap_moved_monic + 4 * s;
        EXPECT_NEAR(q.b1 / q.b0, expected[0], 1e-12) << s;
        EXPECT_NEAR(q.b2 / q.b0, expected[1], 1e-12) << s;
        EXPECT_NEAR(q.a1, expected[2], 1e-12) << s;
        EXPECT_NEAR(q.a2, expected[3], 1e-12) << s;
        EXPECT_DOUBLE_EQ(largest_numerator(q), 2.0) << s;
    }
    EXPECT_NEAR(dc_gain(out), remap_dc_gain, 1e-9 * std::abs(remap_dc_gain));
}

TEST(change_sample_rate, there_and_back_keeps_every_resonance_and_the_zero_hertz_gain) {
    const vyk::filter_set_t filter = reference_filter();
    // Moves 96 kHz to 48 kHz and back again, so every comparison is made at the original rate.
    const vyk::filter_set_t back = moved(moved(filter, 96000.0, 48000.0), 48000.0, 96000.0);
    ASSERT_EQ(back.sections.size(), filter.sections.size());
    for (std::size_t s = 0; s < back.sections.size(); ++s) {
        const vyk::biquad_t& q = back.sections[s];
        // The shapes come back (a real root outside the circle as its mirror
        // image); only the numerator's scale may differ.
        const double* expected = remap_round_trip_monic + 4 * s;
        EXPECT_NEAR(q.b1 / q.b0, expected[0], 1e-11) << s;
        EXPECT_NEAR(q.b2 / q.b0, expected[1], 1e-11) << s;
        EXPECT_NEAR(q.a1, expected[2], 1e-11) << s;
        EXPECT_NEAR(q.a2, expected[3], 1e-11) << s;
        const double* zero = remap_zero_f0_q + 2 * s;
        // Only reference rows with a positive frequency are checked for f0 and Q; the others are
        // skipped.
        if (zero[0] > 0.0) {
            const auto [f, quality] = f0_and_q(q.b0, q.b1, q.b2, 96000.0);
            EXPECT_NEAR(f, zero[0], 1e-7 * zero[0]) << s;
            EXPECT_NEAR(quality, zero[1], 1e-7 * zero[1]) << s;
        }
        const double* pole = remap_pole_f0_q + 2 * s;
        if (pole[0] > 0.0) {
            const auto [f, quality] = f0_and_q(1.0, q.a1, q.a2, 96000.0);
            EXPECT_NEAR(f, pole[0], 1e-7 * pole[0]) << s;
            EXPECT_NEAR(quality, pole[1], 1e-7 * pole[1]) << s;
        }
    }
    EXPECT_NEAR(dc_gain(back), remap_dc_gain, 1e-9 * std::abs(remap_dc_gain));
}

TEST(change_sample_rate, a_resonance_above_the_new_nyquist_frequency_stays_inside_the_unit_circle) {
    // A 192 kHz design keeps resonances up to 20 kHz; 32 kHz ends at 16 kHz.
    vyk::filter_set_t filter{.gain = 1.0, .sections = {}};
    // Builds nine sections: zeros at 16.5, 19 and 19.99 kHz with Q 0.6, 2 and 16, each over poles
    // at 0.97 times that frequency with 1.5 times the Q. All of them lie above the 16 kHz Nyquist
    // frequency of a 32 kHz rate.
    for (const double f0 : {16500.0, 19000.0, 19990.0}) {
        for (const double q : {0.6, 2.0, 16.0}) {
            const auto [z1, z2] = pair_at(f0, q, 192000.0);
            const auto [p1, p2] = pair_at(f0 * 0.97, q * 1.5, 192000.0);
            filter.sections.push_back({1.0, z1, z2, p1, p2});
        }
    }
    const vyk::filter_set_t out = moved(filter, 192000.0, 32000.0);
    for (std::size_t s = 0; s < out.sections.size(); ++s) {
        const vyk::biquad_t& q = out.sections[s];
        const auto [z1, z2] = roots_of(q.b0, q.b1, q.b2);
        const auto [p1, p2] = roots_of(1.0, q.a1, q.a2);
        // Every moved zero and pole must lie strictly inside the unit circle.
        for (const auto& r : {z1, z2, p1, p2}) {
            EXPECT_LT(std::abs(r), 1.0) << s;
        }
    }
    EXPECT_TRUE(std::isfinite(out.gain));
}

// RemapQuadratic changes the coefficients in place, leaves c0 as it was, and returns the old value
// at z = 1 divided by the new one. Here it runs on a pair scaled by 2.5 and moved from 48 kHz to
// 44.1 kHz.
TEST(remap_quadratic, keeps_the_leading_coefficient_and_returns_the_zero_hertz_ratio) {
    const auto [z1, z2] = pair_at(250.0, 1.3, 48000.0);
    double c0 = 2.5, c1 = 2.5 * z1, c2 = 2.5 * z2;
    const double before = c0 + c1 + c2;
    const double ratio = vyk::RemapQuadratic(c0, c1, c2, 48000.0, 44100.0);
    EXPECT_EQ(c0, 2.5);
    EXPECT_NEAR(ratio, before / (c0 + c1 + c2), 1e-15 * ratio);
    const auto [w1, w2] = pair_at(250.0, 1.3, 44100.0);
    EXPECT_NEAR(c1, 2.5 * w1, 1e-14);
    EXPECT_NEAR(c2, 2.5 * w2, 1e-14);
}

TEST(remap_quadratic, roots_at_zero_and_at_one_stay_where_they_are) {
    const struct {
        double c0, c1, c2;
    } cases[] = {{1.0, 0.0, 0.0}, {1.0, -0.5, 0.0}, {1.0, -2.0, 1.0}, {0.5, 0.0, -0.5}};
    for (const auto& c : cases) {
        double c0 = c.c0, c1 = c.c1, c2 = c.c2;
        const double ratio = vyk::RemapQuadratic(c0, c1, c2, 96000.0, 48000.0);
        EXPECT_TRUE(std::isfinite(ratio)) << c.c1 << " " << c.c2;
        const auto [r1, r2] = roots_of(c0, c1, c2);
        const auto [o1, o2] = roots_of(c.c0, c.c1, c.c2);
        // Whatever moves, a root at 0 or at +-1 does not.
        for (const auto& [now, was] : {std::pair{r1, o1}, std::pair{r2, o2}}) {
            // Only roots exactly at 0 or exactly on the unit circle are checked.
            if (std::abs(was) == 0.0 || std::abs(std::abs(was) - 1.0) == 0.0) {
                EXPECT_NEAR(std::abs(now - was), 0.0, 1e-12) << c.c1 << " " << c.c2;
            }
        }
    }
    // An identity section stays one; its scale goes to the gain.
    const vyk::filter_set_t out = moved({.gain = 1.0, .sections = {{1.0, 0.0, 0.0, 0.0, 0.0}}}, 96000.0, 48000.0);
    // The identity numerator is scaled to a largest coefficient of 2 and the gain is halved to
    // 0.5, which keeps their product at 1.
    EXPECT_EQ(out.sections[0], (vyk::biquad_t{2.0, 0.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(out.gain, 0.5);
}

TEST(remap_quadratic, a_root_at_one_keeps_the_scale_though_rounding_leaves_a_residue_at_one) {
    // (1 - z^-1)(1 - r z^-1) rarely sums to exactly 0 at z = 1; the ratio of
    // two such residues is arbitrary in size and sign.
    const auto prewarped = [](double root, double fs) { return fs * std::tan(-std::log(std::abs(root)) / 2.0); };
    for (const double r : {0.3, 0.9, 0.1, 0.7, -0.4}) {
        double c0 = 1.0, c1 = -(1.0 + r), c2 = r;
        // The ratio is exactly 1 for each r, whatever residue rounding leaves at z = 1.
        EXPECT_EQ(vyk::RemapQuadratic(c0, c1, c2, 96000.0, 48000.0), 1.0) << r;
        EXPECT_EQ(c0, 1.0) << r;
        // The root at 1 stays; the other keeps its prewarped frequency.
        auto [one, other] = roots_of(c0, c1, c2);
        // The swap leaves the root nearer to 1 in one.
        if (std::abs(other - 1.0) < std::abs(one - 1.0)) {
            std::swap(one, other);
        }
        EXPECT_NEAR(std::abs(one - 1.0), 0.0, 1e-12) << r;
        EXPECT_EQ(other.imag(), 0.0) << r;
        EXPECT_EQ(other.real() > 0.0, r > 0.0) << r;
        // The prewarped value fs tan(-ln|r|/2) of the remaining real root at 48 kHz must match
        // that of r at 96 kHz to a relative 1e-9.
        EXPECT_NEAR(prewarped(other.real(), 48000.0), prewarped(r, 96000.0), 1e-9 * prewarped(r, 96000.0)) << r;

        // In a filter the numerator keeps its scale against the poles' value
        // at z = 1, and so its sign.
        const auto [p1, p2] = pair_at(2000.0, 0.7, 96000.0);
        const vyk::filter_set_t out =
            moved({.gain = 0.8, .sections = {{1.0, -(1.0 + r), r, p1, p2}}}, 96000.0, 48000.0);
        const vyk::biquad_t& q = out.sections[0];
        // The numerator's overall level, gain times b0, follows only the change in the poles'
        // value at z = 1: it equals 0.8 times the new 1 + a1 + a2 over the old one.
        const double expected = 0.8 * (1.0 + q.a1 + q.a2) / (1.0 + p1 + p2);
        EXPECT_NEAR(out.gain * q.b0, expected, 1e-12 * expected) << r;
    }
}

TEST(remap_quadratic, without_a_leading_coefficient_nothing_moves) {
    double c0 = 0.0, c1 = 0.5, c2 = -0.2;
    // With c0 = 0 the function returns 1 and leaves all three coefficients as they were.
    EXPECT_EQ(vyk::RemapQuadratic(c0, c1, c2, 96000.0, 48000.0), 1.0);
    EXPECT_EQ(c0, 0.0);
    EXPECT_EQ(c1, 0.5);
    EXPECT_EQ(c2, -0.2);
}

TEST(change_sample_rate, a_section_that_passes_nothing_stays_silent_and_the_rest_moves_on) {
    const auto [z1, z2] = pair_at(1000.0, 2.0, 96000.0);
    const auto [p1, p2] = pair_at(1000.0, 4.0, 96000.0);
    // The first section's numerator is all zero, so the cascade passes nothing.
    const vyk::filter_set_t filter{.gain = 0.5, .sections = {{0.0, 0.0, 0.0, p1, p2}, {1.0, z1, z2, p1, p2}}};
    const vyk::filter_set_t out = moved(filter, 96000.0, 48000.0);
    const vyk::biquad_t& silent = out.sections[0];
    EXPECT_EQ(silent.b0, 0.0);
    EXPECT_EQ(silent.b1, 0.0);
    EXPECT_EQ(silent.b2, 0.0);
    // The next section moves as if it came first.
    const vyk::filter_set_t alone = moved({.gain = 0.5, .sections = {filter.sections[1]}}, 96000.0, 48000.0);
    // The silent section must not change how the second section or the gain move: both match the
    // result of moving the second section alone.
    EXPECT_EQ(out.sections[1], alone.sections[0]);
    EXPECT_EQ(out.gain, alone.gain);
}
