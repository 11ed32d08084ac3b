#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/curve.h"

using vyk::CComplexVect;
using vyk::CCurve;

namespace {
constexpr double pi = 3.141592653589793;
}

TEST(CComplexVect, conversions_between_the_three_formats) {
    // Points: 3 + 4j, -2 (phase pi), 0, -1j.
    const double re[] = {3.0, -2.0, 0.0, 0.0};
    const double im[] = {4.0, 0.0, 0.0, -1.0};
    CComplexVect v(4, vyk::cv_rectangular, re, im);

    EXPECT_EQ(v.to_polar(), 4u);
    EXPECT_EQ(v.format, vyk::cv_polar);
    EXPECT_EQ(v.RealVect, (std::vector<double>{5.0, 2.0, 0.0, 1.0}));
    EXPECT_DOUBLE_EQ(v.ImagVect[0], std::atan2(4.0, 3.0));
    EXPECT_DOUBLE_EQ(v.ImagVect[1], pi);
    EXPECT_EQ(v.ImagVect[2], 0.0);
    EXPECT_DOUBLE_EQ(v.ImagVect[3], -pi / 2);

    v.to_polar_db();
    EXPECT_EQ(v.format, vyk::cv_polar_db);
    EXPECT_NEAR(v.RealVect[0], 20 * std::log10(5.0), 1e-12);
    EXPECT_EQ(v.RealVect[2], -800.0);  // zero magnitude
    EXPECT_EQ(v.RealVect[3], 0.0);

    v.to_polar();  // -800 dB comes back as 1e-40
    EXPECT_NEAR(v.RealVect[0], 5.0, 1e-12);
    EXPECT_DOUBLE_EQ(v.RealVect[2], 1e-40);

    v.to_rectangular();
    EXPECT_NEAR(v.RealVect[0], 3.0, 1e-12);
    EXPECT_NEAR(v.ImagVect[0], 4.0, 1e-12);
    EXPECT_NEAR(v.RealVect[1], -2.0, 1e-12);
    EXPECT_NEAR(v.ImagVect[1], 0.0, 1e-12);
    EXPECT_NEAR(v.ImagVect[3], -1.0, 1e-12);

    // Rectangular straight to dB: a zero point gives -800 dB and phase 0.
    CComplexVect z(2, vyk::cv_rectangular, re + 1, im + 1);
    z.to_polar_db();
    EXPECT_NEAR(z.RealVect[0], 20 * std::log10(2.0), 1e-12);
    EXPECT_DOUBLE_EQ(z.ImagVect[0], pi);
    EXPECT_EQ(z.RealVect[1], -800.0);
    EXPECT_EQ(z.ImagVect[1], 0.0);
    // dB straight to rectangular.
    z.to_rectangular();
    EXPECT_NEAR(z.RealVect[0], -2.0, 1e-12);
    EXPECT_NEAR(z.RealVect[1], 1e-40, 1e-52);
}

TEST(CComplexVect, same_or_unknown_format_leaves_values) {
    const double re[] = {-1.0, 2.0};
    const double im[] = {0.5, -0.5};
    CComplexVect same(2, vyk::cv_polar, re, im);
    same.to_polar();
    EXPECT_EQ(same.RealVect, (std::vector<double>{-1.0, 2.0}));
    CComplexVect odd(2, 7, re, im);
    odd.to_polar_db();
    EXPECT_EQ(odd.format, vyk::cv_polar_db);
    EXPECT_EQ(odd.RealVect, (std::vector<double>{-1.0, 2.0}));
    EXPECT_EQ(odd.ImagVect, (std::vector<double>{0.5, -0.5}));
}

TEST(CCurve, constructors_and_moves) {
    const double re[] = {1.0, 2.0, 3.0};
    const double x[] = {10.0, 20.0, 40.0};
    CCurve a(3, 0, vyk::cv_polar, re, nullptr, x);
    EXPECT_EQ(a.m_ivIndex.values, (std::vector<double>{10.0, 20.0, 40.0}));
    EXPECT_EQ(a.m_cvData.ImagVect, (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_TRUE(a.m_Text.empty());

    CCurve no_data(2, 1, vyk::cv_polar_db, nullptr, re, nullptr);
    EXPECT_EQ(no_data.m_ivIndex.values, (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(no_data.m_cvData.RealVect, (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(no_data.m_cvData.ImagVect, (std::vector<double>{0.0, 0.0}));

    const std::vector<double> samples{0.5, -0.5, 0.25};
    CCurve rec(samples.size(), 48000, samples.data());
    EXPECT_EQ(rec.m_ivIndex.domain, 1);
    EXPECT_EQ(rec.m_ivIndex.values[1], 1.0 / 48000);
    EXPECT_EQ(rec.m_cvData.RealVect, samples);

    a.m_Text = "corrected";
    CCurve moved(std::move(a));
    EXPECT_EQ(moved.m_Text, "corrected");
    EXPECT_EQ(moved.size(), 3u);
    EXPECT_EQ(a.m_cvData.format, vyk::cv_polar);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(a.size(), 0u);
    EXPECT_TRUE(a.m_cvData.RealVect.empty());
    EXPECT_TRUE(a.m_Text.empty());

    CCurve target;
    target = std::move(rec);
    EXPECT_EQ(target.m_ivIndex.domain, 1);
    EXPECT_EQ(rec.m_ivIndex.domain, 1);  // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(rec.m_ivIndex.values.empty());

    target.resize(5);
    EXPECT_EQ(target.m_ivIndex.values.size(), 5u);
    EXPECT_EQ(target.m_cvData.ImagVect[4], 0.0);
}
