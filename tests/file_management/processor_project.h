#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculation/bass_management.h"
#include "calculation/calculator_base.h"
#include "calculation/combine_positions.h"
#include "calculation/customization_detection.h"
#include "calculation/profile_mapping.h"
#include "calculation/speaker_levels.h"
#include "calculation/synthetic_room.h"
#include "device/profile_fixture.h"
#include "file_management/file_manager.h"
#include "file_management/profile_shorthands.h"
#include "file_management/project_record.h"
#include "model/sampling_frequency.h"
#include "pals/common/logger.h"
#include "profiles/q4/q4.h"
#include "profiles/q4/q4_measurement_context.h"
#include "runtime/worker_threadpool.h"

// Projects of a processor of the q4 family, as the wizard leaves them at each
// step, and the same project saved to a file and opened again as the program
// does both. The device designs two sections at 48 kHz only, so that the
// calculation of a finished profile stays short; its configuration has the
// real file form of the family.
namespace processor_project {

using vyk::testing::p1;
using vyk::testing::p2;

// The demo processor's model type.
inline constexpr int processor_type = 3;

inline const vyk::kvr_q4_base& q4_processor() {
    for (const auto* p : vyk::q4_profiles()) {
        const auto* q4 = dynamic_cast<const vyk::kvr_q4_base*>(p);
        if (q4 && q4->model_type() == processor_type) return *q4;
    }
    throw std::logic_error("no q4 processor");
}

/// The demo processor with a short calculation; its configuration is read
/// and written as the processor's own.
class small_processor : public vyk::testing::fixture_profile {
public:
    small_processor() : fixture_profile(1, "KVR-O1", "Opening Processor") {
        parameters = q4_processor().dsp_parameters();
        parameters.sampling_frequencies = {vyk::sampling_frequencies::khz_48()};
        parameters.filter_count = 2;
    }
    std::unique_ptr<vyk::measurement_context> read_measurement_context(const nlohmann::json& j) const override {
        return q4_processor().read_measurement_context(j);
    }
    void write_measurement_context(nlohmann::json& j, const vyk::measurement_context& c) const override {
        q4_processor().write_measurement_context(j, c);
    }
};

/// Registered for the rest of the process, like the program's profiles.
inline const small_processor& processor() {
    static const small_processor* device = new small_processor();
    return *device;
}

/// Fronts and one subwoofer, measured at one position, in Profile 1 and,
/// when asked, Profile 2 as well; distances in `units`.
inline std::unique_ptr<vyk::q4_priv::kvr_q4_measurement_context> small_configuration(
    bool two_profiles, vyk::distance_units units = vyk::distance_units::metric) {
    auto context = std::make_unique<vyk::q4_priv::kvr_q4_measurement_context>(processor_type);
    context->configuration().units = units;
    for (auto& entry : context->configuration().profiles) {
        entry.num_pos = 1;
        entry.enabled = entry.profile == p1() || (two_profiles && entry.profile == p2());
    }
    return context;
}

// 11.7 Hz bins up to 22 kHz: short, yet enough for the bass detection.
inline constexpr synthetic_room::bins short_bins{48000.0 / 4096.0, 1, 1900};

inline vyk::calculations::speaker_measurements measured(const std::vector<vyk::measurement_info>& plan,
                                                        const vyk::speaker_profile* profile) {
    std::vector<const vyk::speaker*> speakers;
    for (const auto& m : plan) {
        if (m.profile == profile && std::find(speakers.begin(), speakers.end(), m.spkr) == speakers.end()) {
            speakers.push_back(m.spkr);
        }
    }
    return synthetic_room::measurements(speakers, 1, short_bins);
}

inline vyk::speaker_delays delays_of(const vyk::calculations::speaker_measurements& m) {
    vyk::speaker_delays out;
    double delay = 3.0;
    for (const auto& [spkr, curves] : m) {
        (void)curves;
        out.insert_or_assign(spkr, delay);
        delay += 0.4;
    }
    return out;
}

/// A pool and a logger for the calculations, and the projects made with them
/// for `device` (the short-calculation processor unless another q4 processor
/// is named).
struct projects {
    vyk::calculations::calculator_base_args args(const vyk::file& f) {
        return {&pool, &log, &device->dsp_parameters(), f.measurement_metadata.context.get()};
    }

    /// A project as the wizard saves it with every profile at `progress`: the
    /// measurements and delays, the default mapping, and the levels and
    /// targets the wizard would have chosen by then. Its distance unit is the
    /// configuration's, as the connecting step sets it.
    vyk::file saved_project(vyk::progress_t progress, bool two_profiles = false,
                            vyk::distance_units units = vyk::distance_units::metric) {
        vyk::file f;
        f.measurement_metadata.model_name = std::string(device->model_code());
        f.measurement_metadata.set_context(small_configuration(two_profiles, units), 1);
        f.measure_delays_ms = true;
        f.distance_units = units;
        for (const auto& [profile, initial] : f.measurement_metadata.initial_profile_progress()) {
            (void)initial;
            f.measurements.insert_or_assign(profile, measured(f.measurement_metadata.context->measurements(), profile));
            f.delays_ms.insert_or_assign(profile, delays_of(f.measurements.at(profile)));
            f.profile_progress.insert_or_assign(profile, progress);
        }
        if (progress >= vyk::progress_t::customizing_enables) {
            f.speaker_mapping = vyk::calculations::make_speaker_mapping(args(f), f.measurements);
        }
        if (progress >= vyk::progress_t::customizing_levels) {
            for (const auto& [profile, m] : f.measurements) {
                auto curves = vyk::calculations::combine_all(args(f))(m, profile);
                f.levels.insert_or_assign(profile, vyk::calculations::compute_levels(args(f), curves, profile));
                if (progress >= vyk::progress_t::customizing_targets) {
                    const auto balanced = vyk::calculations::balance_all(args(f))(curves, f.levels.at(profile), profile);
                    f.target_customizations_map.insert_or_assign(
                        profile, vyk::calculations::auto_detect_with_existing(
                                     args(f), nullptr, balanced, f.levels.at(profile).reference_level, profile));
                }
            }
        }
        return f;
    }

    /// `f` saved to `folder` by the program's file manager, then read and
    /// prepared as the open-file screen does; empty when either step failed.
    std::optional<vyk::file> saved_and_opened(const vyk::file& f, const std::filesystem::path& folder) {
        const std::string path = (folder / "reopened.vyk3").string();
        vyk::file_manager files(folder.string(), &pool);
        if (!files.save_file(path, f)) return std::nullopt;
        std::optional<vyk::file> opened = vyk::read<vyk::file>(path);
        if (!opened || !opened->prepare_opened_file(pool, log)) return std::nullopt;
        return opened;
    }

    const vyk::target_profile* device = &processor();
    vyk::worker_threadpool pool{vyk::worker_threadpool_config{4, std::chrono::seconds(30)}};
    vyk::logger_handle log{"processor_project"};
};

}  // namespace processor_project
