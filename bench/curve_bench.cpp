// Curve algorithms at the sizes the calculation uses: 65536-point FFT grids
// (32769 bins) and logarithmic measurement grids.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "dsp/curve_algorithms.h"
#include "model/curve.h"

namespace {

// Makes the 32769-point grid with spacing 0.732421875, so the last point (index 32768) lies at
// 24000 Hz; the magnitude swings slowly between 0.5 and 1.5, and the phase falls linearly with
// frequency, which is a delay of 0.003 s.
vyk::CCurve fft_grid_curve() {
    const std::size_t m = 32769;
    std::vector<double> x(m), a(m), b(m);
    for (std::size_t i = 0; i < m; ++i) {
        x[i] = 0.732421875 * static_cast<double>(i);
        a[i] = 1.0 + 0.5 * std::sin(0.001 * static_cast<double>(i));
        b[i] = -2.0 * 3.141592653589793 * x[i] * 0.003;
    }
    return vyk::CCurve(m, 0, vyk::cv_polar, a.data(), b.data(), x.data());
}

// Uses the same smoothing call that smooth_twelfth_octave times, so the resample and time-domain
// cases run on that call's output grid.
vyk::CCurve log_grid_curve() {
    vyk::CCurve c = fft_grid_curve();
    vyk::smooth(c, 12.0, 100.0);
    return c;
}

void resample_fft_grid_onto_log_grid(benchmark::State& state) {
    const vyk::CCurve source = fft_grid_curve();
    const vyk::CCurve target = log_grid_curve();
    for (auto _ : state) {
        // The copy is made inside the timed loop, so each iteration starts from the same input and
        // the copy's cost counts toward the result.
        vyk::CCurve c = source;
        benchmark::DoNotOptimize(vyk::resample(c, target));
    }
}
BENCHMARK(resample_fft_grid_onto_log_grid)->Unit(benchmark::kMillisecond);

void log_grid_to_time_domain(benchmark::State& state) {
    const vyk::CCurve source = log_grid_curve();
    for (auto _ : state) {
        vyk::CCurve c = source;
        benchmark::DoNotOptimize(vyk::to_time_domain(c));
    }
}
BENCHMARK(log_grid_to_time_domain)->Unit(benchmark::kMillisecond);

void smooth_twelfth_octave(benchmark::State& state) {
    const vyk::CCurve source = fft_grid_curve();
    for (auto _ : state) {
        vyk::CCurve c = source;
        vyk::smooth(c, 12.0, 100.0);
        benchmark::DoNotOptimize(c.m_cvData.RealVect.data());
    }
}
BENCHMARK(smooth_twelfth_octave)->Unit(benchmark::kMillisecond);

void limit_peaks_on_log_grid(benchmark::State& state) {
    vyk::CCurve source = log_grid_curve();
    // Replaces the magnitudes with 1 + 2·sin² of the index, a regular row of peaks between 1 and 3
    // for the limiter to cut.
    for (std::size_t i = 0; i < source.size(); ++i) {
        source.m_cvData.RealVect[i] = 1.0 + 2.0 * std::pow(std::sin(0.05 * static_cast<double>(i)), 2.0);
    }
    for (auto _ : state) {
        vyk::CCurve c = source;
        vyk::limit_peaks(c, 1.34350288425444);
        benchmark::DoNotOptimize(c.m_cvData.RealVect.data());
    }
}
BENCHMARK(limit_peaks_on_log_grid)->Unit(benchmark::kMillisecond);

}  // namespace
