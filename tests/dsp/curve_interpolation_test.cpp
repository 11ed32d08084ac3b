#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "curve_fixture.h"
#include "dsp/curve_interpolation.h"
#include "reference/curve_algorithms_reference.h"

using curve_fixture::make;
using curve_fixture::pi;
using vyk::CCurve;
namespace ref = dsp_reference;

namespace {

std::vector<double> vec(const double* begin, const double* end) { return {begin, end}; }

}  // namespace

TEST(value_at, interpolates_in_log_frequency_against_numpy) {
    const auto x = vec(std::begin(ref::interp_x), std::end(ref::interp_x));
    const auto phase = vec(std::begin(ref::interp_phase), std::end(ref::interp_phase));
    const CCurve db = make(x, vec(std::begin(ref::interp_level), std::end(ref::interp_level)), phase, vyk::cv_polar_db);
    const CCurve lin = make(x, vec(std::begin(ref::interp_mag), std::end(ref::interp_mag)), phase, vyk::cv_polar);
    CCurve rect = lin;
    rect.m_cvData.to_rectangular();

    std::size_t h = 0;  // carried forward as callers stepping upward do
    for (std::size_t k = 0; k < std::size(ref::interp_query); ++k) {
        const double f = ref::interp_query[k];
        const auto [level, p_db] = vyk::value_at(db, f, h);
        EXPECT_NEAR(level, ref::interp_expected_level[k], 1e-12) << f;
        EXPECT_NEAR(p_db, ref::interp_expected_phase[k], 1e-12) << f;

        const auto [mag, p_lin] = vyk::value_at(lin, f, h);
        EXPECT_NEAR(mag, ref::interp_expected_mag[k], 1e-12) << f;
        EXPECT_NEAR(p_lin, ref::interp_expected_phase[k], 1e-12) << f;

        const auto [re, im] = vyk::value_at(rect, f, h);
        EXPECT_NEAR(re, ref::interp_expected_mag[k] * std::cos(ref::interp_expected_phase[k]), 1e-12) << f;
        EXPECT_NEAR(im, ref::interp_expected_mag[k] * std::sin(ref::interp_expected_phase[k]), 1e-12) << f;
        h = k;
    }
}

TEST(value_at, points_half_octave_and_below_the_grid) {
    const CCurve db = make({100.0, 200.0, 400.0}, {0.0, 6.0, 3.0}, {0.1, 0.2, 0.3}, vyk::cv_polar_db);
    EXPECT_EQ(vyk::value_at(db, 200.0, 0), (std::pair<double, double>{6.0, 0.2}));
    EXPECT_NEAR(vyk::value_at(db, 141.42, 0).first, 6.0 * std::log(1.4142) / std::log(2.0), 1e-12);
    EXPECT_NEAR(vyk::value_at(db, 141.42, 0).first, 3.0, 1e-3);

    // Below the first point: a magnitude rising toward 0 Hz is held, a falling one extrapolated;
    // the phase scales with frequency toward 0 at 0 Hz.
    const CCurve rising = make({100.0, 200.0}, {2.0, 1.0}, {0.4, 0.8}, vyk::cv_polar);
    EXPECT_EQ(vyk::value_at(rising, 50.0, 0), (std::pair<double, double>{2.0, 0.2}));
    const CCurve falling = make({100.0, 200.0}, {1.0, 2.0}, {0.4, 0.8}, vyk::cv_polar);
    EXPECT_EQ(vyk::value_at(falling, 50.0, 0).first, 1e-40);  // 2 - 2 x 1 = 0, floored
    EXPECT_NEAR(vyk::value_at(falling, 70.0, 0).first, 1.0 + std::log(0.7) / std::log(2.0), 1e-12);

    // Magnitudes far below 1e-40 interpolate to the floor (not in dB form).
    const CCurve tiny = make({100.0, 200.0}, {1e-50, 1e-45}, {0.0, 0.0}, vyk::cv_polar);
    EXPECT_EQ(vyk::value_at(tiny, 150.0, 0).first, 1e-40);
    const CCurve quiet = make({100.0, 200.0}, {-900.0, -900.0}, {0.0, 0.0}, vyk::cv_polar_db);
    EXPECT_EQ(vyk::value_at(quiet, 150.0, 0).first, -900.0);
}

TEST(value_at, zero_hertz_point_is_not_an_interval_end) {
    // 0 Hz holds a value that would distort log interpolation; 50 Hz comes from 100..200 Hz.
    const CCurve c = make({0.0, 100.0, 200.0}, {9.0, 1.0, 2.0}, {0.0, 0.2, 0.4}, vyk::cv_polar);
    const auto [m, p] = vyk::value_at(c, 50.0, 0);
    EXPECT_NEAR(m, 1.0 + std::log(0.5) / std::log(2.0), 1e-12);
    EXPECT_NEAR(p, 0.1, 1e-12);

    // Only two points, the first at 0 Hz: stays inside the curve.
    const CCurve two = make({0.0, 100.0}, {9.0, 1.0}, {0.0, 0.2}, vyk::cv_polar);
    EXPECT_EQ(vyk::value_at(two, 50.0, 0).first, 1.0);
    EXPECT_NEAR(vyk::value_at(two, 50.0, 0).second, 0.1, 1e-15);
    EXPECT_EQ(vyk::value_at(two, 400.0, 0).first, 1.0);
    EXPECT_NEAR(vyk::value_at(two, 400.0, 0).second, 0.8, 1e-15);
    EXPECT_EQ(vyk::value_at(two, 0.0, 0), (std::pair<double, double>{9.0, 0.0}));
}

TEST(resample, pure_delay_phase_is_restored_on_new_points) {
    // 5 ms delay on 100 .. 2000 Hz: stored wrapped, so the first points are a whole turn off.
    constexpr double delay = 0.005;
    std::vector<double> x, a, b;
    for (double f = 100.0; f <= 2000.0; f += 50.0) {
        x.push_back(f);
        a.push_back(std::sqrt(f) / 10.0);
        b.push_back(std::remainder(-2.0 * pi * f * delay, 2.0 * pi));
    }
    CCurve c = make(x, a, b, vyk::cv_polar);
    const CCurve target = make({100.0, 130.0, 177.7, 1000.0, 1234.5, 2000.0}, {0, 0, 0, 0, 0, 0},
                               {0, 0, 0, 0, 0, 0}, vyk::cv_rectangular);
    const CCurve r = vyk::resample(c, target);
    EXPECT_EQ(r.m_ivIndex.values, target.m_ivIndex.values);
    EXPECT_EQ(r.m_cvData.format, vyk::cv_polar);
    EXPECT_EQ(r.m_ivIndex.domain, 0);
    for (std::size_t k = 0; k < r.size(); ++k) {
        const double f = target.m_ivIndex.values[k];
        EXPECT_NEAR(r.m_cvData.ImagVect[k], -2.0 * pi * f * delay, 1e-9) << f;
    }
    EXPECT_EQ(r.m_cvData.RealVect[0], a[0]);    // on a point: copied
    EXPECT_EQ(r.m_cvData.RealVect[3], a[18]);  // 1000 Hz
    // The source itself now carries the continuous phase.
    EXPECT_NEAR(c.m_cvData.ImagVect.back(), -2.0 * pi * 2000.0 * delay, 1e-9);
}
