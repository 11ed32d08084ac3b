#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "curve_fixture.h"
#include "dsp/curve_search.h"
#include "reference/curve_algorithms_reference.h"

using curve_fixture::make;
using vyk::CCurve;
namespace ref = dsp_reference;

TEST(band_rms, against_numpy_and_empty_band) {
    const std::vector<double> x(std::begin(ref::band_x), std::end(ref::band_x));
    const std::vector<double> m(std::begin(ref::band_mag), std::end(ref::band_mag));
    CCurve db = make(x, m, std::vector<double>(x.size(), 0.7), vyk::cv_polar);
    db.m_cvData.to_polar_db();  // read back through the conversion
    for (std::size_t k = 0; k < std::size(ref::band_expected); ++k) {
        EXPECT_NEAR(vyk::band_rms(db, ref::band_f1[k], ref::band_f2[k]), ref::band_expected[k], 1e-12) << k;
    }
    EXPECT_EQ(db.m_cvData.format, vyk::cv_polar);
    EXPECT_TRUE(std::isnan(vyk::band_rms(db, 30000.0, 40000.0)));
}

TEST(curve_search, peak_and_minimum_indices) {
    const std::vector<double> x{500.0, 1000.0, 2000.0, 3000.0, 4000.0, 5000.0, 6000.0, 8000.0};
    const CCurve c = make(x, {9.0, 1.0, 2.0, 3.0, 7.0, 5.0, 7.0, 0.5}, std::vector<double>(8, 0.0), vyk::cv_polar_db);
    struct peak_case {
        double f;
        std::size_t expected;
    };
    const peak_case peaks[] = {
        {1500.0, 2},   // below 3000 Hz: the first point above f
        {7000.0, 4},   // largest of 4000 .. 8000 Hz, first of equals
        {4500.0, 4},   // 4000 Hz beats 5000 Hz (the start)
        {20000.0, 4},  // above the grid: search ends at the last point
    };
    for (const auto& tc : peaks) {
        EXPECT_EQ(vyk::peak_index_below(c, tc.f), tc.expected) << tc.f;
    }
    const CCurve low = make({100.0, 200.0, 400.0}, {1.0, 5.0, 2.0}, {0.0, 0.0, 0.0}, vyk::cv_polar);
    EXPECT_EQ(vyk::peak_index_below(low, 150.0), 1u);  // the curve ends below 3000 Hz
    EXPECT_EQ(vyk::peak_index_below(make({100.0}, {1.0}, {0.0}, 1), 50.0), 0u);

    EXPECT_EQ(vyk::min_index_between(c, 500.0, 5500.0), 1u);   // scans 1000 .. 6000 Hz
    EXPECT_EQ(vyk::min_index_between(c, 3500.0, 5500.0), 5u);  // 5000 Hz beats the end point
    EXPECT_EQ(vyk::min_index_between(c, 5500.0, 5000.0), 6u);  // empty range: the upper end
    EXPECT_EQ(vyk::min_index_between(c, 100.0, 9000.0), 7u);
}

TEST(curve_search, frequency_below_level) {
    CCurve c = make({100.0, 200.0, 400.0, 800.0, 1600.0}, {-10.0, -2.0, 0.0, -7.0, 1.0}, std::vector<double>(5, 0.0),
                    vyk::cv_polar_db);
    struct level_case {
        double f, level, expected;
    };
    const level_case cases[] = {
        {400.0, -3.0, 100.0},   // 400 and 200 are above -3 dB
        {300.0, -1.0, 200.0},   // starts at 400 Hz, 200 Hz is below -1 dB
        {5000.0, 0.0, 800.0},   // above the grid: starts at the last point
        {5000.0, -20.0, 100.0},  // nothing below: the first point
        {50.0, 100.0, 100.0},
    };
    for (const auto& tc : cases) {
        EXPECT_EQ(vyk::frequency_below_level(c, tc.f, tc.level), tc.expected) << tc.f << " " << tc.level;
    }
    CCurve lin = make({100.0, 200.0}, {0.1, 1.0}, {0.0, 0.0}, vyk::cv_polar);
    EXPECT_EQ(vyk::frequency_below_level(lin, 200.0, -3.0), 100.0);
    EXPECT_EQ(lin.m_cvData.format, vyk::cv_polar_db);
}

TEST(curve_search, axis_index_at_or_below) {
    const CCurve c = make({0.0, 10.0, 20.0, 40.0}, {1.0, 1.0, 1.0, 1.0}, {0.0, 0.0, 0.0, 0.0}, vyk::cv_polar);
    const std::pair<double, std::size_t> cases[] = {
        {-5.0, 0}, {0.0, 0}, {9.99, 0}, {10.0, 1}, {39.0, 2}, {40.0, 3}, {1e9, 3},
    };
    for (const auto& [x, expected] : cases) {
        EXPECT_EQ(vyk::axis_index_at_or_below(c, x), expected) << x;
    }
    EXPECT_EQ(vyk::axis_index_at_or_below(CCurve(), 5.0), 0u);
}
