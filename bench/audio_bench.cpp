// Extraction of one recorded take as the recorders hand it over: 3 x 65536
// samples at 48 kHz. Goal: under 2% of the take's real-time length of 4.096 s,
// that is under 81.92 ms a take.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "audio/impulse_response.h"
#include "audio/sweep.h"

namespace {

constexpr std::int64_t period = 65536;
constexpr std::int64_t rate = 48000;
constexpr double f1 = 12.451171875;
constexpr double f2 = 23121.826171875;

// The sweep repeated three times, delayed, attenuated and with a little noise.
std::vector<double> recorded_take() {
    const std::vector<double> s = vyk::generate_exponential_sweep(period, rate, f1, f2).m_cvData.RealVect;
    std::mt19937_64 gen(5);
    std::normal_distribution<double> noise(0.0, 1e-3);
    std::vector<double> take(3 * period);
    for (std::size_t t = 0; t < take.size(); ++t) {
        take[t] = 0.3 * s[(t + period - 2400) % period] + noise(gen);
    }
    return take;
}

void BM_extract_take(benchmark::State& state) {
    const std::vector<double> take = recorded_take();
    const bool checks = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<double> samples = take;
        state.ResumeTiming();
        vyk::impulse_response_extractor x({f1, f2}, std::move(samples), period, 3 * period, rate, false, checks);
        benchmark::DoNotOptimize(x.extract_frequency_response());
    }
}
BENCHMARK(BM_extract_take)->ArgName("checks")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
