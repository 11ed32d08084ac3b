/*
 * Tests CComplexVect conversions between rectangular, polar and polar-dB form, and CCurve
 * construction, moves, the logarithmic grid factory, magnitude operations, phase wrapping and
 * splicing. Expected values are worked out by hand from small arrays, so each rule can be read
 * from its assertion: zero magnitude becomes -800 dB, -800 dB comes back as 1e-40, and a negative
 * real has phase pi. A moved-from curve keeps its format and domain but loses its data and text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/curve.h"
#include "runtime/math_constants.h"

using vyk::CComplexVect;
using vyk::CCurve;

namespace {
using vyk::pi;
}

TEST(CComplexVect, conversions_between_the_three_formats) {
    // Points: 3 + 4j, -2 (phase pi), 0, -1j.
    const double re[] = {3.0, -2.0, 0.0, 0.0};
    const double im[] = {4.0, 0.0, 0.0, -1.0};
    // The points are chosen so that the magnitudes are whole (3 + 4j gives 5) and the phases land
    // on pi, 0 and -pi/2.
    CComplexVect v(4, vyk::cv_rectangular, re, im);

    // to_polar is expected to return 4 for these four points.
    EXPECT_EQ(v.to_polar(), 4u);
    EXPECT_EQ(v.format, vyk::cv_polar);
    EXPECT_EQ(v.RealVect, (std::vector<double>{5.0, 2.0, 0.0, 1.0}));
    EXPECT_DOUBLE_EQ(v.ImagVect[0], std::atan2(4.0, 3.0));
    EXPECT_DOUBLE_EQ(v.ImagVect[1], pi);
    // atan2(0, 0) gives phase 0 for the zero point.
    EXPECT_EQ(v.ImagVect[2], 0.0);
    EXPECT_DOUBLE_EQ(v.ImagVect[3], -pi / 2);

    v.to_polar_db();
    EXPECT_EQ(v.format, vyk::cv_polar_db);
    // 20·log10(5) is about 13.98 dB, and magnitude 1 gives exactly 0 dB.
    EXPECT_NEAR(v.RealVect[0], 20 * std::log10(5.0), 1e-12);
    EXPECT_EQ(v.RealVect[2], -800.0);  // zero magnitude
    EXPECT_EQ(v.RealVect[3], 0.0);

    v.to_polar();  // -800 dB comes back as 1e-40
    EXPECT_NEAR(v.RealVect[0], 5.0, 1e-12);
    // 10^(-800/20) = 1e-40, so the -800 dB floor does not round-trip back to zero.
    EXPECT_DOUBLE_EQ(v.RealVect[2], 1e-40);

    v.to_rectangular();
    // The results are compared within 1e-12 because the trip through dB and back loses the last
    // bits.
    EXPECT_NEAR(v.RealVect[0], 3.0, 1e-12);
    EXPECT_NEAR(v.ImagVect[0], 4.0, 1e-12);
    EXPECT_NEAR(v.RealVect[1], -2.0, 1e-12);
    EXPECT_NEAR(v.ImagVect[1], 0.0, 1e-12);
    EXPECT_NEAR(v.ImagVect[3], -1.0, 1e-12);

    // Rectangular straight to dB: a zero point gives -800 dB and phase 0.
    CComplexVect z(2, vyk::cv_rectangular, re + 1, im + 1);
    // z starts from re + 1 and im + 1, so its points are -2 + 0j and 0 + 0j.
    z.to_polar_db();
    EXPECT_NEAR(z.RealVect[0], 20 * std::log10(2.0), 1e-12);
    EXPECT_DOUBLE_EQ(z.ImagVect[0], pi);
    EXPECT_EQ(z.RealVect[1], -800.0);
    EXPECT_EQ(z.ImagVect[1], 0.0);
    // dB straight to rectangular.
    z.to_rectangular();
    EXPECT_NEAR(z.RealVect[0], -2.0, 1e-12);
    // Magnitude 1e-40 at phase 0 gives a real part of 1e-40.
    EXPECT_NEAR(z.RealVect[1], 1e-40, 1e-52);
}

TEST(CComplexVect, same_or_unknown_format_leaves_values) {
    const double re[] = {-1.0, 2.0};
    const double im[] = {0.5, -0.5};
    // Converting to the current format changes nothing.
    CComplexVect same(2, vyk::cv_polar, re, im);
    same.to_polar();
    EXPECT_EQ(same.RealVect, (std::vector<double>{-1.0, 2.0}));
    // With the unknown code 7, to_polar_db only relabels the format and copies the values as they
    // stand, so -1.0 stays as a magnitude.
    CComplexVect odd(2, 7, re, im);
    odd.to_polar_db();
    EXPECT_EQ(odd.format, vyk::cv_polar_db);
    EXPECT_EQ(odd.RealVect, (std::vector<double>{-1.0, 2.0}));
    EXPECT_EQ(odd.ImagVect, (std::vector<double>{0.5, -0.5}));
}

TEST(CCurve, constructors_and_moves) {
    const double re[] = {1.0, 2.0, 3.0};
    const double x[] = {10.0, 20.0, 40.0};
    // The arguments are count, domain, format, real, imaginary and index. The null imaginary array
    // is filled with zeros.
    CCurve a(3, 0, vyk::cv_polar, re, nullptr, x);
    EXPECT_EQ(a.m_ivIndex.values, (std::vector<double>{10.0, 20.0, 40.0}));
    EXPECT_EQ(a.m_cvData.ImagVect, (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_TRUE(a.m_Text.empty());

    // With every pointer except the imaginary one null, the index and real parts are zero. The
    // imaginary part is also zero, although re was passed for it.
    CCurve no_data(2, 1, vyk::cv_polar_db, nullptr, re, nullptr);
    EXPECT_EQ(no_data.m_ivIndex.values, (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(no_data.m_cvData.RealVect, (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(no_data.m_cvData.ImagVect, (std::vector<double>{0.0, 0.0}));

    const std::vector<double> samples{0.5, -0.5, 0.25};
    // The three-argument form makes a time-domain curve (domain 1) whose index is k/rate, so the
    // second point sits at 1/48000 s.
    CCurve rec(samples.size(), 48000, samples.data());
    EXPECT_EQ(rec.m_ivIndex.domain, 1);
    EXPECT_EQ(rec.m_ivIndex.values[1], 1.0 / 48000);
    EXPECT_EQ(rec.m_cvData.RealVect, samples);

    a.m_Text = "corrected";
    // After the move, a keeps cv_polar but has no points and empty text.
    CCurve moved(std::move(a));
    EXPECT_EQ(moved.m_Text, "corrected");
    EXPECT_EQ(moved.size(), 3u);
    EXPECT_EQ(a.m_cvData.format, vyk::cv_polar);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(a.size(), 0u);
    EXPECT_TRUE(a.m_cvData.RealVect.empty());
    EXPECT_TRUE(a.m_Text.empty());

    CCurve target;
    // Move assignment behaves the same way: rec keeps domain 1 and loses its values.
    target = std::move(rec);
    EXPECT_EQ(target.m_ivIndex.domain, 1);
    EXPECT_EQ(rec.m_ivIndex.domain, 1);  // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(rec.m_ivIndex.values.empty());

    // resize grows all three vectors, and the new points are zero.
    target.resize(5);
    EXPECT_EQ(target.m_ivIndex.values.size(), 5u);
    EXPECT_EQ(target.m_cvData.ImagVect[4], 0.0);
}

TEST(CCurve, flat_log_grid_ends_exactly_at_the_top) {
    // flat_log_grid(count, top, level) starts at 15 Hz and multiplies by r = (top/15)^(1/count).
    // For 10 and 20000, r is about 2.05.
    const CCurve c = CCurve::flat_log_grid(10, 20000.0, 0.0);
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c.m_ivIndex.domain, 0);
    EXPECT_EQ(c.m_cvData.format, vyk::cv_polar_db);
    const double r = std::pow(20000.0 / 15.0, 1.0 / 10.0);
    for (std::size_t k = 0; k + 1 < 10; ++k) {
        EXPECT_NEAR(c.m_ivIndex.values[k], 15.0 * std::pow(r, static_cast<double>(k)), 1e-9) << k;
    }
    EXPECT_EQ(c.m_ivIndex.values[0], 15.0);
    // 15·r^9 would be about 9740, but the last point is set to exactly the top value of 20000.
    EXPECT_EQ(c.m_ivIndex.values[9], 20000.0);
    EXPECT_EQ(c.m_cvData.RealVect, std::vector<double>(10, 0.0));
    EXPECT_EQ(c.m_cvData.ImagVect, std::vector<double>(10, 0.0));

    const CCurve loud = CCurve::flat_log_grid(100, 24000.0, 75.0);
    // The level fills every real (dB) entry, and the phases stay zero.
    EXPECT_EQ(loud.m_cvData.RealVect, std::vector<double>(100, 75.0));
    EXPECT_EQ(loud.m_ivIndex.values.back(), 24000.0);
    // The ratio divides by count, not count - 1: the last step is the widest.
    const auto& v = loud.m_ivIndex.values;
    EXPECT_GT(v[99] / v[98], 1.01 * (v[98] / v[97]));
}

TEST(CCurve, scale_squares_and_roots_act_on_magnitudes) {
    const double re[] = {3.0, 0.0};
    const double im[] = {4.0, -2.0};
    const double x[] = {1.0, 2.0};
    CCurve c(2, 0, vyk::cv_rectangular, re, im, x);
    // scale converts to polar first. A factor of -2 doubles the magnitude 5 to 10 and adds pi to
    // the phase.
    c.scale(-2.0);
    EXPECT_EQ(c.m_cvData.format, vyk::cv_polar);
    EXPECT_DOUBLE_EQ(c.m_cvData.RealVect[0], 10.0);
    EXPECT_DOUBLE_EQ(c.m_cvData.ImagVect[0], std::atan2(4.0, 3.0) + pi);
    // The second point, 0 - 2j, has magnitude 2 and phase -pi/2, which moves to -pi/2 + pi.
    EXPECT_DOUBLE_EQ(c.m_cvData.ImagVect[1], -pi / 2 + pi);

    CCurve zero = c;
    // A zero factor clears the magnitudes and leaves the phases as they were.
    zero.scale(0.0);
    EXPECT_EQ(zero.m_cvData.RealVect, (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(zero.m_cvData.ImagVect, c.m_cvData.ImagVect);

    // Only the magnitudes change: 10 becomes 100, and the second magnitude 4 becomes 16.
    c.square_magnitudes();
    EXPECT_DOUBLE_EQ(c.m_cvData.RealVect[0], 100.0);
    EXPECT_DOUBLE_EQ(c.m_cvData.RealVect[1], 16.0);
    c.sqrt_magnitudes();
    EXPECT_DOUBLE_EQ(c.m_cvData.RealVect[0], 10.0);
    EXPECT_DOUBLE_EQ(c.m_cvData.RealVect[1], 4.0);
}

TEST(CCurve, phase_wrapping_ranges) {
    struct wrap_case {
        double in, wrapped, positive;
    };
    const wrap_case cases[] = {
        {3 * pi, pi, pi},
        {-pi, pi, pi},
        {-pi / 2, -pi / 2, 3 * pi / 2},
        {2 * pi, 0.0, 0.0},
        {7.0, 7.0 - 2 * pi, 7.0 - 2 * pi},
        {-7.0, -7.0 + 2 * pi, -7.0 + 4 * pi},
    };
    for (const auto& tc : cases) {
        const double mag = 1.0;
        const double x = 100.0;
        CCurve a(1, 0, vyk::cv_polar, &mag, &tc.in, &x);
        CCurve b = a;
        a.wrap_phase();
        b.wrap_phase_positive();
        EXPECT_NEAR(a.m_cvData.ImagVect[0], tc.wrapped, 1e-12) << tc.in;
        EXPECT_NEAR(b.m_cvData.ImagVect[0], tc.positive, 1e-12) << tc.in;
        EXPECT_GT(a.m_cvData.ImagVect[0], -pi);
        EXPECT_LE(a.m_cvData.ImagVect[0], pi);
        EXPECT_GE(b.m_cvData.ImagVect[0], 0.0);
        EXPECT_LT(b.m_cvData.ImagVect[0], 2 * pi);
    }
}

TEST(CCurve, splice_takes_a_range_or_the_rest) {
    std::vector<double> x(10), re(10), im(10);
    for (int i = 0; i < 10; ++i) {
        x[i] = 10.0 * (i + 1);
        re[i] = i;
        im[i] = -i;
    }
    CCurve c(10, 0, vyk::cv_polar_db, re.data(), im.data(), x.data());
    c.m_Text = "source";

    // A count of 0 means the rest of the curve from start. The result keeps the format and drops
    // the text.
    const CCurve rest = c.splice(2, 0);
    ASSERT_EQ(rest.size(), 8u);
    EXPECT_EQ(rest.m_ivIndex.values.front(), 30.0);
    EXPECT_EQ(rest.m_ivIndex.values.back(), 100.0);
    EXPECT_EQ(rest.m_cvData.RealVect.front(), 2.0);
    EXPECT_EQ(rest.m_cvData.ImagVect.back(), -9.0);
    EXPECT_EQ(rest.m_cvData.format, vyk::cv_polar_db);
    EXPECT_TRUE(rest.m_Text.empty());

    const CCurve mid = c.splice(3, 4);
    EXPECT_EQ(mid.m_ivIndex.values, (std::vector<double>{40.0, 50.0, 60.0, 70.0}));
    EXPECT_EQ(c.splice(10, 0).size(), 0u);  // the rest after the last point is empty

    // Ranges outside the curve, including a start past the end ("the rest" would be negative).
    // Huge counts and starts must not overflow on the way to the check.
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    constexpr auto least = std::numeric_limits<std::int64_t>::min();
    // The pairs include start + count past 10 (8 + 3 and 0 + 11), negative starts and counts, a
    // start past the end with count 0, and extremes of int64 whose sums would overflow.
    const std::pair<std::int64_t, std::int64_t> bad[] = {{8, 3},    {-1, 2},       {11, 0},        {12, -5},
                                                         {0, 11},   {1, most},     {most, 1},      {most, most},
                                                         {least, 0}, {least, most}, {least, least}, {most, 0}};
    for (const auto& [start, count] : bad) {
        try {
            (void)c.splice(start, count);
            ADD_FAILURE() << start << "," << count;
        } catch (const std::runtime_error& e) {
            // Every bad range must give the same message.
            EXPECT_STREQ(e.what(),
                         "Splice error: index_start + index_count is more than the number of points in the "
                         "source curve");
        }
    }
    // Failed splices leave the source curve at its ten points.
    EXPECT_EQ(c.size(), 10u);
}
