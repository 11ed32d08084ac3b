#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dsp/smoothing.h"
#include "reference/smoothing_reference.h"

namespace {

constexpr double sixth = 0.16666666666666666;

struct response {
    std::vector<double> freq, re, im;
    std::uint64_t smooth(double width, double density, int bandpass = 0, bool normalise = true, bool rect = true) {
        return vyk::smooth_complex_response(freq.size(), re, im, freq, width, density, bandpass, normalise, rect);
    }
};

// Points f = 0, step, 2 step, ... up to `top` with value(f) as magnitude and phase.
template <typename F>
response make_response(double step, double top, F value) {
    response r;
    for (double f = 0.0; f <= top + 1e-9; f += step) {
        const auto [mag, ph] = value(f);
        r.freq.push_back(f);
        r.re.push_back(mag * std::cos(ph));
        r.im.push_back(mag * std::sin(ph));
    }
    return r;
}

struct flat {
    std::pair<double, double> operator()(double) const { return {1.0, 0.0}; }
};

}  // namespace

TEST(smooth_complex_response, output_grids) {
    struct row {
        double top, density;
        std::size_t count;
        double first, last;
    };
    for (const auto& r : {row{24000, 25, 306, 5.0, 23525.34}, row{48000, 25, 307, 5.0, 24186.73},
                          row{24000, -1, 31, 20.0, 20000.0}, row{12000, -1, 31, 20.0, 20000.0}}) {
        response resp = make_response(1.0, r.top, flat{});
        EXPECT_EQ(resp.smooth(sixth, r.density), r.count) << r.top << " " << r.density;
        ASSERT_EQ(resp.freq.size(), r.count);
        ASSERT_EQ(resp.re.size(), r.count);
        ASSERT_EQ(resp.im.size(), r.count);
        EXPECT_DOUBLE_EQ(resp.freq.front(), r.first);
        EXPECT_NEAR(resp.freq.back(), r.last, 0.005);
    }
    // Fewer than two points: nothing to fit or resample from, left unchanged.
    for (const double density : {25.0, -1.0, 0.0}) {
        response one{{100.0}, {0.5}, {0.25}};
        EXPECT_EQ(one.smooth(sixth, density), 1u);
        EXPECT_EQ(one.freq, std::vector<double>{100.0});
        EXPECT_EQ(one.re, std::vector<double>{0.5});
        EXPECT_EQ(one.im, std::vector<double>{0.25});
        response none;
        EXPECT_EQ(none.smooth(sixth, density), 0u);
        EXPECT_TRUE(none.freq.empty());
    }
    response iso = make_response(1.0, 12000, flat{});
    iso.smooth(sixth, -1);
    EXPECT_EQ(iso.freq[5], 63.0);
    EXPECT_EQ(iso.freq[22], 3150.0);
}

TEST(smooth_complex_response, flat_response_stays_flat_in_every_branch) {
    // A 10 Hz grid is too sparse for a 1/6-octave window at low frequencies (spline at
    // the centre), then holds a few points per window (splines over the window), then many.
    for (const int bandpass : {0, 1}) {
        response r = make_response(10.0, 24000.0, flat{});
        const auto n = r.smooth(sixth, 25, bandpass);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_NEAR(r.re[i], 1.0, 1e-9) << bandpass << " " << r.freq[i];
            EXPECT_NEAR(r.im[i], 0.0, 1e-9) << bandpass << " " << r.freq[i];
        }
    }
    response erb = make_response(10.0, 24000.0, flat{});
    const auto n = erb.smooth(-sixth, 25);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(erb.re[i], 1.0, 1e-9) << erb.freq[i];
        EXPECT_NEAR(erb.im[i], 0.0, 1e-9) << erb.freq[i];
    }
}

TEST(smooth_complex_response, matches_the_direct_reference_in_all_three_regimes) {
    using namespace dsp_reference;
    struct setting {
        const char* name;
        double step, width;
        int bandpass;
        int points;
        const int* kind;
        const double *freq, *magnitude, *phase;
    };
    const setting settings[] = {
        {"roex 1/6", 10.0, sixth, 0, smoothing_points, smoothing_kind, smoothing_freq, smoothing_magnitude,
         smoothing_phase},
        {"band-pass 1/3", 10.0, 1.0 / 3.0, 1, smoothing_bandpass_points, smoothing_bandpass_kind,
         smoothing_bandpass_freq, smoothing_bandpass_magnitude, smoothing_bandpass_phase},
        // The band-pass flag is ignored in the auditory mode.
        {"erb 1/6", 20.0, -sixth, 1, smoothing_erb_points, smoothing_erb_kind, smoothing_erb_freq,
         smoothing_erb_magnitude, smoothing_erb_phase},
    };
    for (const auto& s : settings) {
        response r = make_response(s.step, 24000.0, [](double f) {
            return std::pair{1.0 + 0.5 * std::sin(3.0 * std::log(f + 1.0)), 0.5 + 0.3 * std::sin(std::log(f + 1.0))};
        });
        ASSERT_EQ(r.smooth(s.width, 25, s.bandpass), static_cast<std::uint64_t>(s.points)) << s.name;
        for (int i = 0; i < s.points; ++i) {
            const auto u = static_cast<std::size_t>(i);
            EXPECT_NEAR(r.freq[u], s.freq[i], 1e-9 * s.freq[i]) << s.name;
            const double mag = std::hypot(r.re[u], r.im[u]);
            const double ph = std::atan2(r.im[u], r.re[u]);
            // Every regime agrees to rounding: the window average takes each point's
            // weight from the first table ratio above the point's ratio to the centre.
            EXPECT_NEAR(mag, s.magnitude[i], 1e-9) << s.name << " " << s.freq[i] << " kind " << s.kind[i];
            EXPECT_NEAR(ph, s.phase[i], 1e-9) << s.name << " " << s.freq[i] << " kind " << s.kind[i];
        }
    }
}

TEST(smooth_complex_response, phase_wrapping_inside_a_window_averages_near_zero) {
    // Phases alternate just below 2 pi and just above 0: the mean is about 0, not pi.
    response r = make_response(1.0, 24000.0, [](double f) {
        return std::pair{1.0, (static_cast<long>(f) % 2 == 0) ? 0.05 : -0.05};
    });
    const auto n = r.smooth(sixth, 25, 0, true, false);  // power and phase out
    for (std::size_t i = 0; i < n; ++i) {
        if (r.freq[i] < 2000.0) continue;  // well inside the window-average regime
        EXPECT_NEAR(r.re[i], 1.0, 1e-9) << r.freq[i];
        const double wrapped = std::remainder(r.im[i], 6.283185307179586);
        EXPECT_NEAR(wrapped, 0.0, 0.01) << r.freq[i];
    }
}

TEST(smooth_complex_response, zero_points_enter_the_log_spline_at_the_floor) {
    // Coarse grid (spline regime everywhere): zero input points pull the log power
    // down to ln(1e-40) there, so the interpolated level between them is tiny.
    response r;
    for (const double f : {0.0, 10.0, 20.0, 30.0, 40.0}) {
        r.freq.push_back(f);
        r.re.push_back(0.0);
        r.im.push_back(0.0);
    }
    const auto n = r.smooth(sixth, 25, 0, true, false);
    ASSERT_GT(n, 0u);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(r.re[i], 1e-40, 1e-45) << r.freq[i];
    }
}

TEST(smooth_complex_response, non_rectangular_output_is_power_and_phase) {
    response r = make_response(1.0, 24000.0, [](double) { return std::pair{2.0, 0.25}; });
    const auto n = r.smooth(sixth, 25, 0, true, false);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(r.re[i], 4.0, 1e-9) << r.freq[i];
        EXPECT_NEAR(r.im[i], 0.25, 1e-9) << r.freq[i];
    }
}

TEST(smoothing_window, table_ends_and_shapes) {
    vyk::smoothing_window w;
    vyk::make_roex_window(sixth, w.ratios.data(), w.weights.data());
    EXPECT_NEAR(w.ratios[0], 0.79474, 1e-5);
    EXPECT_NEAR(w.ratios[999], 1.20526, 1e-5);
    EXPECT_GT(w.ratios[1000], w.ratios[999]);
    EXPECT_NEAR(w.weights[0], 0.0100, 5e-5);  // -20 dB at the design ends
    EXPECT_NEAR(w.weights[999], 0.0100, 5e-5);

    // Third-order Butterworth band-pass: 1 at the centre, half power at the band edges
    // h - 1/h = +-B.
    vyk::make_bandpass_window(sixth, w.ratios.data(), w.weights.data());
    EXPECT_NEAR(w.ratios[0], 0.5 / std::sqrt(std::pow(2.0, sixth)), 1e-15);
    EXPECT_NEAR(w.ratios[999], 2.0 * std::sqrt(std::pow(2.0, sixth)), 1e-12);
    const double b = std::pow(2.0, sixth / 2) - std::pow(2.0, -sixth / 2);
    const double upper_edge = (b + std::sqrt(b * b + 4.0)) / 2.0;
    const double lower_edge = 1.0 / upper_edge;
    // The half-power crossings fall between the table entries around the edges.
    std::size_t first_half = 0;
    while (w.weights[first_half] < 0.5) ++first_half;
    std::size_t last_half = 1000;
    while (w.weights[last_half] < 0.5) --last_half;
    EXPECT_LT(w.ratios[first_half - 1], lower_edge);
    EXPECT_GE(w.ratios[first_half], lower_edge);
    EXPECT_LE(w.ratios[last_half], upper_edge);
    EXPECT_GT(w.ratios[last_half + 1], upper_edge);
    double peak = 0.0;
    for (double v : w.weights) peak = std::max(peak, v);
    EXPECT_NEAR(peak, 1.0, 1e-4);
}
