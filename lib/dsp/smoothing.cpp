/*
 * Smooths a complex frequency response over a sliding window of frequency ratios (or an ERB scale)
 * and resamples it onto a new grid. Natural splines are fitted to the input's log power and
 * wrapped phase, and output_grid picks the output frequencies. Each output point takes a spline
 * value where the input is sparser than the window, otherwise a weighted sum over the input points
 * or spline samples inside the window. Power and phase are averaged separately, and the caller's
 * three vectors are replaced.
 */
#include "dsp/smoothing.h"

#include <algorithm>
#include <cmath>

#include "dsp/natural_spline.h"
#include "runtime/math_constants.h"

namespace vyk {
namespace {

// 1/999, so a step raised to this power and then to the 999th reproduces the full end-to-start
// ratio at window index 999.
constexpr double exponent_1_999 = 0.001001001001001001;
constexpr double log_power_floor = -92.10340371976183;  // ln(1e-40)

constexpr std::array<double, 31> iso_third_octave_centres = {
    20,   25,   31.5, 40,   50,   63,   80,   100,  125,  160,  200,   250,   315,   400,   500,  630,
    800,  1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};

// Window positions sampled from the splines where the input is too sparse.
constexpr std::array<std::size_t, 10> spline_positions = {1, 112, 223, 334, 445, 556, 667, 778, 889, 1000};

double relative_bandwidth(double w) { return std::pow(2.0, w / 2.0) - std::pow(2.0, -w / 2.0); }

// Keeps pointers to the knots and values, so both vectors must outlive the spline and must not be
// reallocated.
struct spline {
    void fit(const std::vector<double>& x, const std::vector<double>& y) {
        knots = &x;
        values = &y;
        b.assign(x.size(), 0.0);
        c.assign(x.size(), 0.0);
        d.assign(x.size(), 0.0);
        natural_spline_fit(x.data(), y.data(), b.data(), c.data(), d.data(), static_cast<int>(x.size()));
    }
    double operator()(double t) const {
        return natural_spline_eval(t, knots->data(), values->data(), b.data(), c.data(), d.data(),
                                   static_cast<int>(knots->size()));
    }
    const std::vector<double>* knots = nullptr;
    const std::vector<double>* values = nullptr;
    std::vector<double> b, c, d;
};

// Weighted phase average: each phase is first moved by whole turns to within
// pi of the running weighted mean.
struct phase_average {
    // No wrapping is done until a nonzero weight has been added, so the first weighted phase sets
    // the reference.
    void add(double phase, double weight) {
        if (weighted_sum != 0.0) {
            const double mean = phase_sum / weighted_sum;
            if (std::isfinite(mean) && std::isfinite(phase)) {
                while (mean - phase > pi) {
                    phase += two_pi;
                }
                while (mean - phase < -pi) {
                    phase -= two_pi;
                }
            }
        }
        phase_sum += phase * weight;
        weighted_sum += weight;
    }
    // The mean phase; 0 for a window without power.
    double phase() const { return weighted_sum != 0.0 ? phase_sum / weighted_sum : 0.0; }

    double phase_sum = 0.0;
    double weighted_sum = 0.0;
};

// For example, density 3 with first 5 and last 24000 gives span = 3 log2(4800) = 36.7 and limit
// 38. Then k = 37 gives 25804 Hz, which is above last, so the grid has 37 points ending at 20480
// Hz.
std::vector<double> output_grid(const std::vector<double>& freq, std::size_t n, double density) {
    std::vector<double> grid;
    if (density < 0.0) {
        grid.assign(iso_third_octave_centres.begin(), iso_third_octave_centres.end());
    } else if (density == 0.0) {
        grid.assign(freq.begin(), freq.begin() + static_cast<std::ptrdiff_t>(n));
    } else {
        const double first = std::max(freq[1], 5.0);
        const double last = freq[n - 1];
        const double ratio = std::pow(2.0, 1.0 / density);
        const double span = density * std::log2(std::min(last, 24000.0) / first);
        const std::int64_t limit = 2 + (std::isfinite(span) ? static_cast<std::int32_t>(std::trunc(span)) : 0);
        for (std::int64_t k = 0; k < limit; ++k) {
            const double f = first * std::pow(ratio, static_cast<double>(k));
            if (f > last) {
                break;
            }
            grid.push_back(f);
        }
    }
    return grid;
}

}  // namespace

// Ratios are spaced geometrically from 1 - spread to 1 + spread, and the weights peak at 1 at
// ratio 1. A spread of 6.6383 alpha puts the ends where (1 + g) e^-g has fallen to about 0.01. For
// w = 1/3, alpha is 0.062 and the ratios run from 0.589 to 1.411.
void make_roex_window(double w, double* ratios, double* weights) {
    const double alpha = 0.2675 * relative_bandwidth(w);
    const double spread = 6.6383 * alpha;
    ratios[0] = 1.0 - spread;
    const double step = std::pow((1.0 + spread) / (1.0 - spread), exponent_1_999);
    for (std::size_t k = 0; k < smoothing_window::size; ++k) {
        ratios[k] = ratios[0] * std::pow(step, static_cast<double>(k));
        const double g = std::fabs(ratios[k] - 1.0) / alpha;
        weights[k] = (1.0 + g) * std::exp(-g);
    }
}

// Ratios run from 0.5 / sqrt(2^w) to 2 sqrt(2^w), symmetric about 1 on a log scale. At ratio 1,
// real is 0 and imag is -b^3, so the weight is b^6 / b^6 = 1.
void make_bandpass_window(double w, double* ratios, double* weights) {
    const double b = relative_bandwidth(w);
    const double octave_span = std::pow(2.0, w);
    ratios[0] = 0.5 / std::sqrt(octave_span);
    const double step = std::pow(4.0 * octave_span, exponent_1_999);
    const double b2 = b * b;
    const double b3 = b2 * b;
    for (std::size_t k = 0; k < smoothing_window::size; ++k) {
        ratios[k] = ratios[0] * std::pow(step, static_cast<double>(k));
        const double h = ratios[k];
        const double h2 = h * h;
        const double h3 = h2 * h;
        const double real = (h2 * h2 - h2) * (2.0 * b2 + 3.0) + 1.0 - h3 * h3;
        const double imag = 2.0 * b * (h3 * h2 + h) - (4.0 + b2) * b * h3;
        const double num = b3 * h3;
        weights[k] = (num * num) / (real * real + imag * imag);
    }
}

std::uint64_t smooth_complex_response(std::size_t n, std::vector<double>& re, std::vector<double>& im,
                                      std::vector<double>& freq, double width, double density,
                                      std::int32_t bandpass_window, bool normalise, bool rectangular) {
    // The splines and the output grid need two input points; fewer leave the
    // vectors as they are.
    if (n < 2) {
        return n;
    }
    // A negative width selects the ERB scale, and then the roex window is always used.
    const bool erb = width < 0.0;
    const double w = erb ? -width : width;
    smoothing_window window;
    if (!erb && bandpass_window != 0) {
        make_bandpass_window(w, window.ratios.data(), window.weights.data());
    } else {
        make_roex_window(w, window.ratios.data(), window.weights.data());
    }
    const auto& ratio = window.ratios;
    const auto& weight = window.weights;
    const double erb_divisor = 1.07 * relative_bandwidth(w);

    // Power, phase in [0, 2 pi) and log power of the input.
    std::vector<double> knots(freq.begin(), freq.begin() + static_cast<std::ptrdiff_t>(n));
    std::vector<double> power(n), phase(n), log_power(n);
    for (std::size_t i = 0; i < n; ++i) {
        power[i] = re[i] * re[i] + im[i] * im[i];
        // atan2 lies in (-pi, pi], and the fmod plus shift moves it to [0, 2 pi). Zero power gets
        // phase 0 and the log floor, which keeps the log spline finite.
        double p = power[i] != 0.0 ? std::atan2(im[i], re[i]) : 0.0;
        p = std::fmod(p, two_pi);
        if (p < 0.0) {
            p += two_pi;
        }
        phase[i] = p;
        log_power[i] = power[i] > 0.0 ? std::log(power[i]) : log_power_floor;
    }
    spline log_power_spline;
    spline phase_spline;
    log_power_spline.fit(knots, log_power);
    phase_spline.fit(knots, phase);

    std::vector<double> grid = output_grid(knots, n, density);
    const std::size_t count = grid.size();
    std::vector<double> out_value(count, 0.0);  // power, or magnitude when rectangular
    std::vector<double> out_phase(count, 0.0);
    auto finish = [&](std::size_t o, double value_power, double ph) {
        out_value[o] = rectangular ? std::sqrt(value_power) : value_power;
        out_phase[o] = ph;
    };

    const auto last = static_cast<std::int64_t>(n) - 1;
    // k and m_end only move forward from one output point to the next, which relies on the grid
    // ascending.
    std::int64_t k = 0;
    std::int64_t m_end = 0;
    std::vector<std::size_t> zero_frequency_points;
    for (std::size_t o = 0; o < count; ++o) {
        const double fc = grid[o];
        if (!(fc > 0.0)) {
            // Only the input grid (density 0) reaches 0 Hz; settled after the loop.
            zero_frequency_points.push_back(o);
            continue;
        }
        // idx ends at the first knot at or above fc, clamped to between 1 and last, so that the
        // gap below it can be checked.
        std::int64_t idx = k;
        while (idx < last && knots[static_cast<std::size_t>(idx)] < fc) {
            ++idx;
        }
        idx = std::max<std::int64_t>(idx, 1);
        const double f_idx = knots[static_cast<std::size_t>(idx)];
        // A knot gap at least the window width means the input is too sparse, so the splines are
        // read instead: w = 1/3 with knots at 100 and 200 Hz gives 0.5.
        if ((f_idx - knots[static_cast<std::size_t>(idx - 1)]) / f_idx >= w) {
            double v = std::exp(log_power_spline(fc));
            if (!(v >= 0.0)) {
                v = 0.0;
            }
            finish(o, v, phase_spline(fc));
            continue;
        }

        // erb_scale is the ERB at fc divided by 1.07 times the relative bandwidth, mapping ratio
        // offsets from 1 linearly onto Hz offsets from fc.
        const double erb_scale = erb ? (24.7 + 0.107939 * fc) / erb_divisor : 0.0;
        auto position = [&](std::size_t t) { return erb ? fc + (ratio[t] - 1.0) * erb_scale : ratio[t] * fc; };
        const double lo = std::max(position(0), knots[0]);
        const double hi = std::min(position(smoothing_window::size - 1), knots[static_cast<std::size_t>(last)]);
        while (k < last && knots[static_cast<std::size_t>(k)] < lo) {
            ++k;
        }
        while (m_end < last && knots[static_cast<std::size_t>(m_end)] < hi) {
            ++m_end;
        }
        // After stepping back one, m_end is the last knot below hi, and it is never below k.
        m_end = std::max(m_end - 1, k);

        double weight_sum = 0.0;
        phase_average average;
        // A window holding ten or more knots is averaged directly; otherwise the splines are
        // sampled at spline_positions.
        if (m_end - k >= 9) {
            std::size_t t = 1;
            for (std::int64_t i = k; i <= m_end; ++i) {
                const double f = knots[static_cast<std::size_t>(i)];
                const double x = erb ? (f - fc) / erb_scale + 1.0 : f / fc;
                // t is the first window index whose ratio exceeds x, capped at the last index.
                while (t < smoothing_window::size - 1 && !(ratio[t] > x)) {
                    ++t;
                }
                const double omega = weight[t];
                weight_sum += omega;
                // Weighting by window weight times power makes average.weighted_sum the windowed
                // power.
                average.add(phase[static_cast<std::size_t>(i)], omega * power[static_cast<std::size_t>(i)]);
            }
        } else {
            for (const std::size_t t : spline_positions) {
                const double pos = position(t);
                const double omega = weight[t];
                weight_sum += omega;
                const double e = std::exp(log_power_spline(pos));
                const double v = omega * (e > 0.0 ? e : 0.0);
                average.add(phase_spline(pos), v);
            }
        }
        // Without normalise the raw sum is kept, so its level grows with the number of knots in
        // the window.
        const double divisor = (normalise && weight_sum > 0.0) ? weight_sum : 1.0;
        finish(o, average.weighted_sum / divisor, average.phase());
    }
    // A point at 0 Hz takes the smaller of the next output value and its input value.
    for (auto it = zero_frequency_points.rbegin(); it != zero_frequency_points.rend(); ++it) {
        // Reverse order settles a later zero-frequency point before an earlier one reads it as o +
        // 1. Here power[o] can index the input because only the input grid holds such points.
        const std::size_t o = *it;
        const double own = rectangular ? std::sqrt(power[o]) : power[o];
        out_value[o] = o + 1 < count ? std::min(out_value[o + 1], own) : own;
        out_phase[o] = 0.0;
    }

    if (rectangular) {
        for (std::size_t o = 0; o < count; ++o) {
            const double mag = out_value[o];
            const double ph = out_phase[o];
            out_value[o] = mag * std::cos(ph);
            out_phase[o] = mag * std::sin(ph);
        }
    }
    // The vectors are replaced whole, so each now holds count entries and any entries past n are
    // gone.
    freq = std::move(grid);
    re = std::move(out_value);
    im = std::move(out_phase);
    return count;
}

}  // namespace vyk
