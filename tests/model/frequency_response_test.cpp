/*
 * Checks frequency_response_fault against a valid three-point polar curve and against copies of it
 * each broken by one change, expecting the returned text after the first ": " to name the rule
 * that change breaks. Every row mutates a fresh take(), so only one rule should fail per case. The
 * test ends with the same curve converted to dB and to rectangular form, both of which must pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "model/frequency_response.h"

using vyk::CCurve;

namespace {

// Three points from 0 Hz in polar form, as a smoothed take holds them.
CCurve take() {
    // Frequencies start at 0 Hz and rise strictly; rows below break this by repeating 20 at point
    // 2 or by moving a point outside 0 to 1000000 Hz.
    const double f[] = {0.0, 20.0, 40.0};
    const double m[] = {0.0, 1.5, 2.0};
    const double p[] = {0.0, -3.0, 3.1};
    // In polar form m fills RealVect as magnitudes and p fills ImagVect as phases in radians,
    // which is why the rows edit those vectors to hit magnitude and phase rules.
    CCurve c(3, 0, vyk::cv_polar, m, p, f);
    c.m_Text = "Front Left";
    return c;
}

}  // namespace

TEST(frequency_response, names_the_first_rule_a_curve_breaks) {
    // The unchanged curve must pass, so any fault found in a row comes from that row's single
    // change.
    ASSERT_EQ(vyk::frequency_response_fault(take()), std::nullopt);
    struct row {
        std::function<void(CCurve&)> change;
        const char* fault;
    };
    // NaN is tried both as a frequency and as a value; the expected text prints it as "nan".
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const row rows[] = {
        {[](CCurve& c) { c.resize(1); }, "1 points, fewer than two"},
        {[](CCurve& c) { c.m_ivIndex.domain = 1; }, "not a frequency response"},
        {[](CCurve& c) { c.m_cvData.ImagVect.pop_back(); }, "points and values differ in length"},
        {[](CCurve& c) { c.m_ivIndex.values[2] = 20.0; }, "frequencies not ascending at point 2"},
        {[](CCurve& c) { c.m_ivIndex.values[0] = -1.0; }, "frequency -1 outside 0 to 1000000 Hz at point 0"},
        {[](CCurve& c) { c.m_ivIndex.values[2] = 2e6; }, "frequency 2000000 outside 0 to 1000000 Hz at point 2"},
        {[nan](CCurve& c) { c.m_ivIndex.values[1] = nan; }, "frequency nan outside 0 to 1000000 Hz at point 1"},
        {[](CCurve& c) { c.m_ivIndex.values[1] = 1e-4; }, "frequency 0.0001 below 0.001 Hz at point 1"},
        {[nan](CCurve& c) { c.m_cvData.ImagVect[1] = nan; }, "a value that is not a number at point 1"},
        {[](CCurve& c) { c.m_cvData.RealVect[1] = -0.5; }, "a negative magnitude at point 1"},
        {[](CCurve& c) { c.m_cvData.RealVect[2] = 2e150; }, "a magnitude above 1e+150 at point 2"},
        {[](CCurve& c) { c.m_cvData.ImagVect[2] = 2e6; }, "a phase beyond +-1000000 radians at point 2"},
        {[](CCurve& c) {
             // In rectangular form the magnitude is derived from both parts: 1e150 and 1e150 give
             // about 1.414e150, above the 1e150 limit, though neither part alone exceeds it.
             c.m_cvData.to_rectangular();
             c.m_cvData.RealVect[1] = 1e150;
             c.m_cvData.ImagVect[1] = 1e150;
         },
         "a magnitude above 1e+150 at point 1"},
        {[](CCurve& c) {
             // In dB form RealVect holds a level, so 3000.5 breaks the 3000 dB ceiling rather than
             // a magnitude rule.
             c.m_cvData.to_polar_db();
             c.m_cvData.RealVect[1] = 3000.5;
         },
         "a level above 3000 dB at point 1"},
        {[](CCurve& c) { c.m_cvData.format = 3; }, "an unknown format 3 at point 0"},
        {[](CCurve& c) { c.m_Text = std::string(257, 'x'); }, "a name longer than 256 bytes"},
    };
    for (const auto& r : rows) {
        CCurve c = take();
        r.change(c);
        const auto fault = vyk::frequency_response_fault(c);
        ASSERT_TRUE(fault.has_value()) << r.fault;
        // Only the text after the first ": " is compared; whatever precedes it is not checked
        // here.
        EXPECT_EQ(fault->substr(fault->find(": ") + 2), r.fault);
    }
    // The zero that a microphone correction leaves at 0 Hz, in dB form, and
    // a rectangular curve whose phase is no concern.
    CCurve db = take();
    db.m_cvData.to_polar_db();
    // The 0 magnitude at point 0 becomes the -800 dB floor, and the check must accept that value.
    EXPECT_EQ(db.m_cvData.RealVect[0], -800.0);
    EXPECT_EQ(vyk::frequency_response_fault(db), std::nullopt);
    CCurve rectangular = take();
    rectangular.m_cvData.to_rectangular();
    EXPECT_EQ(vyk::frequency_response_fault(rectangular), std::nullopt);
}
