// The FFT beside FFTW3 (estimate plans) at the same sizes, in the same run.
// Every benchmark transforms the same random complex data in place, forward,
// and restores it (outside the timing) every 16 transforms so the values stay finite.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <complex>
#include <random>
#include <vector>

#include "dsp/fft_radix2.h"

namespace {

constexpr int restore_every = 16;

struct split_data {
    explicit split_data(int n) : re(static_cast<std::size_t>(n)), im(static_cast<std::size_t>(n)) {
        std::mt19937_64 gen(42);
        std::uniform_real_distribution<double> dist(-1.0, 1.0);
        for (auto& v : re) v = dist(gen);
        for (auto& v : im) v = dist(gen);
        re0 = re;
        im0 = im;
    }
    void restore() {
        re = re0;
        im = im0;
    }
    std::vector<double> re, im, re0, im0;
};

void BM_fft_radix2(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    split_data d(n);
    vyk::fft_radix2(0, n, d.re.data(), d.im.data());  // table built before timing
    d.restore();
    int count = 0;
    for (auto _ : state) {
        vyk::fft_radix2(0, n, d.re.data(), d.im.data());
        benchmark::ClobberMemory();
        if (++count % restore_every == 0) {
            state.PauseTiming();
            d.restore();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// FFTW on the same split layout (real and imaginary arrays apart), in place.
void BM_fftw_split_estimate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    split_data d(n);
    fftw_iodim dim{n, 1, 1};
    fftw_plan plan = fftw_plan_guru_split_dft(1, &dim, 0, nullptr, d.re.data(), d.im.data(), d.re.data(),
                                              d.im.data(), FFTW_ESTIMATE);
    d.restore();
    int count = 0;
    for (auto _ : state) {
        fftw_execute_split_dft(plan, d.re.data(), d.im.data(), d.re.data(), d.im.data());
        benchmark::ClobberMemory();
        if (++count % restore_every == 0) {
            state.PauseTiming();
            d.restore();
            state.ResumeTiming();
        }
    }
    fftw_destroy_plan(plan);
    state.SetItemsProcessed(state.iterations() * n);
}

// FFTW on its native interleaved layout, in place.
void BM_fftw_interleaved_estimate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto* data = static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * static_cast<std::size_t>(n)));
    fftw_plan plan = fftw_plan_dft_1d(n, data, data, FFTW_FORWARD, FFTW_ESTIMATE);
    split_data d(n);
    auto restore = [&] {
        for (int i = 0; i < n; ++i) {
            data[i][0] = d.re0[static_cast<std::size_t>(i)];
            data[i][1] = d.im0[static_cast<std::size_t>(i)];
        }
    };
    restore();
    int count = 0;
    for (auto _ : state) {
        fftw_execute(plan);
        benchmark::ClobberMemory();
        if (++count % restore_every == 0) {
            state.PauseTiming();
            restore();
            state.ResumeTiming();
        }
    }
    fftw_destroy_plan(plan);
    fftw_free(data);
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(BM_fft_radix2)->RangeMultiplier(2)->Range(1 << 10, 1 << 17);
BENCHMARK(BM_fftw_split_estimate)->RangeMultiplier(2)->Range(1 << 10, 1 << 17);
BENCHMARK(BM_fftw_interleaved_estimate)->RangeMultiplier(2)->Range(1 << 10, 1 << 17);
