/*
 * Tests add_power, multiply and divide on CCurve values against numpy reference tables and
 * hand-checked points. add_power adds another curve's power into an accumulator whose magnitudes
 * were squared first, so square, add, scale and square root give an RMS average. A const addend
 * must give the same bits as one the call may convert, and must stay unchanged. multiply and
 * divide resample another grid onto the first curve's points and give fixed results for zero
 * divisors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "curve_fixture.h"
#include "dsp/curve_arithmetic.h"
#include "reference/curve_algorithms_reference.h"
#include "same_bits.h"

using curve_fixture::make;
using curve_fixture::pi;
using vyk::CCurve;
using vyk::testing::expect_same_bits;
namespace ref = dsp_reference;

TEST(add_power, power_average_and_phase_against_numpy) {
    const std::vector<double> x(std::begin(ref::power_x), std::end(ref::power_x));
    const double* mags[] = {ref::power_mag_0, ref::power_mag_1, ref::power_mag_2};
    const double* phases[] = {ref::power_phase_0, ref::power_phase_1, ref::power_phase_2};
    auto curve = [&](int k) {
        return make(x, std::vector<double>(mags[k], mags[k] + x.size()),
                    std::vector<double>(phases[k], phases[k] + x.size()), vyk::cv_polar);
    };
    CCurve acc = curve(0);
    acc.square_magnitudes();
    CCurve second = curve(1);
    vyk::add_power(acc, second);  // reference form
    const CCurve third = curve(2);
    vyk::add_power(acc, third);  // const form
    // Three curves were summed, so scaling by 1/3 and taking roots gives the RMS magnitude.
    acc.scale(1.0 / 3.0);
    acc.sqrt_magnitudes();
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_NEAR(acc.m_cvData.RealVect[i], ref::power_expected_mag[i], 1e-12) << i;
        // Phases are compared modulo 2 pi through remainder.
        EXPECT_NEAR(std::remainder(acc.m_cvData.ImagVect[i] - ref::power_expected_phase[i], 2 * pi), 0.0, 1e-12)
            << i;
    }
}

TEST(add_power, equal_curves_and_phases_across_zero) {
    CCurve acc = make({100.0, 200.0}, {1.0, 1.0}, {0.1, 0.1}, vyk::cv_polar);
    acc.square_magnitudes();
    const CCurve same = make({100.0, 200.0}, {1.0, 1.0}, {0.1, 2 * pi - 0.1}, vyk::cv_polar);
    // At the second point the phases 0.1 and 2 pi - 0.1 lie 0.2 apart across the wrap, so they
    // combine to 0 rather than pi.
    vyk::add_power(acc, same);
    EXPECT_DOUBLE_EQ(acc.m_cvData.RealVect[0], 2.0);
    EXPECT_NEAR(acc.m_cvData.ImagVect[0], 0.1, 1e-15);
    EXPECT_NEAR(acc.m_cvData.ImagVect[1], 0.0, 1e-15);
    EXPECT_EQ(same.m_cvData.ImagVect[1], 2 * pi - 0.1);  // const form: untouched
}

TEST(add_power, reads_a_curve_it_may_not_change_in_every_form_as_the_converting_form_does) {
    const std::vector<double> x{50.0, 100.0, 200.0, 400.0};
    const std::vector<double> a{0.5, -1.5, 0.0, 2.0};
    const std::vector<double> b{-0.3, 7.0, -9.5, 0.0};  // phases below 0 and past 2 pi
    // The same numbers are read as rectangular, polar and polar-dB pairs.
    for (const int format : {vyk::cv_rectangular, vyk::cv_polar, vyk::cv_polar_db}) {
        SCOPED_TRACE(format);
        const CCurve other = make(x, a, b, format);
        CCurve converted = other;
        CCurve reference = make(x, {1.0, 2.0, 0.5, 3.0}, {0.2, 6.0, -1.0, 3.0}, vyk::cv_polar);
        CCurve acc = reference;
        // This call may convert its addend in place. The const call below must match it bit for
        // bit without touching other.
        vyk::add_power(reference, converted);
        vyk::add_power(acc, other);
        expect_same_bits(reference.m_cvData.RealVect, acc.m_cvData.RealVect, "sum, first parts");
        expect_same_bits(reference.m_cvData.ImagVect, acc.m_cvData.ImagVect, "sum, second parts");
        expect_same_bits(a, other.m_cvData.RealVect, "addend, first parts");
        expect_same_bits(b, other.m_cvData.ImagVect, "addend, second parts");
    }
}

TEST(multiply_divide, products_quotients_and_other_grids) {
    CCurve a = make({100.0, 200.0, 400.0}, {2.0, 4.0, 1.0}, {0.5, -0.5, 1.0}, vyk::cv_polar);
    CCurve b = make({100.0, 200.0, 400.0}, {0.0, 6.0, -6.0}, {0.25, 0.25, 0.25}, vyk::cv_polar_db);
    vyk::multiply(a, b);
    // multiply converts a polar-dB argument to polar in place.
    EXPECT_EQ(b.m_cvData.format, vyk::cv_polar);
    EXPECT_DOUBLE_EQ(a.m_cvData.RealVect[0], 2.0);
    // 6 dB is a factor of 10^0.3, and phases add: -0.5 + 0.25 = -0.25.
    EXPECT_NEAR(a.m_cvData.RealVect[1], 4.0 * std::pow(10.0, 0.3), 1e-12);
    EXPECT_DOUBLE_EQ(a.m_cvData.ImagVect[1], -0.25);
    vyk::divide(a, b);
    EXPECT_NEAR(a.m_cvData.RealVect[1], 4.0, 1e-12);
    EXPECT_NEAR(a.m_cvData.ImagVect[2], 1.0, 1e-15);

    // Another grid is resampled onto this one first (log-frequency interpolation).
    CCurve flat = make({50.0, 800.0}, {3.0, 3.0}, {0.0, 0.0}, vyk::cv_polar);
    // flat is 3 at both of its ends, so it gives 3 at 200 Hz, and 4 x 3 = 12.
    vyk::multiply(a, flat);
    EXPECT_EQ(a.size(), 3u);
    EXPECT_NEAR(a.m_cvData.RealVect[1], 12.0, 1e-12);
    EXPECT_EQ(flat.size(), 2u);  // the other keeps its own points
}

TEST(multiply_divide, division_by_zero_magnitudes) {
    CCurve num = make({0.0, 100.0, 200.0, 400.0}, {0.0005, 1.0, 2.0, 1e-41}, {0.3, 0.5, 0.5, 0.5}, vyk::cv_polar);
    CCurve den = make({0.0, 100.0, 200.0, 400.0}, {1.0, 2.0, 0.0, 0.0}, {0.1, 0.2, 0.2, 0.2}, vyk::cv_polar);
    vyk::divide(num, den);
    const auto& m = num.m_cvData.RealVect;
    const auto& p = num.m_cvData.ImagVect;
    // 0.0005 is about -66 dB against the 1.0 at 100 Hz, so it is zeroed; then 0 / 1 stays 0 and
    // the phase becomes 0 - 0.1.
    EXPECT_EQ(m[0], 0.0);  // 0 Hz point more than 60 dB below the next
    EXPECT_DOUBLE_EQ(p[0], -0.1);  // then divided like any other point
    EXPECT_DOUBLE_EQ(m[1], 0.5);
    EXPECT_DOUBLE_EQ(p[1], 0.3);
    // 2 over 0 gives 1e40 with phase 0.5 - 0.2, while 1e-41 over 0 below gives 0 with phase 0.
    EXPECT_EQ(m[2], 1e40);
    EXPECT_DOUBLE_EQ(p[2], 0.3);
    EXPECT_EQ(m[3], 0.0);
    EXPECT_EQ(p[3], 0.0);
}
