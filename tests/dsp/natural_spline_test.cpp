/*
 * Checks the natural cubic spline. natural_spline_fit fills the b, c and d coefficient arrays for
 * each knot and returns 0, or returns -1 for fewer than two points and leaves the arrays as they
 * were. natural_spline_eval evaluates at t from the same arrays, also beyond the ends. The results
 * are compared with hand-worked closed forms and with scipy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dsp/natural_spline.h"
#include "reference/spline_reference.h"

namespace {

// Declaration order matters: x is moved in before b, c and d take x.size(), so reordering the
// fields would size them from an empty vector.
struct fitted {
    explicit fitted(std::vector<double> xs, std::vector<double> ys)
        : x(std::move(xs)), y(std::move(ys)), b(x.size()), c(x.size()), d(x.size()) {
        result = vyk::natural_spline_fit(x.data(), y.data(), b.data(), c.data(), d.data(), static_cast<int>(x.size()));
    }
    double operator()(double t) const {
        return vyk::natural_spline_eval(t, x.data(), y.data(), b.data(), c.data(), d.data(),
                                        static_cast<int>(x.size()));
    }
    std::vector<double> x, y, b, c, d;
    int result;
};

}  // namespace

TEST(natural_spline, closed_forms) {
    // Three points on a line: slope everywhere, no curvature.
    const fitted line({0.0, 1.0, 3.0}, {1.0, 3.0, 7.0});
    ASSERT_EQ(line.result, 0);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(line.b[i], 2.0);
        EXPECT_EQ(line.c[i], 0.0);
        EXPECT_EQ(line.d[i], 0.0);
    }
    // (0, 0), (1, 1), (2, 0): sigma[1] = -0.5.
    const fitted hump({0.0, 1.0, 2.0}, {0.0, 1.0, 0.0});
    ASSERT_EQ(hump.result, 0);
    // With unit spacing the middle second derivative is M1 = 6 * (-1 - 1) / 4 = -3, so c[1] = M1 /
    // 2 = -1.5, b[0] = 1 - M1 / 6 = 1.5 and d[0] = M1 / 6 = -0.5.
    EXPECT_DOUBLE_EQ(hump.c[1], -1.5);
    EXPECT_DOUBLE_EQ(hump.b[0], 1.5);
    EXPECT_DOUBLE_EQ(hump.d[0], -0.5);
    // Worked: 1.5 * 0.5 - 0.5 * 0.125 = 0.75 - 0.0625 = 0.6875.
    EXPECT_DOUBLE_EQ(hump(0.5), 0.6875);
    EXPECT_EQ(hump.c[2], 0.0);
    EXPECT_EQ(hump.d[2], hump.d[1]);
    // Two points: a straight line, extrapolated as a line.
    const fitted two({1.0, 3.0}, {2.0, 6.0});
    ASSERT_EQ(two.result, 0);
    // The slope is (6 - 2) / 2 = 2, so 2 + 2 * (-2) = -2 and 6 + 2 * 2 = 10.
    EXPECT_DOUBLE_EQ(two(-1.0), -2.0);
    EXPECT_DOUBLE_EQ(two(5.0), 10.0);
}

TEST(natural_spline, rejects_fewer_than_two_points) {
    for (const int n : {0, 1}) {
        const double x[1] = {1.0};
        const double y[1] = {2.0};
        // Filled with 7 so that any write by the rejected fit shows.
        double b[1] = {7.0}, c[1] = {7.0}, d[1] = {7.0};
        EXPECT_EQ(vyk::natural_spline_fit(x, y, b, c, d, n), -1);
        EXPECT_EQ(b[0], 7.0);
        EXPECT_EQ(c[0], 7.0);
        EXPECT_EQ(d[0], 7.0);
    }
}

TEST(natural_spline, matches_scipy_inside_at_knots_and_beyond_the_ends) {
    using namespace dsp_reference;
    const std::vector<double> x(std::begin(spline_x), std::end(spline_x));
    const std::vector<double> y(std::begin(spline_y), std::end(spline_y));
    const fitted s(x, y);
    ASSERT_EQ(s.result, 0);
    for (std::size_t i = 0; i < std::size(spline_t); ++i) {
        EXPECT_NEAR(s(spline_t[i]), spline_value[i], 1e-12) << spline_t[i];
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_NEAR(s.b[i], spline_slope[i], 1e-12) << i;
    }
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        EXPECT_NEAR(s.c[i], spline_quadratic[i], 1e-12) << i;
    }
    EXPECT_EQ(s(x.front()), y.front());
    EXPECT_NEAR(s(x.back()), y.back(), 1e-12);
}
