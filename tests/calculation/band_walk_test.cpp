#include <gtest/gtest.h>

#include <vector>

#include "calculation/detection_support.h"

using vyk::CCurve;
using vyk::detection::band_walk_limits;
using vyk::detection::walk_band;
using vyk::detection::walk_bands;

namespace {

const std::vector<double> points{10, 20, 30, 40, 50, 60, 70};

CCurve db_curve(const std::vector<double>& values) {
    return CCurve(points.size(), 0, vyk::cv_polar_db, values.data(), nullptr, points.data());
}

}  // namespace

TEST(band_walk, takes_the_kept_differences_in_order_and_zero_once_they_run_out) {
    // Differences 1 .. 7; nothing is weak. The first point in [25, 60] pulls the
    // band's bottom down to 20 Hz, which the second walk then includes.
    const CCurve target = db_curve({1, 2, 3, 4, 25, 6, 7});
    const CCurve measured = db_curve({0, 0, 0, 0, 0, 0, 0});
    const band_walk_limits limits{60.0, -5.0, -4.0, 45.0, 12.0};
    double lo = 25.0;
    EXPECT_EQ(walk_band(target, measured, lo, limits), (std::vector<double>{3, 4, 12, 6, 0}));
    EXPECT_EQ(lo, 20.0);
    // The bottom carries over to the next curve and moves down one more point.
    EXPECT_EQ(walk_band(target, measured, lo, limits), (std::vector<double>{2, 3, 4, 12, 6, 0}));
    EXPECT_EQ(lo, 10.0);
    // From the first point on there is nothing below to move to.
    EXPECT_EQ(walk_band(target, measured, lo, limits), (std::vector<double>{1, 2, 3, 4, 12, 6}));
    EXPECT_EQ(lo, 10.0);
}

TEST(band_walk, skips_a_stretch_of_weak_bottom_points_up_to_the_limit) {
    const CCurve target = db_curve({-20, -20, -20, -10, -3, 0, 0});
    const CCurve measured = db_curve({-20, -20, -20, -10, -6, -1, 0});
    struct row {
        double skip_limit;
        std::vector<double> taken;
        double lo;
    };
    for (const row& r : {row{45.0, {3, 1, 0}, 40.0},        // 30 and 40 Hz skipped
                         row{30.0, {0, 3, 1, 0}, 30.0},     // the bottom reached 30 Hz: 40 Hz is kept
                         row{20.0, {0, 0, 3, 1, 0}, 20.0},  // nothing skipped
                         row{15.0, {0, 0, 3, 1, 0}, 20.0}}) {
        double lo = 25.0;
        EXPECT_EQ(walk_band(target, measured, lo, {60.0, -5.0, -4.0, r.skip_limit, 12.0}), r.taken) << r.skip_limit;
        EXPECT_EQ(lo, r.lo) << r.skip_limit;
    }
    // A weak point is only skipped while target and measurement are both low.
    double lo = 25.0;
    EXPECT_EQ(walk_band(target, db_curve({0, 0, -3, -10, -6, -1, 0}), lo, {60.0, -5.0, -4.0, 45.0, 12.0}),
              (std::vector<double>{-17, 0, 3, 1, 0}));
    EXPECT_EQ(lo, 20.0);
}

TEST(band_walk, carries_the_band_bottom_from_curve_to_curve) {
    const std::vector<CCurve> targets{db_curve({1, 2, 3, 4, 25, 6, 7}), db_curve({-1, -2, -3, -4, -5, -6, -7})};
    const std::vector<CCurve> measured{db_curve({0, 0, 0, 0, 0, 0, 0}), db_curve({0, 0, 0, 0, 0, 0, 0})};
    // First curve: 3, 4, 12, 6, 0 over [20, 60]; the second starts at 20 Hz and
    // moves down to 10: -2, -3, -4, -5, -6, 0.
    const auto totals = walk_bands(targets, measured, 25.0, {60.0, -5.0, -4.0, 45.0, 12.0});
    EXPECT_EQ(totals.count, 11u);
    EXPECT_EQ(totals.squares, 205.0 + 90.0);
    EXPECT_EQ(totals.magnitudes, 25.0 + 20.0);
    EXPECT_EQ(totals.largest, 12.0);
    // Differences all below 0 leave the largest at 0.
    EXPECT_EQ(walk_bands({targets[1]}, {measured[1]}, 25.0, {60.0, -5.0, -4.0, 45.0, 12.0}).largest, 0.0);
}
