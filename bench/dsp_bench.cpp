// Smoothing, spline and block biquad filter at the sizes the program uses.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "dsp/biquad.h"
#include "dsp/natural_spline.h"
#include "dsp/smoothing.h"

namespace {

// A 65536-point response on a linear grid up to 24 kHz, like a measured transfer function.
struct measured_response {
    // Fills 65536 points spaced evenly from 0 to 24000 Hz (index over n − 1). The fixed seed 3
    // gives every run the same input. The magnitude is 1, plus a sine in log frequency, plus
    // Gaussian ripple with σ 0.2. The phase is a 2.5 ms delay, and re and im hold the Cartesian
    // form.
    measured_response() : freq(65536), re(65536), im(65536) {
        std::mt19937_64 gen(3);
        std::normal_distribution<double> ripple(0.0, 0.2);
        for (std::size_t i = 0; i < freq.size(); ++i) {
            freq[i] = 24000.0 * static_cast<double>(i) / static_cast<double>(freq.size() - 1);
            const double mag = 1.0 + 0.5 * std::sin(std::log(freq[i] + 1.0) * 3.0) + ripple(gen);
            const double phase = -2.0 * 3.141592653589793 * freq[i] * 0.0025;
            re[i] = mag * std::cos(phase);
            im[i] = mag * std::sin(phase);
        }
    }
    std::vector<double> freq, re, im;
};

void BM_smooth_complex_response(benchmark::State& state) {
    const measured_response input;
    // range(0) is the denominator of the octave fraction: Args {12, 100} give a width of 1/12 and
    // a density of 100.
    const double width = 1.0 / static_cast<double>(state.range(0));
    const double density = static_cast<double>(state.range(1));
    for (auto _ : state) {
        // The copies are made with the timer paused, so each iteration smooths an untouched input
        // and only the smoothing call is measured.
        state.PauseTiming();
        auto freq = input.freq;
        auto re = input.re;
        auto im = input.im;
        state.ResumeTiming();
        benchmark::DoNotOptimize(vyk::smooth_complex_response(freq.size(), re, im, freq, width, density, 0, true, true));
    }
}
// The callers' settings: 1/12 octave at 100 per octave, 1/6 at 25 and 50, 1/3 at 25.
BENCHMARK(BM_smooth_complex_response)->Args({12, 100})->Args({6, 50})->Args({6, 25})->Args({3, 25});

void BM_natural_spline_fit(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    // b, c and d are output arrays sized to n, which the fit fills for each point.
    std::vector<double> x(n), y(n), b(n), c(n), d(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = static_cast<double>(i) * 0.37;
        y[i] = std::sin(x[i]);
    }
    for (auto _ : state) {
        vyk::natural_spline_fit(x.data(), y.data(), b.data(), c.data(), d.data(), static_cast<int>(n));
        // ClobberMemory makes sure the writes into b, c and d are not optimised away, since
        // nothing else reads them.
        benchmark::ClobberMemory();
    }
    // One item is one spline point, so the rate is given in points fitted per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_natural_spline_fit)->Arg(1024)->Arg(65536);

void BM_natural_spline_eval(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<double> x(n), y(n), b(n), c(n), d(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = static_cast<double>(i) * 0.37;
        y[i] = std::sin(x[i]);
    }
    // The fit runs once, outside the loop, so only evaluation is timed.
    vyk::natural_spline_fit(x.data(), y.data(), b.data(), c.data(), d.data(), static_cast<int>(n));
    std::mt19937_64 gen(5);
    // The 1024 query points are drawn uniformly over [0, 65535 × 0.37], about [0, 24248], with
    // seed 5, so lookups land in scattered intervals.
    std::uniform_real_distribution<double> where(x.front(), x.back());
    std::vector<double> t(1024);
    for (auto& v : t) v = where(gen);
    for (auto _ : state) {
        double sum = 0.0;
        for (double v : t) {
            sum += vyk::natural_spline_eval(v, x.data(), y.data(), b.data(), c.data(), d.data(), static_cast<int>(n));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_natural_spline_eval)->Arg(65536);

void BM_biquad_filter_block(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<double> x(n);
    std::mt19937_64 gen(9);
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    for (auto& v : x) v = dist(gen);
    // A stable low-pass section; its output stays bounded when run over the block again and again.
    const vyk::biquad_t k{.b0 = 0.0200833655642112,
                          .b1 = 0.0401667311284225,
                          .b2 = 0.0200833655642112,
                          .a1 = -1.5610180758007182,
                          .a2 = 0.6413515380575631};
    // The filter state lives outside the loop, so each pass continues from the previous pass's
    // state instead of starting from rest.
    vyk::biquad_df2_state st;
    for (auto _ : state) {
        vyk::biquad_filter_block(k, x.data(), n, st);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Block sizes of 4096 and 262144 samples.
BENCHMARK(BM_biquad_filter_block)->Arg(4096)->Arg(1 << 18);

}  // namespace
