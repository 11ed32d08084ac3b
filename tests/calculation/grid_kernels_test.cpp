// The vector forms of the design's kernels give the plain forms' bits on
// inputs that reach every branch: point counts that leave a tail, section
// counts that leave a partial group, a pole pair and a zero pair that vanish
// at a grid point, magnitudes that overflow, and a NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "calculation/grid_kernels.h"
#include "same_bits.h"

namespace {

namespace gk = vyk::grid_kernels;
using vyk::testing::expect_same_bits;

/// A grid of m points from 0 (where 1 - 2 z^-1 + z^-2 vanishes) up to near pi.
struct grid_fixture {
    // Points rise as a power of 1.7 up to 3.1 radians per sample, so they crowd at the low end;
    // the first is exactly 0.
    explicit grid_fixture(std::size_t m) {
        for (std::size_t i = 0; i < m; ++i) {
            const double w = i == 0 ? 0.0 : 3.1 * std::pow(static_cast<double>(i) / static_cast<double>(m), 1.7);
            // cos w - j sin w and cos 2w - j sin 2w are z^-1 and z^-2 on the unit circle, which is
            // why the sines are stored negated.
            cos1.push_back(std::cos(w));
            cos2.push_back(std::cos(2.0 * w));
            neg_sin1.push_back(-std::sin(w));
            neg_sin2.push_back(-std::sin(2.0 * w));
        }
    }
    // The view points into the vectors and is valid only while the fixture lives.
    gk::trig_grid view() const { return {cos1.data(), cos2.data(), neg_sin1.data(), neg_sin2.data(), cos1.size()}; }

    std::vector<double> cos1, cos2, neg_sin1, neg_sin2;
};

/// k rows of stable-ish sections; row 1 has a double pole at z = 1 and row 2 a
/// double zero there, both vanishing at the grid's first point.
std::vector<double> rows(std::uint64_t k, std::mt19937_64& random) {
    // Coefficients are drawn at random, c1 from (-1.9, 1.9) and c2 from (0.05, 0.95).
    std::uniform_real_distribution<double> c1(-1.9, 1.9), c2(0.05, 0.95);
    std::vector<double> out;
    // Four values per section: the zero pair's c1 and c2, then the pole pair's.
    for (std::uint64_t s = 0; s < k; ++s) {
        out.insert(out.end(), {c1(random), c2(random), c1(random), c2(random)});
    }
    // Index 6 is 4 * 1 + 2, row 1's pole pair, and index 8 is row 2's zero pair; the guards keep
    // small k from writing past the end.
    if (k > 1) {
        out[6] = -2.0;
        out[7] = 1.0;
    }
    if (k > 2) {
        out[8] = -2.0;
        out[9] = 1.0;
    }
    return out;
}

// n uniform values in [lo, hi).
std::vector<double> randoms(std::size_t n, std::mt19937_64& random, double lo = -1.0, double hi = 1.0) {
    std::uniform_real_distribution<double> d(lo, hi);
    std::vector<double> out(n);
    for (double& v : out) {
        v = d(random);
    }
    return out;
}

class grid_kernels_test : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests with no vector form to compare are skipped rather than failed.
        if (gk::avx2() == nullptr) {
            GTEST_SKIP() << "this processor has no AVX2";
        }
    }
    const gk::kernel_set& plain = gk::plain();
    // Null on a processor without AVX2, where SetUp skips before any use.
    const gk::kernel_set* const vector_form = gk::avx2();
    // A reference must bind to something even when avx2() is null, so it falls back to plain;
    // SetUp skips before it is used.
    const gk::kernel_set& vector = vector_form != nullptr ? *vector_form : plain;
    // A fixed seed makes the inputs the same on every run; the state carries over between cases,
    // so each case draws new values.
    std::mt19937_64 random{67};
};

// Point counts: a whole number of vectors, one tail of each length.
const std::size_t point_counts[] = {4, 37, 38, 39, 64, 497};

TEST_F(grid_kernels_test, model_and_residuals_give_the_plain_bits) {
    for (const std::size_t m : point_counts) {
        // Zero sections checks the empty case; 3 and 7 leave a partial group of sections.
        for (const std::uint64_t k : {0, 1, 3, 7}) {
            SCOPED_TRACE(testing::Message() << m << " points, " << k << " sections");
            const grid_fixture grid(m);
            const auto set = rows(k, random);
            const auto target = randoms(m, random, 0.5, 2.0);
            std::vector<double> h_plain(m), h_vector(m), r_plain(m), r_vector(m);
            double sums_plain[2], sums_vector[2];
            plain.model(grid.view(), set.data(), k, target.data(), h_plain.data(), sums_plain);
            vector.model(grid.view(), set.data(), k, target.data(), h_vector.data(), sums_vector);
            expect_same_bits(h_plain, h_vector, "model");
            expect_same_bits({sums_plain[0], sums_plain[1]}, {sums_vector[0], sums_vector[1]}, "sums");
            // Both residual calls get the plain model output and the same gain, so only the
            // residual kernels are compared.
            const double g = sums_plain[0] / sums_plain[1];
            const double e_plain = plain.residuals(m, g, h_plain.data(), target.data(), r_plain.data());
            const double e_vector = vector.residuals(m, g, h_plain.data(), target.data(), r_vector.data());
            expect_same_bits(r_plain, r_vector, "residuals");
            expect_same_bits({e_plain}, {e_vector}, "error");
        }
    }
}

TEST_F(grid_kernels_test, jacobian_and_gradient_give_the_plain_bits) {
    for (const std::size_t m : point_counts) {
        for (const std::uint64_t k : {1, 3, 4, 5, 9}) {
            SCOPED_TRACE(testing::Message() << m << " points, " << k << " sections");
            const grid_fixture grid(m);
            const auto set = rows(k, random);
            const auto h = randoms(m, random, 0.0, 3.0);
            const auto r = randoms(m, random);
            // A stride longer than the point count, so a kernel must step by stride and leave the
            // padding alone; the whole buffer, padding included, is compared.
            const std::size_t stride = m + 3;
            std::vector<double> j_plain(4 * k * stride), j_vector(4 * k * stride);
            plain.jacobian(grid.view(), set.data(), k, 1.3, h.data(), j_plain.data(), stride);
            vector.jacobian(grid.view(), set.data(), k, 1.3, h.data(), j_vector.data(), stride);
            expect_same_bits(j_plain, j_vector, "jacobian");
            std::vector<double> g_plain(4 * k), g_vector(4 * k);
            plain.gradient(grid.view(), set.data(), k, 1.3, h.data(), r.data(), g_plain.data());
            vector.gradient(grid.view(), set.data(), k, 1.3, h.data(), r.data(), g_vector.data());
            expect_same_bits(g_plain, g_vector, "gradient");
        }
    }
}

TEST_F(grid_kernels_test, normal_equations_give_the_plain_bits) {
    for (const std::size_t m : point_counts) {
        for (const std::uint64_t p : {1, 2, 4, 7, 8, 20}) {
            SCOPED_TRACE(testing::Message() << m << " points, " << p << " parameters");
            const std::size_t stride = m + 1;
            const auto jacobian = randoms(p * stride, random);
            const auto v = randoms(m, random);
            const std::size_t normal_stride = p + 2;
            // Prefilled with -1, so any entry one kernel writes and the other leaves must show up
            // as differing bits.
            std::vector<double> n_plain(p * normal_stride, -1.0), n_vector(p * normal_stride, -1.0);
            std::vector<double> rhs_plain(p), rhs_vector(p);
            plain.normal_equations(jacobian.data(), stride, p, m, v.data(), n_plain.data(), normal_stride,
                                   rhs_plain.data());
            vector.normal_equations(jacobian.data(), stride, p, m, v.data(), n_vector.data(), normal_stride,
                                    rhs_vector.data());
            expect_same_bits(n_plain, n_vector, "normal matrix");
            expect_same_bits(rhs_plain, rhs_vector, "right-hand side");
        }
    }
}

TEST_F(grid_kernels_test, column_reflections_give_the_plain_bits) {
    for (const std::uint64_t n : {2, 5, 9, 16, 21}) {
        // Each reflection index from 0 to n - 2, at every column count.
        for (std::uint64_t k = 0; k + 1 < n; ++k) {
            SCOPED_TRACE(testing::Message() << n << " columns, reflection " << k);
            const std::size_t stride = n + 1;
            auto a_plain = randoms(n * stride, random);
            auto a_vector = a_plain;
            plain.reflect_columns(a_plain.data(), stride, n, k, 0.7);
            vector.reflect_columns(a_vector.data(), stride, n, k, 0.7);
            expect_same_bits(a_plain, a_vector, "columns");
        }
    }
}

TEST_F(grid_kernels_test, section_magnitudes_and_their_range_give_the_plain_bits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double sections[][6] = {
        {0.8, -1.2, 0.5, 1.0, -1.5, 0.7},
        {1.0, -2.0, 1.0, 1.0, -2.0, 1.0},      // 0 / 0 at the first point
        {2.0, 0.3, -0.4, 1.0, -2.0, 1.0},      // a vanishing denominator
        {1e200, 1e200, 0.0, 1e-200, 0.0, 0.0},  // overflowing magnitudes
        {1e200, 1e200, 0.0, 1e155, 1e155, 0.0}, // NaN (inf / inf) at the low points
        {nan, 0.1, 0.2, 1.0, 0.3, 0.4},         // NaN everywhere
    };
    // 1024 points fill whole vectors; 37 leaves a tail.
    for (const std::size_t m : {1024, 37}) {
        const grid_fixture grid(m);
        for (const auto& q : sections) {
            SCOPED_TRACE(testing::Message() << m << " points, b0 " << q[0] << ", a1 " << q[4]);
            std::vector<double> plain_out(m), vector_out(m);
            plain.section_magnitudes(grid.view(), q, plain_out.data());
            vector.section_magnitudes(grid.view(), q, vector_out.data());
            expect_same_bits(plain_out, vector_out, "magnitudes");
            double plain_range[2], vector_range[2];
            // Two results, compared bit for bit like the magnitudes.
            plain.squared_magnitude_range(grid.view(), q, plain_range);
            vector.squared_magnitude_range(grid.view(), q, vector_range);
            expect_same_bits({plain_range[0], plain_range[1]}, {vector_range[0], vector_range[1]}, "range");
        }
    }
}

}  // namespace
