#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <tuple>
#include <vector>

#include "calculation/calculation_tables.h"
#include "calculation/calculator_base.h"
#include "device/context_fixture.h"
#include "device/profile_dsp_parameters.h"
#include "model/customization_info.h"
#include "pals/common/logger.h"
#include "runtime/math_constants.h"
#include "runtime/worker_threadpool.h"

namespace vyk {

// Readable failure messages for the level records.
inline void PrintTo(const level_t& l, std::ostream* os) { *os << "{" << l.db_spl << " dB, " << l.db_offset << " dB}"; }
inline void PrintTo(const levels_t& l, std::ostream* os) {
    *os << "reference ";
    PrintTo(l.reference_level, os);
    for (const auto& [spkr, level] : l.speaker_level) {
        *os << ", " << spkr->name() << " ";
        PrintTo(level, os);
    }
}

}  // namespace vyk

namespace calculation_fixture {

using vyk::pi;

/// The profile of the tests that work on a single one.
inline const vyk::speaker_profile* profile() { return vyk::speaker_profiles::profile_1(); }

/// A context offering all four profiles, with a settable reference distance.
class offering_context : public vyk::testing::plan_context {
public:
    std::vector<const vyk::speaker_profile*> speaker_profiles(
        const std::vector<const vyk::speaker_profile*>&) const override {
        namespace p = vyk::speaker_profiles;
        return {p::profile_1(), p::profile_2(), p::profile_3(), p::profile_4()};
    }
    std::tuple<double, vyk::distance_units, const vyk::speaker*> reference_distance(
        const vyk::speaker_profile*) const override {
        return reference;
    }

    std::tuple<double, vyk::distance_units, const vyk::speaker*> reference{0.0, vyk::distance_units::metric,
                                                                         nullptr};
};

/// A receiver-like parameter block: level mode 1 around 75 dB, trims of
/// +-24 dB in 1 dB steps.
inline vyk::profile_dsp_parameters receiver_parameters() {
    vyk::profile_dsp_parameters p;
    p.level_mode = 1;
    p.level_range = 24.0;
    p.nominal_reference_level = 75.0;
    p.level_steps_per_db = 1.0;
    namespace c = vyk::speaker_combinations;
    p.speaker_combinations = {c::fronts(), c::centers(), c::surrounds(), c::backs(), c::subwoofers()};
    return p;
}

/// Everything a step needs, owned together.
struct environment {
    /// `worker_cap` other than 0 gives a pool that never has more workers.
    explicit environment(unsigned hardware_threads = 4, std::uint64_t worker_cap = 0)
        : pool(vyk::worker_threadpool_config{hardware_threads, std::chrono::seconds(30), worker_cap}) {}

    vyk::calculations::calculator_base_args args() { return {&pool, &log, &parameters, &context}; }

    vyk::worker_threadpool pool;
    vyk::logger_handle log{"calculation_test"};
    vyk::profile_dsp_parameters parameters = receiver_parameters();
    offering_context context;
};

/// A frequency-domain curve, flat at `magnitude` with `phase`, on a
/// logarithmic grid of 8 points per octave from 10 Hz to 20 kHz, in polar form.
inline vyk::CCurve flat_curve(double magnitude, double phase = 0.0) {
    std::vector<double> x;
    for (double f = 10.0; f <= 20000.0; f *= std::pow(2.0, 1.0 / 8.0)) {
        x.push_back(f);
    }
    const std::vector<double> a(x.size(), magnitude);
    const std::vector<double> b(x.size(), phase);
    return vyk::CCurve(x.size(), 0, vyk::cv_polar, a.data(), b.data(), x.data());
}

/// A flat curve whose level over any band of the grid is `db`.
inline vyk::CCurve curve_at(double db) { return flat_curve(std::pow(10.0, db / 20.0)); }

/// A combination crossed over at `fx` with high-pass order `order`, corrected up to `max_eq`.
inline vyk::speaker_info_t speaker_info(vyk::freq_t fx, std::int32_t order, vyk::freq_t max_eq = 5000) {
    vyk::speaker_info_t info;
    info.fx = fx;
    info.high_pass_order_ordinal = static_cast<vyk::speaker_info_t::order_t>(order);
    info.max_eq_fs = max_eq;
    return info;
}

/// A subwoofer combination crossed over at `fx`, corrected down to `min_eq`.
inline vyk::subwoofer_info_t subwoofer_info(vyk::freq_t fx, vyk::freq_t min_eq = 0) {
    vyk::subwoofer_info_t info;
    info.fx = fx;
    info.min_eq_freq = min_eq;
    return info;
}

/// Measurements of `profile`: each speaker at the given positions, flat at 1.
inline vyk::calculations::speaker_measurements flat_measurements(const std::vector<const vyk::speaker*>& speakers,
                                                                  std::size_t positions) {
    vyk::calculations::speaker_measurements out;
    for (const auto* s : speakers) {
        auto& at = out.find_or_insert(s);
        for (std::size_t i = 1; i <= positions; ++i) {
            at.insert_or_assign(vyk::measurement_positions::position(i), flat_curve(1.0));
        }
    }
    return out;
}

}  // namespace calculation_fixture
