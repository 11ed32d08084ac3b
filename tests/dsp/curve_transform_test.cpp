/*
 * Checks the conversions between time and frequency curves, the move onto an FFT grid and the
 * log-grid smoothing. to_frequency_domain and to_time_domain are compared with numpy reference
 * arrays, with closed forms (an impulse, a flat spectrum) and with each other in a round trip.
 * Each conversion given a curve already in its target domain returns a copy. to_fft_grid is shown
 * keeping a uniform grid from 0 Hz that fits a power of two, resampling any other grid onto 65536
 * points, and extending a short uniform grid. smooth is checked on a flat response, which must
 * stay flat, and on a spike, which must spread.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "curve_fixture.h"
#include "dsp/curve_smoothing.h"
#include "dsp/curve_transform.h"
#include "reference/curve_algorithms_reference.h"

using curve_fixture::make;
using curve_fixture::pi;
using vyk::CCurve;
namespace ref = dsp_reference;

TEST(to_frequency_domain, rfft_scaled_by_two_over_n_against_numpy) {
    const CCurve t(std::size(ref::fwd_samples), 48000, ref::fwd_samples);
    const CCurve f = vyk::to_frequency_domain(t);
    ASSERT_EQ(f.size(), std::size(ref::fwd_expected_re));  // 100 samples: N = 128, 65 bins
    EXPECT_EQ(f.m_ivIndex.domain, 0);
    EXPECT_EQ(f.m_cvData.format, vyk::cv_rectangular);
    for (std::size_t i = 0; i < f.size(); ++i) {
        EXPECT_NEAR(f.m_ivIndex.values[i], ref::fwd_expected_freq[i], 1e-9) << i;
        EXPECT_NEAR(f.m_cvData.RealVect[i], ref::fwd_expected_re[i], 1e-13) << i;
        EXPECT_NEAR(f.m_cvData.ImagVect[i], ref::fwd_expected_im[i], 1e-13) << i;
    }
}

TEST(to_frequency_domain, impulse_bins_and_copies) {
    std::vector<double> impulse(1000, 0.0);
    impulse[0] = 1.0;
    const CCurve t(impulse.size(), 48000, impulse.data());
    const CCurve f = vyk::to_frequency_domain(t);
    // 1000 samples need the next power of two, N = 1024, which gives 1024 / 2 + 1 = 513 bins.
    ASSERT_EQ(f.size(), 513u);
    // The bin spacing is 48000 / 1024 = 46.875 Hz, so bin 512 lands on 512 * 46.875 = 24000 Hz,
    // half the sample rate.
    EXPECT_DOUBLE_EQ(f.m_ivIndex.values[1], 46.875);
    EXPECT_DOUBLE_EQ(f.m_ivIndex.values[512], 24000.0);
    for (std::size_t i = 0; i < f.size(); ++i) {
        // An impulse has a flat unit spectrum, and the 2 / N scaling in the first test's name
        // turns that into 2 / 1024 in every bin.
        EXPECT_NEAR(f.m_cvData.RealVect[i], 2.0 / 1024, 1e-15);
        EXPECT_NEAR(f.m_cvData.ImagVect[i], 0.0, 1e-15);
    }
    const CCurve again = vyk::to_frequency_domain(f);  // already frequency domain: a copy
    EXPECT_EQ(again.m_cvData.RealVect, f.m_cvData.RealVect);
}

TEST(to_time_domain, irfft_scaled_by_half_m_against_numpy) {
    const std::size_t m = std::size(ref::inv_spectrum_re);
    std::vector<double> x(m);
    for (std::size_t k = 0; k < m; ++k) {
        x[k] = 1000.0 * static_cast<double>(k);
    }
    CCurve spectrum(m, 0, vyk::cv_rectangular, ref::inv_spectrum_re, ref::inv_spectrum_im, x.data());
    spectrum.m_cvData.to_polar_db();  // any value format
    const CCurve t = vyk::to_time_domain(spectrum);
    ASSERT_EQ(t.size(), std::size(ref::inv_expected));  // M = 2 m - 2 = 16
    EXPECT_EQ(t.m_ivIndex.domain, 1);
    for (std::size_t j = 0; j < t.size(); ++j) {
        // With m = 9 bins spaced 1000 Hz, the top bin is 8000 Hz, so the sample rate is 16000 Hz
        // and the time step is 1 / 16000 s.
        EXPECT_NEAR(t.m_ivIndex.values[j], static_cast<double>(j) / 16000.0, 1e-15) << j;
        EXPECT_NEAR(t.m_cvData.RealVect[j], ref::inv_expected[j], 1e-12) << j;
        EXPECT_NEAR(t.m_cvData.ImagVect[j], 0.0, 1e-12) << j;
    }
}

TEST(to_time_domain, round_trip_of_a_recording) {
    std::vector<double> samples(256);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = std::exp(-0.02 * static_cast<double>(i)) * std::sin(0.3 * static_cast<double>(i));
    }
    const CCurve t(samples.size(), 48000, samples.data());
    CCurve f = vyk::to_frequency_domain(t);
    const CCurve back = vyk::to_time_domain(f);
    // 256 is already a power of two, so nothing is padded and the round trip keeps the length
    // exactly.
    ASSERT_EQ(back.size(), 256u);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_NEAR(back.m_cvData.RealVect[i], samples[i], 1e-12) << i;
        EXPECT_NEAR(back.m_ivIndex.values[i], t.m_ivIndex.values[i], 1e-15) << i;
    }
    EXPECT_EQ(vyk::to_time_domain(const_cast<CCurve&>(t)).m_cvData.RealVect, samples);  // time domain: a copy
}

TEST(to_fft_grid, uniform_copies_other_grids_are_resampled) {
    // 0 .. 24000 Hz in 32769 uniform points is already an FFT grid.
    std::vector<double> x(32769), a(32769, 0.5), b(32769, 0.0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        // 0.732421875 is 48000 / 65536, so point 32768 falls on 24000 Hz and 32769 = 65536 / 2 +
        // 1.
        x[i] = 0.732421875 * static_cast<double>(i);
    }
    CCurve uniform = make(x, a, b, vyk::cv_polar);
    const CCurve copy = vyk::to_fft_grid(uniform);
    EXPECT_EQ(copy.m_ivIndex.values, x);
    const CCurve ir = vyk::to_time_domain(uniform);
    // 2 * (32769 - 1) = 65536 samples, one step of 1 / 48000 s apart.
    ASSERT_EQ(ir.size(), 65536u);
    EXPECT_DOUBLE_EQ(ir.m_ivIndex.values[1], 1.0 / 48000);
    EXPECT_NEAR(ir.m_cvData.RealVect[0], 0.5 * 65536 / 2 * 1.0, 1e-6);  // flat spectrum: impulse at 0

    // A log grid goes onto the 65536-point grid: 32769 bins at 48 kHz / 65536.
    CCurve log_grid = make({20.0, 200.0, 2000.0, 20000.0}, {1.0, 2.0, 2.0, 1.0}, {0.0, 0.0, 0.0, 0.0}, vyk::cv_polar);
    const CCurve g = vyk::to_fft_grid(log_grid);
    ASSERT_EQ(g.size(), 32769u);
    EXPECT_EQ(g.m_ivIndex.values[1], 0.732421875);
    EXPECT_EQ(g.m_ivIndex.values.back(), 24000.0);
    EXPECT_EQ(g.m_cvData.format, vyk::cv_polar);
    // Two calls on the same input must agree with zero tolerance, so the resampling has to be
    // deterministic.
    EXPECT_NEAR(g.m_cvData.RealVect[273], vyk::to_fft_grid(log_grid).m_cvData.RealVect[273], 0.0);
    // Bin 2731 is 2731 * 0.732421875 = 2000.24 Hz, just above the 2000 Hz point of magnitude 2,
    // hence the small tolerance.
    EXPECT_NEAR(g.m_cvData.RealVect[2731], 2.0, 1e-3);  // about 2000 Hz
    EXPECT_EQ(vyk::to_time_domain(log_grid).size(), 65536u);

    // A uniform grid from 0 Hz of the wrong length is extended to the next power of two.
    CCurve short_grid = make({0.0, 100.0, 200.0, 300.0}, {1.0, 1.0, 1.0, 1.0}, {0.0, 0.0, 0.0, 0.0}, vyk::cv_polar);
    const CCurve ext = vyk::to_fft_grid(short_grid);
    // Four points 100 Hz apart would need N = 2 * (4 - 1) = 6; the next power of two is 8, which
    // gives 5 bins up to 400 Hz.
    EXPECT_EQ(ext.m_ivIndex.values, (std::vector<double>{0.0, 100.0, 200.0, 300.0, 400.0}));  // N = 8
}

TEST(smooth, flat_response_stays_flat_on_the_log_grid) {
    std::vector<double> x, a, b;
    for (double f = 0.0; f <= 24000.0; f += 10.0) {
        x.push_back(f);
        a.push_back(2.0);
        b.push_back(0.3);
    }
    CCurve c = make(x, a, b, vyk::cv_polar);
    vyk::smooth(c, 3.0, 25.0);
    EXPECT_EQ(c.m_cvData.format, vyk::cv_polar);
    ASSERT_GT(c.size(), 200u);
    EXPECT_DOUBLE_EQ(c.m_ivIndex.values[0], 10.0);  // from the second input point
    // Point 25 is one octave above point 0, so with 25 points per octave it holds exactly twice
    // the frequency.
    EXPECT_NEAR(c.m_ivIndex.values[25] / c.m_ivIndex.values[0], 2.0, 1e-9);  // 25 points per octave
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_NEAR(c.m_cvData.RealVect[i], 2.0, 1e-9) << i;
        EXPECT_NEAR(c.m_cvData.ImagVect[i], 0.3, 1e-9) << i;
    }

    // On its own points, a spike is spread over its neighbours; phases end in (-pi, pi].
    CCurve spike = make({100, 110, 120, 130, 140, 150, 160}, {1, 1, 1, 5, 1, 1, 1}, {3, 3, 3, 3.5, 3, 3, 3},
                        vyk::cv_polar);
    // With 0.0 as the second argument the output stays on the 7 input frequencies, as the size
    // check shows.
    vyk::smooth(spike, 3.0, 0.0);
    ASSERT_EQ(spike.size(), 7u);
    EXPECT_LT(spike.m_cvData.RealVect[3], 5.0);
    EXPECT_GT(spike.m_cvData.RealVect[2], 1.0);
    // The spike's input phase of 3.5 lies above pi, so this loop sees whether the output was
    // wrapped back into range.
    for (double p : spike.m_cvData.ImagVect) {
        EXPECT_GT(p, -pi);
        EXPECT_LE(p, pi);
    }
}
