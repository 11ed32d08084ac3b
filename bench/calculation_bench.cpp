// The whole correction calculation of a 13-speaker, 3-profile, 8-position
// project for a device with three sampling rates: what the program runs after
// the measurement configuration changed (combining, levels, balancing,
// detection, bass management and targets for every profile) followed by the
// calculation of each profile (optimisation, filter sets per rate, EQ and
// corrected curves). Measured on a pool of at most 2 threads and of as many
// threads as the machine has; the stage counters say where the time goes.
//
// The pool bounds its growth by the number of busy workers, so a burst of
// posts starts more workers than its maximum ("workers" counts them after the
// run). For the time on two cores, pin the program:
//   taskset -c 0,1 build/bench/bench_calculation --benchmark_filter=whole_calculation/2
//
// Also the time of one 15-section correction design of a room-like speaker,
// on the vector kernels (argument 1, when the processor has them) and on the
// plain ones (0). The instruction count of one design, which does not depend
// on the machine's load (one line):
//   valgrind --tool=callgrind --toggle-collect='vyk::calculations::optimize_speaker::operator()*'
//   build/bench/bench_calculation --benchmark_filter=one_design_15_sections/1

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

#include "calculation/bass_management.h"
#include "calculation/combine_positions.h"
#include "calculation/correction_curves.h"
#include "calculation/correction_optimisation.h"
#include "calculation/customization_detection.h"
#include "calculation/filter_coefficients.h"
#include "calculation/grid_kernels.h"
#include "calculation/profile_mapping.h"
#include "calculation/speaker_levels.h"
#include "device/context_fixture.h"
#include "model/sampling_frequency.h"
#include "pals/common/logger.h"
#include "runtime/worker_threadpool.h"
#include "synthetic_room.h"

namespace {

namespace s = vyk::speakers;
namespace c = vyk::speaker_combinations;
namespace calc = vyk::calculations;
using clock_type = std::chrono::steady_clock;

const std::pair<double, double> microphone{10.0, 22000.0};

/// Three profiles offered; the fronts may play full range.
class bench_context : public vyk::testing::plan_context {
public:
    std::vector<const vyk::speaker_profile*> speaker_profiles(
        const std::vector<const vyk::speaker_profile*>&) const override {
        namespace p = vyk::speaker_profiles;
        return {p::profile_1(), p::profile_2(), p::profile_3()};
    }
    const vyk::crossover_option_set& crossover_options(const vyk::speaker_profile*,
                                                       const vyk::speaker_combination* combination) const override {
        return combination == c::fronts() ? fronts_ : others_;
    }

private:
    vyk::crossover_option_set fronts_{1, vyk::make_stepped_int_range(40, 200, 10, {}),
                                      vyk::make_stepped_int_range(15, 100, 5, {})};
    vyk::crossover_option_set others_{0, vyk::make_stepped_int_range(40, 200, 10, {}), {}};
};

vyk::profile_dsp_parameters receiver() {
    namespace f = vyk::sampling_frequencies;
    vyk::profile_dsp_parameters p;
    p.level_mode = 1;
    p.level_range = 24.0;
    p.nominal_reference_level = 75.0;
    p.level_steps_per_db = 2.0;
    p.min_eq_hz = 15.0;
    p.max_eq_hz = 20000.0;
    p.filter_count = 15;
    p.sampling_frequencies = {f::khz_44_1(), f::khz_48(), f::khz_96()};
    p.speaker_combinations = {c::fronts(),    c::centers(),   c::surrounds(),   c::backs(),
                              c::heights_1(), c::heights_2(), c::subwoofer_1(), c::subwoofer_2()};
    return p;
}

const std::vector<const vyk::speaker*>& thirteen_speakers() {
    static const std::vector<const vyk::speaker*> speakers{
        s::front_left(),     s::front_right(),    s::center(),         s::surround_left(), s::surround_right(),
        s::back_left(),      s::back_right(),     s::height_1_left(),  s::height_1_right(), s::height_2_left(),
        s::height_2_right(), s::subwoofer_1(),    s::subwoofer_2()};
    return speakers;
}

const calc::measurements_t& project() {
    static const calc::measurements_t measured = [] {
        namespace p = vyk::speaker_profiles;
        calc::measurements_t m;
        for (const auto* profile : {p::profile_1(), p::profile_2(), p::profile_3()}) {
            m.insert_or_assign(profile,
                               synthetic_room::measurements(thirteen_speakers(), 8, synthetic_room::sweep_bins));
        }
        return m;
    }();
    return measured;
}

/// Seconds spent per stage, summed over the iterations.
struct stage_times {
    double combine = 0, levels = 0, balance = 0, detect = 0, targets = 0, optimise = 0, rates = 0, curves = 0;
};

double since(clock_type::time_point& t) {
    const auto now = clock_type::now();
    const double s = std::chrono::duration<double>(now - t).count();
    t = now;
    return s;
}

void whole_calculation(benchmark::State& state) {
    const unsigned threads = state.range(0) == 0 ? std::thread::hardware_concurrency() : 2;
    // A pool grows to twice the hardware threads it is configured with.
    vyk::worker_threadpool pool(vyk::worker_threadpool_config{std::max(1u, threads / 2), std::chrono::seconds(30)});
    vyk::logger_handle log{"calculation_bench"};
    const vyk::profile_dsp_parameters parameters = receiver();
    bench_context context;
    const calc::calculator_base_args args{&pool, &log, &parameters, &context};
    const calc::measurements_t& measured = project();
    stage_times t;

    for (auto _ : state) {
        auto mark = clock_type::now();
        calc::design_cache designs;
        const auto combined = calc::combine_all_profiles(args, measured);
        const auto mapping = calc::make_speaker_mapping(args, measured);
        auto curves = calc::filter_measurements_to_configuration(combined, mapping);
        t.combine += since(mark);
        const auto levels = calc::fill_missing_levels_for_profiles(args, {}, curves);
        t.levels += since(mark);
        const auto balanced = calc::balance_all_profiles(args, curves, levels);
        t.balance += since(mark);
        const auto customizations = calc::auto_detect_after_reconfiguration(args, {}, balanced, levels);
        t.detect += since(mark);
        const auto bass_managed = calc::make_bass_managed_all_profiles(args, balanced, customizations, levels);
        const auto targets = calc::make_targets_all_profiles(args, balanced, customizations, levels);
        t.targets += since(mark);
        for (const auto& [profile, profile_balanced] : balanced) {
            const auto& profile_levels = levels.at(profile);
            const auto optimisation = calc::optimize(args)(profile_balanced, microphone, profile_levels.reference_level,
                                                           customizations.at(profile), profile, &designs);
            t.optimise += since(mark);
            const auto coefficients = calc::make_filter_coefficients(args, optimisation);
            t.rates += since(mark);
            const auto eq = calc::eq_curves(args, optimisation);
            const auto corrected = calc::corrected_curves(args, bass_managed.at(profile), optimisation);
            t.curves += since(mark);
            benchmark::DoNotOptimize(coefficients);
            benchmark::DoNotOptimize(eq);
            benchmark::DoNotOptimize(corrected);
        }
        benchmark::DoNotOptimize(targets);
    }
    const auto per_iteration = benchmark::Counter::kAvgIterations;
    state.counters["max_threads"] = static_cast<double>(pool.max_threads());
    // The workers still idling after the run: how far the pool really grew.
    state.counters["workers"] = static_cast<double>(pool.worker_count());
    state.counters["s_combine"] = benchmark::Counter(t.combine, per_iteration);
    state.counters["s_levels"] = benchmark::Counter(t.levels, per_iteration);
    state.counters["s_balance"] = benchmark::Counter(t.balance, per_iteration);
    state.counters["s_detect"] = benchmark::Counter(t.detect, per_iteration);
    state.counters["s_targets"] = benchmark::Counter(t.targets, per_iteration);
    state.counters["s_optimise"] = benchmark::Counter(t.optimise, per_iteration);
    state.counters["s_rates"] = benchmark::Counter(t.rates, per_iteration);
    state.counters["s_curves"] = benchmark::Counter(t.curves, per_iteration);
}
// Argument 2: a pool of at most 2 threads; 0: as many as the hardware has.
BENCHMARK(whole_calculation)
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1);

void one_design_15_sections(benchmark::State& state) {
    vyk::grid_kernels::allow_vector_forms(state.range(0) != 0);
    state.SetLabel(vyk::grid_kernels::active().name);
    vyk::worker_threadpool pool(vyk::worker_threadpool_config{1, std::chrono::seconds(30)});
    vyk::logger_handle log{"calculation_bench"};
    const vyk::profile_dsp_parameters parameters = receiver();
    bench_context context;
    const calc::calculator_base_args args{&pool, &log, &parameters, &context};
    // A front speaker of the project, combined and balanced, run full range.
    const auto* profile = vyk::speaker_profiles::profile_1();
    calc::measurements_t measured;
    measured.insert_or_assign(profile,
                              synthetic_room::measurements({s::front_left()}, 8, synthetic_room::sweep_bins));
    auto curves = calc::combine_all_profiles(args, measured);
    const auto levels = calc::compute_levels(args, curves.at(profile), profile);
    const auto balanced = calc::balance_all(args)(curves.at(profile), levels, profile);
    const auto customization = calc::auto_detect_with_existing(args, nullptr, balanced, levels.reference_level, profile);

    calc::optimize_speaker::optimization_payload<vyk::speaker_info_t> payload;
    payload.info = &customization.speaker_combination_infos.at(c::fronts());
    payload.balanced = &balanced.at(s::front_left());
    payload.kind = 1;
    payload.sections = 15;
    payload.spkr = s::front_left();
    payload.reference = levels.reference_level;
    payload.room = customization.room_curve;
    payload.microphone_range = microphone;
    payload.fs = 96000.0;
    calc::optimize_speaker::result r;
    for (auto _ : state) {
        r = calc::optimize_speaker(args)(payload);
        benchmark::DoNotOptimize(r);
    }
    state.counters["error_before"] = r.error_before;
    state.counters["error_after"] = r.error_after;
    vyk::grid_kernels::allow_vector_forms(true);
}
BENCHMARK(one_design_15_sections)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
