/*
 * Checks generate_exponential_sweep for both the speaker and the subwoofer upper frequency. At
 * reference sample indices the real parts must match precomputed values to 1e-9, with zero
 * imaginary parts and an index of i / 48000.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

#include "audio/sweep.h"
#include "reference/sweep_reference.h"

namespace ref = audio_reference;

TEST(generate_exponential_sweep, follows_the_exponential_sweep_formula_against_numpy) {
    struct row {
        double f2;
        const double* expected;
    };
    for (const row r : {row{ref::f2_speaker, ref::speaker_sweep_at}, row{ref::f2_subwoofer, ref::subwoofer_sweep_at}}) {
        const vyk::CCurve s = vyk::generate_exponential_sweep(ref::period, ref::rate, ref::f1, r.f2);
        ASSERT_EQ(s.size(), static_cast<std::size_t>(ref::period));
        EXPECT_EQ(s.m_ivIndex.domain, 1);
        EXPECT_EQ(s.m_cvData.format, vyk::cv_rectangular);
        EXPECT_TRUE(s.m_Text.empty());
        for (std::size_t j = 0; j < std::size(ref::sweep_index); ++j) {
            const auto i = static_cast<std::size_t>(ref::sweep_index[j]);
            EXPECT_NEAR(s.m_cvData.RealVect[i], r.expected[j], 1e-9) << "f2 " << r.f2 << " sample " << i;
            EXPECT_EQ(s.m_cvData.ImagVect[i], 0.0);
            // The expected time divides by 48000 directly, so this holds only while ref::rate
            // equals that.
            EXPECT_NEAR(s.m_ivIndex.values[i], static_cast<double>(i) / 48000.0, 1e-15);
        }
    }
}
