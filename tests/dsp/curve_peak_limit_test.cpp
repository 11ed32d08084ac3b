/*
 * Tests limit_peaks, which lowers a curve's magnitudes so that none exceeds a limit. On random
 * smooth boost curves it checks four rules: points at or below unity never move, phases and
 * frequencies stay, every point above the limit drops, and no boosted point falls below unity.
 * Small curves cover input in dB form, a single spike and a limit below 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "curve_fixture.h"
#include "dsp/curve_peak_limit.h"

using curve_fixture::make;
using vyk::CCurve;

namespace {

// Points are a semitone apart from 20 Hz, with a phase ramp that must come through unchanged.
CCurve on_log_grid(const std::vector<double>& magnitudes) {
    std::vector<double> x(magnitudes.size());
    std::vector<double> phase(magnitudes.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = 20.0 * std::pow(2.0, static_cast<double>(i) / 12.0);
        phase[i] = 0.01 * static_cast<double>(i) - 1.0;
    }
    return make(x, magnitudes, phase, vyk::cv_polar);
}

}  // namespace

TEST(limit_peaks, properties_on_random_boost_curves) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> level(-12.0, 14.0);
    for (const double limit : {1.34350288425444, 1.9}) {
        for (int trial = 0; trial < 20; ++trial) {
            std::vector<double> m(120);
            double walk = 0.0;  // a smooth random response in dB
            for (auto& v : m) {
                // One-pole smoothing of random dB levels, converted to linear magnitudes.
                walk = 0.8 * walk + 0.2 * level(rng);
                v = std::pow(10.0, walk / 20.0);
            }
            const CCurve before = on_log_grid(m);
            CCurve after = before;
            vyk::limit_peaks(after, limit);
            const auto& a = after.m_cvData.RealVect;
            const auto& b = before.m_cvData.RealVect;
            EXPECT_LE(*std::max_element(a.begin(), a.end()), limit);
            EXPECT_EQ(after.m_cvData.ImagVect, before.m_cvData.ImagVect);
            EXPECT_EQ(after.m_ivIndex.values, before.m_ivIndex.values);
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (b[i] <= 1.0) {
                    EXPECT_EQ(a[i], b[i]) << i;  // cuts and unity never move
                }
                if (b[i] > limit) {
                    EXPECT_LT(a[i], b[i]) << i;
                }
                if (b[i] > 1.0) {
                    EXPECT_GE(a[i], 1.0) << i;  // never pushed below unity
                }
            }
        }
    }
}

TEST(limit_peaks, below_the_limit_or_a_single_spike) {
    CCurve calm = on_log_grid({1.0, 1.5, 1.89, 0.5, 1.2});
    CCurve db = calm;
    db.m_cvData.to_polar_db();
    // Every value already fits under 1.9, so only the dB round trip can change it, and the result
    // comes back in polar form.
    vyk::limit_peaks(db, 1.9);
    EXPECT_EQ(db.m_cvData.format, vyk::cv_polar);
    for (std::size_t i = 0; i < calm.size(); ++i) {
        EXPECT_NEAR(db.m_cvData.RealVect[i], calm.m_cvData.RealVect[i], 1e-14);
    }

    CCurve spike = on_log_grid({1.0, 1.0, 1.0, 4.0, 1.0, 1.0, 1.0});
    vyk::limit_peaks(spike, 1.9);
    // The spike of 4 ends just under 1.9, within 1 %, while its unity neighbours stay.
    EXPECT_LE(spike.m_cvData.RealVect[3], 1.9);
    EXPECT_GT(spike.m_cvData.RealVect[3], 1.9 * 0.99);
    for (std::size_t i : {0u, 1u, 2u, 4u, 5u, 6u}) {
        EXPECT_EQ(spike.m_cvData.RealVect[i], 1.0);
    }
}

TEST(limit_peaks, limit_below_unity_terminates) {
    CCurve c = on_log_grid({0.5, 0.95, 3.0, 0.7});
    // Only termination and a ceiling of 1.0 are checked here, since boosted points are not pushed
    // below unity.
    vyk::limit_peaks(c, 0.8);
    EXPECT_EQ(c.m_cvData.RealVect[1], 0.95);  // at or below 1: never moved
    EXPECT_LE(c.m_cvData.RealVect[2], 1.0);
}
