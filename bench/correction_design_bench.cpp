// One correction design at 48 kHz for a synthetic room: a speaker rolling off
// below 35 Hz, room modes and dips, a falling top octave, measured on the
// 50-points-per-octave grid of the smoothed measurements. Counters give the fit
// in dB RMS over the correction band: against the shaped correction target the
// sections aim at, and against the raw target over the measurement.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

#include "calculation/cdsp_engine.h"
#include "model/curve.h"
#include "runtime/math_constants.h"

namespace {

constexpr double fs = 48000.0;
using vyk::two_pi;
constexpr double band_low = 20.0;
constexpr double band_high = 20000.0;

struct mode {
    double f0;
    double db;
    double width;  // octaves
};

// Level in dB of the synthetic room at f Hz.
double room_db(double f) {
    static const mode modes[] = {
        {42.0, 9.0, 0.12},   {67.0, 6.0, 0.10},   {110.0, -10.0, 0.15}, {180.0, 5.0, 0.2},
        {260.0, -4.0, 0.12}, {350.0, -5.0, 0.25}, {900.0, 3.0, 0.4},    {2500.0, -3.0, 0.5},
        {5200.0, 2.0, 0.3},
    };
    const double highpass = 1.0 / std::sqrt(1.0 + std::pow(35.0 / f, 4.0));
    double db = 20.0 * std::log10(highpass);
    for (const mode& m : modes) {
        const double octaves = std::log2(f / m.f0) / m.width;
        db += m.db * std::exp(-octaves * octaves);
    }
    db -= 4.0 / (1.0 + std::pow(9000.0 / f, 2.0));  // the falling top
    db += 0.7 * std::sin(std::log2(f) * 9.0);        // fine ripple of reflections
    return db;
}

vyk::CCurve log_grid_curve(double (*db_at)(double)) {
    std::vector<double> x, db;
    for (double f = 5.0; f <= 24000.0; f *= std::pow(2.0, 1.0 / 50.0)) {
        x.push_back(f);
        db.push_back(db_at(f));
    }
    const std::vector<double> phase(x.size(), 0.0);
    return vyk::CCurve(x.size(), 0, vyk::cv_polar_db, db.data(), phase.data(), x.data());
}

double flat_db(double) { return 0.0; }

// Fit of gain x sections in dB RMS over the band against the shaped
// correction target and against target over measurement.
std::array<double, 2> band_error_db(const vyk::CDSPEngine& engine, const vyk::CCurve& measured) {
    const auto& x = engine.m_Correction.m_ivIndex.values;
    const auto& shaped_db = engine.m_Correction.m_cvData.RealVect;
    const vyk::dense_matrix& set = engine.BestSet();
    double shaped_sum = 0.0;
    double raw_sum = 0.0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] < band_low || x[i] > band_high) {
            continue;
        }
        double h = engine.Gain();
        for (std::uint64_t s = 0; s < set.rows; ++s) {
            h *= vyk::BiquadMagnitude(1.0, set(s, 0), set(s, 1), 1.0, set(s, 2), set(s, 3), two_pi * x[i] / fs);
        }
        const double model_db = 20.0 * std::log10(h);
        const double shaped = model_db - shaped_db[i];
        const double raw = model_db - (flat_db(x[i]) - measured.m_cvData.RealVect[i]);
        shaped_sum += shaped * shaped;
        raw_sum += raw * raw;
        ++count;
    }
    return {std::sqrt(shaped_sum / static_cast<double>(count)), std::sqrt(raw_sum / static_cast<double>(count))};
}

void design_room_correction(benchmark::State& state) {
    const vyk::CCurve measured = log_grid_curve(room_db);
    const vyk::CCurve target = log_grid_curve(flat_db);
    const auto sections = static_cast<std::uint64_t>(state.range(0));
    std::array<double, 2> errors{};
    vyk::CDSPEngine engine(fs);
    for (auto _ : state) {
        engine = vyk::CDSPEngine(fs);
        engine.SetBiquadCount(sections);
        engine.m_Target = target;
        engine.DesignCorrection(errors, measured, band_low, band_high, {});
        benchmark::DoNotOptimize(errors);
    }
    const auto fit = band_error_db(engine, measured);
    state.counters["fit_shaped_dB_rms"] = fit[0];
    state.counters["fit_raw_dB_rms"] = fit[1];
    state.counters["error_before"] = errors[0];
    state.counters["error_after"] = errors[1];
}
BENCHMARK(design_room_correction)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
