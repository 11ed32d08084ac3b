#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vyk::testing {

/// Bit-for-bit equality of two runs of doubles: -0.0 differs from +0.0 and a
/// NaN equals the same NaN, unlike ==. Reports the first three differences.
inline void expect_same_bits(const std::vector<double>& expected, const std::vector<double>& actual,
                             const char* what) {
    ASSERT_EQ(expected.size(), actual.size()) << what;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(expected[i]) != std::bit_cast<std::uint64_t>(actual[i]) &&
            ++differing <= 3) {
            ADD_FAILURE() << what << " [" << i << "]: expected " << expected[i] << ", got " << actual[i];
        }
    }
    EXPECT_EQ(differing, 0u) << what;
}

}  // namespace vyk::testing
