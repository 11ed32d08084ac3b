#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "dsp/window_scan.h"

namespace {

std::vector<double> rotated(const std::vector<double>& v, std::size_t r) {
    std::vector<double> out(v.size());
    for (std::size_t j = 0; j < v.size(); ++j) {
        out[j] = v[(j + r) % v.size()];
    }
    return out;
}

}  // namespace

TEST(window_variance_scan, window_not_shorter_than_block_or_no_block_changes_nothing) {
    std::vector<double> v{1, 5, 2, 8};
    const auto v0 = v;
    for (const std::uint64_t w : {4u, 5u, 0u}) {
        EXPECT_EQ(vyk::window_variance_scan(v.data(), v.size(), w), 0);
        EXPECT_EQ(vyk::window_variance_scan_tail(v.data(), v.size(), w), 0u);
        EXPECT_EQ(v, v0);
    }
    EXPECT_EQ(vyk::window_variance_scan(nullptr, 10, 2), 0);
    EXPECT_EQ(vyk::window_variance_scan_tail(nullptr, 10, 2), 0u);
}

TEST(window_variance_scan, loudest_window_comes_to_the_front) {
    struct row {
        std::vector<double> block;
        std::uint64_t w;
        std::int64_t rotation;
    };
    std::vector<double> spike(64, 0.0);
    spike[20] = 1.0;  // windows ending at 20 .. 23 hold it; the first wins (sums exact in binary)
    std::vector<double> loud_end(32, 0.0);
    for (std::size_t i = 28; i < 32; ++i) loud_end[i] = (i % 2 ? 3.0 : -3.0);  // no later window beats the start
    const std::vector<double> constant(16, 2.5);
    for (const auto& r : {row{spike, 4, 16}, row{loud_end, 4, 28}, row{constant, 3, 13}}) {
        std::vector<double> v = r.block;
        EXPECT_EQ(vyk::window_variance_scan(v.data(), v.size(), r.w), r.rotation);
        EXPECT_EQ(v, rotated(r.block, static_cast<std::size_t>(r.rotation)));
    }
    std::vector<double> v = spike;
    vyk::window_variance_scan(v.data(), v.size(), 4);
    EXPECT_EQ(v[4], 1.0);
}

TEST(window_variance_scan_tail, quietest_window_ends_half_a_window_in) {
    struct row {
        std::vector<double> block;
        std::uint64_t w;
        std::uint64_t rotation;
    };
    // w = 1: the sample closest to the mean (the first of equals) comes first.
    const std::vector<double> samples{4.0, -3.0, 0.5, 2.0, -0.5, 0.5, -3.5};  // mean 0
    // A gap of zeros in noise: the quietest window of 4 ends at index 8, rotation 8 - 2.
    std::vector<double> gap{1, -1, 2, -2, 1, 0, 0, 0, 0, -1, 2, -2, 1, -1};
    const std::vector<double> constant(16, 2.5);
    for (const auto& r : {row{samples, 1, 2}, row{gap, 4, 6}, row{constant, 4, 14}}) {
        std::vector<double> v = r.block;
        EXPECT_EQ(vyk::window_variance_scan_tail(v.data(), v.size(), r.w), r.rotation);
        EXPECT_EQ(v, rotated(r.block, r.rotation));
    }
}

TEST(moving_sum, running_window_edges) {
    std::vector<double> x(10);
    std::iota(x.begin(), x.end(), 1.0);  // 1 .. 10
    // y[0] = x0 + x1; then + x[i+2] while i + 2 < 10, - x[i-2] once i > 2.
    const std::vector<double> expected{3, 7, 12, 16, 20, 24, 28, 32, 25, 17};
    EXPECT_EQ(vyk::moving_sum(x, 2), expected);
    EXPECT_EQ(vyk::moving_sum({}, 3), std::vector<double>{});
    // A half-width beyond the length is held to the length.
    EXPECT_EQ(vyk::moving_sum({1, 2, 3}, 7), (std::vector<double>{6, 6, 6}));
}
