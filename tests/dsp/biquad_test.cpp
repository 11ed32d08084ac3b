/*
 * Checks the second-order filter routines against closed forms and scipy reference tables.
 * biquad_filter_block filters a buffer in place in direct form II and keeps its history in a
 * biquad_df2_state, so one block may be split over several calls. monic_section evaluates a
 * section whose polynomials lead with 1 at a curve's frequency points. It either writes the
 * complex response or scales the magnitudes, and a section_grid passed in must not change a single
 * bit of the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dsp/biquad.h"
#include "model/curve.h"
#include "reference/biquad_reference.h"
#include "same_bits.h"

using namespace dsp_reference;
using vyk::testing::expect_same_bits;

namespace {

// Builds a rectangular curve of value 1 at each frequency, used either as a grid to overwrite or
// as a flat unity input.
vyk::CCurve frequency_curve(const std::vector<double>& f) {
    const std::vector<double> ones(f.size(), 1.0);
    return vyk::CCurve(f.size(), 0, vyk::cv_rectangular, ones.data(), nullptr, f.data());
}

// The reference's sign convention is kept: the denominator is 1 + a1 z^-1 + a2 z^-2, which the
// impulse check below relies on.
vyk::biquad_t from_scipy(const double* b, const double* a) {
    // a0 == 1 in the reference.
    return {.b0 = b[0], .b1 = b[1], .b2 = b[2], .a1 = a[1], .a2 = a[2]};
}

}  // namespace

TEST(biquad_filter_block, closed_forms) {
    // Identity coefficients leave the samples unchanged.
    std::vector<double> x{0.5, -1.0, 2.0, 3.0, -4.0, 0.25, 7.0};
    const auto x0 = x;
    vyk::biquad_df2_state st;
    vyk::biquad_filter_block({.b0 = 1, .b1 = 0, .b2 = 0, .a1 = 0, .a2 = 0}, x.data(), x.size(), st);
    EXPECT_EQ(x, x0);

    // Unit impulse: y0 = b0, y1 = b1 - a1 b0, y2 = b2 - a1 y1 - a2 b0.
    const vyk::biquad_t k{.b0 = 1.2, .b1 = -0.7, .b2 = 0.3, .a1 = -0.9, .a2 = 0.4};
    std::vector<double> imp(6, 0.0);
    imp[0] = 1.0;
    // A fresh state starts from rest, so the output is the impulse response itself.
    vyk::biquad_df2_state fresh;
    vyk::biquad_filter_block(k, imp.data(), imp.size(), fresh);
    // With these numbers, y1 = -0.7 + 0.9 x 1.2 = 0.38 and y2 = 0.3 + 0.9 x 0.38 - 0.4 x 1.2 =
    // 0.162.
    const double y1 = k.b1 - k.a1 * k.b0;
    EXPECT_DOUBLE_EQ(imp[0], k.b0);
    EXPECT_DOUBLE_EQ(imp[1], y1);
    EXPECT_NEAR(imp[2], k.b2 - k.a1 * y1 - k.a2 * k.b0, 1e-14);
}

TEST(biquad_filter_block, matches_scipy_lfilter_at_once_and_in_parts) {
    const vyk::biquad_t k = from_scipy(lfilter_b, lfilter_a);
    const std::size_t n = std::size(lfilter_in);
    // One call, then the same block in uneven parts (across the unrolled groups of four).
    for (const std::size_t split : {n, std::size_t{5}, std::size_t{1}, std::size_t{22}}) {
        std::vector<double> x(lfilter_in, lfilter_in + n);
        vyk::biquad_df2_state st;
        vyk::biquad_filter_block(k, x.data(), split, st);
        vyk::biquad_filter_block(k, x.data() + split, n - split, st);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_NEAR(x[i], lfilter_out[i], 1e-12) << split << " " << i;
        }
    }
}

TEST(monic_section, matches_scipy_freqz) {
    // Elements 1 and 2 of the reference coefficient arrays are the terms after the leading 1.
    const vyk::monic_section s{freqz_zeros[1], freqz_zeros[2], freqz_poles[1], freqz_poles[2], biquad_fs};
    const std::vector<double> f(std::begin(freqz_f), std::end(freqz_f));
    vyk::CCurve c = frequency_curve(f);
    // Starting from polar dB checks that response_into replaces the data whatever the incoming
    // format, and returns the number of points written.
    c.m_cvData.to_polar_db();
    EXPECT_EQ(s.response_into(c), f.size());
    EXPECT_EQ(c.m_cvData.format, vyk::cv_rectangular);
    for (std::size_t i = 0; i < f.size(); ++i) {
        EXPECT_NEAR(c.m_cvData.RealVect[i], freqz_re[i], 1e-9) << f[i];
        EXPECT_NEAR(c.m_cvData.ImagVect[i], freqz_im[i], 1e-9) << f[i];
        EXPECT_NEAR(s.magnitude(f[i]), std::hypot(freqz_re[i], freqz_im[i]), 1e-9) << f[i];
    }
    // At 0 Hz and fs/2 the value is real: (1 + z1 + z2)/(1 + p1 + p2) and (1 - z1 + z2)/(1 - p1 + p2).
    EXPECT_NEAR(c.m_cvData.RealVect.front(), (1 + s.z1 + s.z2) / (1 + s.p1 + s.p2), 1e-12);
    // At fs/2, z^-1 = -1, so the odd coefficients change sign.
    EXPECT_NEAR(c.m_cvData.RealVect.back(), (1 - s.z1 + s.z2) / (1 - s.p1 + s.p2), 1e-9);
    EXPECT_NEAR(c.m_cvData.ImagVect.back(), 0.0, 1e-9);

    // apply_magnitude multiplies the magnitudes and zeroes the phases.
    vyk::CCurve twice = frequency_curve(f);
    // A polar input of magnitude 2 and phase 0.3 at every point makes the product easy to predict.
    twice.m_cvData.to_polar();
    for (auto& m : twice.m_cvData.RealVect) m = 2.0;
    for (auto& p : twice.m_cvData.ImagVect) p = 0.3;
    EXPECT_EQ(s.apply_magnitude(twice), f.size());
    EXPECT_EQ(twice.m_cvData.format, vyk::cv_polar);
    for (std::size_t i = 0; i < f.size(); ++i) {
        EXPECT_NEAR(twice.m_cvData.RealVect[i], 2.0 * std::hypot(freqz_re[i], freqz_im[i]), 1e-9);
        EXPECT_EQ(twice.m_cvData.ImagVect[i], 0.0);
    }
}

TEST(monic_section, on_a_section_grid_gives_the_same_bits_and_ignores_a_grid_of_other_points_or_rate) {
    const vyk::monic_section s{freqz_zeros[1], freqz_zeros[2], freqz_poles[1], freqz_poles[2], biquad_fs};
    const std::vector<double> f(std::begin(freqz_f), std::end(freqz_f));
    std::vector<double> shifted = f;
    // Moving one point up by one representable step is enough for the grid to no longer match
    // these frequencies.
    shifted[3] = std::nextafter(shifted[3], 1e9);
    const vyk::section_grid own(frequency_curve(f), biquad_fs);
    const vyk::section_grid other_points(frequency_curve(shifted), biquad_fs);
    const vyk::section_grid other_rate(frequency_curve(f), biquad_fs / 2.0);
    for (const vyk::section_grid* grid : {&own, &other_points, &other_rate}) {
        vyk::CCurve plain = frequency_curve(f);
        vyk::CCurve gridded = frequency_curve(f);
        s.response_into(plain);
        EXPECT_EQ(s.response_into(gridded, *grid), f.size());
        expect_same_bits(plain.m_cvData.RealVect, gridded.m_cvData.RealVect, "magnitudes");
        expect_same_bits(plain.m_cvData.ImagVect, gridded.m_cvData.ImagVect, "phases");
        s.apply_magnitude(plain);
        EXPECT_EQ(s.apply_magnitude(gridded, *grid), f.size());
        expect_same_bits(plain.m_cvData.RealVect, gridded.m_cvData.RealVect, "magnitudes");
        expect_same_bits(plain.m_cvData.ImagVect, gridded.m_cvData.ImagVect, "phases");
    }
}

TEST(monic_section, equal_zero_and_pole_pairs_give_unity) {
    // Numerator and denominator are identical, and the response is checked from 0 Hz up to 22050
    // Hz, half the rate.
    const vyk::monic_section s{-1.3, 0.6, -1.3, 0.6, 44100.0};
    const std::vector<double> f{0.0, 50.0, 1234.5, 22050.0};
    vyk::CCurve c = frequency_curve(f);
    s.response_into(c);
    for (std::size_t i = 0; i < f.size(); ++i) {
        EXPECT_NEAR(s.magnitude(f[i]), 1.0, 1e-15);
        EXPECT_NEAR(c.m_cvData.RealVect[i], 1.0, 1e-15);
        EXPECT_NEAR(c.m_cvData.ImagVect[i], 0.0, 1e-15);
    }
}

TEST(monic_section, butterworth_highpass_is_3_01_db_down_at_its_corner) {
    // scipy's butter: b = g (1, -2, 1); the monic form carries the zeros (-2, 1).
    const vyk::monic_section s{-2.0, 1.0, butter_hp_a[1], butter_hp_a[2], biquad_fs};
    const double g = butter_hp_b[0];
    // At the corner, a Butterworth response is at half power, 10 log10(0.5) = -3.0103 dB. At fs/2
    // the numerator is 1 + 2 + 1 = 4, which g brings back to unity.
    EXPECT_NEAR(20 * std::log10(g * s.magnitude(1000.0)), -3.0103, 1e-4);
    EXPECT_NEAR(g * s.magnitude(biquad_fs / 2), 1.0, 1e-12);
}

TEST(resonance_pole_pair, impulse_invariant_resonance) {
    const vyk::monic_section s{0, 0, 0, 0, 48000.0};
    double pair[2];
    // 12 kHz is a quarter of 48 kHz, so w0 T = pi/2. Damping 0.7071 gives radius exp(-0.7071 x
    // pi/2) = 0.3293 and angle 1.1107, so pair[0] = -2 x 0.3293 x cos(1.1107) = -0.2924, and
    // pair[1] is the squared radius, which is also the return value.
    const double r2 = vyk::resonance_pole_pair(s, 12000.0, 0.7071067811865475, pair);
    EXPECT_NEAR(std::sqrt(r2), 0.329322, 1e-6);
    EXPECT_NEAR(std::acos(-pair[0] / (2 * std::sqrt(r2))), 1.110721, 1e-6);
    EXPECT_NEAR(pair[0], -0.292448, 1e-6);
    EXPECT_NEAR(pair[1], 0.108453, 1e-6);
    EXPECT_EQ(pair[1], r2);
}

TEST(highpass_rolloff, butterworth_magnitudes_in_db) {
    // Corner 100 Hz, order 2: the gain is 1/sqrt(1 + (100/f)^4). So 50 Hz gives 1/sqrt(17) =
    // -12.3045 dB and 200 Hz gives -0.2633 dB.
    const vyk::highpass_rolloff h{100, 2};
    const std::vector<double> f{50.0, 100.0, 200.0};
    vyk::CCurve c = frequency_curve(f);
    c.m_cvData.to_polar();
    c.m_cvData.RealVect.assign(f.size(), 2.0);  // +6.0206 dB
    c.m_cvData.ImagVect.assign(f.size(), 0.4);
    // The rolloff is added in dB to the input's level, leaving the curve in polar dB with zero
    // phases.
    h.apply_db(c);
    EXPECT_EQ(c.m_cvData.format, vyk::cv_polar_db);
    const double input_db = 20 * std::log10(2.0);
    EXPECT_NEAR(c.m_cvData.RealVect[0] - input_db, -12.3045, 1e-4);
    EXPECT_NEAR(c.m_cvData.RealVect[1] - input_db, -3.0103, 1e-4);
    EXPECT_NEAR(c.m_cvData.RealVect[2] - input_db, -0.2633, 1e-4);
    for (double p : c.m_cvData.ImagVect) EXPECT_EQ(p, 0.0);

    // 0 Hz: the magnitude goes to 0, which the dB form shows as its floor.
    vyk::CCurve dc = frequency_curve({0.0});
    h.apply_db(dc);
    EXPECT_EQ(dc.m_cvData.RealVect[0], -800.0);
}
