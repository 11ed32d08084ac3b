#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "calculation/calculation_fixture.h"
#include "calculation/calculator_base.h"
#include "calculation/synthetic_room.h"
#include "device/context_fixture.h"
#include "file_management/project_record.h"
#include "file_management/profile_shorthands.h"
#include "model/sampling_frequency.h"

// A small device and room for the wizard's step operations: the device offers
// three speaker profiles, the room has a few speakers measured on a short
// frequency axis, and the filters have few sections, so that the real
// calculation chain runs in a fraction of a second per profile.
namespace project_steps_fixture {

namespace s = vyk::speakers;

using vyk::testing::p1;
using vyk::testing::p2;
using vyk::testing::p3;
using vyk::testing::pos;

/// The measured speakers of a profile and the number of positions.
struct planned_profile {
    const vyk::speaker_profile* profile;
    std::vector<const vyk::speaker*> speakers;
    std::size_t positions;
};

/// Position by position, speaker by speaker, profile by profile.
inline std::vector<vyk::measurement_info> plan_of(const std::vector<planned_profile>& profiles) {
    std::vector<vyk::measurement_info> out;
    std::size_t most = 0;
    for (const auto& p : profiles) most = std::max(most, p.positions);
    for (std::size_t n = 1; n <= most; ++n) {
        for (const auto& p : profiles) {
            if (n > p.positions) continue;
            for (const auto* spkr : p.speakers) out.push_back({p.profile, spkr, pos(n)});
        }
    }
    return out;
}

/// The device's configuration: its plan, the three profiles it offers, metric
/// distances anchored at the front left speaker, crossovers 40 to 200 Hz.
class steps_context : public vyk::testing::plan_context {
public:
    explicit steps_context(std::vector<vyk::measurement_info> plan, bool* destroyed = nullptr)
        : plan_context(std::move(plan)), destroyed_(destroyed) {}
    steps_context(const steps_context& other) : plan_context(other) {}
    ~steps_context() override {
        if (destroyed_) *destroyed_ = true;
    }

    std::unique_ptr<vyk::measurement_context> clone() const override {
        return std::make_unique<steps_context>(*this);
    }
    std::vector<const vyk::speaker_profile*> speaker_profiles(
        const std::vector<const vyk::speaker_profile*>&) const override {
        return {p1(), p2(), p3()};
    }
    const vyk::crossover_option_set& crossover_options(const vyk::speaker_profile*,
                                                       const vyk::speaker_combination*) const override {
        return options_;
    }
    vyk::distance_units get_distance_units() const override { return vyk::distance_units::metric; }
    std::tuple<double, vyk::distance_units, const vyk::speaker*> reference_distance(
        const vyk::speaker_profile*) const override {
        return {3.43, vyk::distance_units::metric, s::front_left()};
    }

private:
    bool* destroyed_ = nullptr;
    vyk::crossover_option_set options_{0, vyk::make_stepped_int_range(40, 200, 10, {}),
                                       vyk::make_stepped_int_range(40, 200, 10, {})};
};

/// A receiver-like block with one design rate, two sections per speaker and
/// two distance units: metres (0.343 per ms, 0.01 steps) and a second unit of
/// 1 per ms in 0.1 steps.
inline vyk::profile_dsp_parameters small_device() {
    vyk::profile_dsp_parameters p = calculation_fixture::receiver_parameters();
    p.sampling_frequencies = {vyk::sampling_frequencies::khz_48()};
    p.min_eq_hz = 15.0;
    p.max_eq_hz = 20000.0;
    p.filter_count = 2;
    p.speaker_profiles = {p1(), p2(), p3()};
    p.distance_units.append(static_cast<int>(vyk::distance_units::metric), 0.0, 10.0, 0.01, 0.343, "{}.{:02} m", 100);
    p.distance_units.append(static_cast<int>(vyk::distance_units::imperial), 0.0, 30.0, 0.1, 1.0, "{}.{} u", 10);
    return p;
}

/// A short axis: 11.7 Hz to 21 kHz in 11.7 Hz steps.
inline constexpr synthetic_room::bins short_axis{48000.0 / 4096.0, 1, 1800};

inline vyk::speaker_delays delays_of(const std::vector<const vyk::speaker*>& speakers) {
    vyk::speaker_delays out;
    double ms = 10.0;
    for (const auto* spkr : speakers) out.insert_or_assign(spkr, ms += 0.5);
    return out;
}

/// Pool, logger and device, owned together; the arguments point at the
/// record's own configuration.
struct environment {
    vyk::calculations::calculator_base_args args(const vyk::file& record) {
        return {&pool, &log, &parameters, record.measurement_metadata.context.get()};
    }

    vyk::worker_threadpool pool{vyk::worker_threadpool_config{4, std::chrono::seconds(30)}};
    vyk::logger_handle log{"project_steps_test"};
    vyk::profile_dsp_parameters parameters = small_device();
};

/// A record of this device with the plan of `profiles` and, as the
/// measurement screen stores them, every profile's run stored (so it stands
/// at the speaker-profiles step with the default mapping). `recorded`, when
/// given, changes each measured response as the recorder would hand it over
/// (a microphone's correction, say).
inline vyk::file measured_project(environment& env, const std::vector<planned_profile>& profiles,
                                  bool with_delays = true,
                                  const std::function<void(vyk::CCurve&)>& recorded = nullptr) {
    vyk::file record;
    record.dsp_parameters = &env.parameters;
    record.measure_delays_ms = with_delays;
    record.measurement_metadata.set_context(std::make_unique<steps_context>(plan_of(profiles)), 1);
    record.distance_units = record.measurement_metadata.context->get_distance_units();
    for (const auto& [profile, progress] : record.measurement_metadata.initial_profile_progress()) {
        record.profile_progress.insert_or_assign(profile, vyk::progress_t::measuring);
    }
    for (const auto& p : profiles) {
        // The measurement screen's copy of the metadata; its context is the
        // one the screen's calculations read.
        vyk::measurement_metadata metadata = record.measurement_metadata;
        const vyk::calculations::calculator_base_args args{&env.pool, &env.log, &env.parameters,
                                                           metadata.context.get()};
        auto curves = synthetic_room::measurements(p.speakers, p.positions, short_axis);
        if (recorded) {
            for (auto& [spkr, positions] : curves) {
                for (auto& [position, curve] : positions) recorded(curve);
            }
        }
        auto delays = with_delays ? delays_of(p.speakers) : vyk::speaker_delays{};
        record.store_measurement_results(args, p.profile, std::move(metadata), std::move(curves),
                                         std::move(delays));
    }
    return record;
}

}  // namespace project_steps_fixture

namespace project_steps_fixture {

/// Same points, values and name.
inline bool same_curve(const vyk::CCurve& a, const vyk::CCurve& b) {
    return a.m_Text == b.m_Text && a.m_ivIndex.values == b.m_ivIndex.values &&
           a.m_cvData.RealVect == b.m_cvData.RealVect && a.m_cvData.ImagVect == b.m_cvData.ImagVect;
}
inline bool same_curves(const vyk::speaker_curves& a, const vyk::speaker_curves& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto& [ka, ca] = a.entries()[i];
        const auto& [kb, cb] = b.entries()[i];
        if (ka != kb || !same_curve(ca, cb)) return false;
    }
    return true;
}

/// The keys of a dictionary, in order.
template <class K, class V>
std::vector<K> keys_of(const vyk::dictionary<K, V>& d) {
    std::vector<K> out;
    for (const auto& entry : d) out.push_back(entry.first);
    return out;
}

}  // namespace project_steps_fixture
