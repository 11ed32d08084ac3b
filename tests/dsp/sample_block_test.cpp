#include <gtest/gtest.h>

#include <vector>

#include "dsp/sample_block.h"

TEST(remove_mean, subtracts_and_returns_the_mean) {
    std::vector<double> v{1, 2, 3};
    EXPECT_EQ(vyk::remove_mean(3, v.data()), 2.0);
    EXPECT_EQ(v, (std::vector<double>{-1, 0, 1}));
    double untouched = 5.0;
    EXPECT_EQ(vyk::remove_mean(0, &untouched), 0.0);
    EXPECT_EQ(untouched, 5.0);
}

TEST(unwrap_phase, follows_changes_of_slope) {
    constexpr double two_pi = 6.283185307179586;
    struct row {
        std::vector<double> in;
        std::vector<double> out;
    };
    for (const auto& r : {
             // A sudden change of slope at index 1 moves the rest up by 2 pi.
             row{{0, 3, -3.2, -3.3}, {0, 3, -3.2 + two_pi, -3.3 + two_pi}},
             // A first step of more than pi is corrected at once.
             row{{0, 4, 4.1, 4.2}, {0, 4 - two_pi, 4.1 - two_pi, 4.2 - two_pi}},
             // A steady slope is left alone, however far it runs.
             row{{0, 3, 6, 9, 12}, {0, 3, 6, 9, 12}},
             row{{1.5}, {1.5}},
             row{{0, -3.5}, {0, -3.5 + two_pi}},
         }) {
        std::vector<double> v = r.in;
        vyk::unwrap_phase(static_cast<int>(v.size()), v.data());
        ASSERT_EQ(v.size(), r.out.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            EXPECT_NEAR(v[i], r.out[i], 1e-12) << i;
        }
    }
}

TEST(zero_vector, holds_n_zeros) {
    EXPECT_EQ(vyk::zero_vector(3), (std::vector<double>{0, 0, 0}));
    EXPECT_TRUE(vyk::zero_vector(0).empty());
}
