/*
 * Builds a fully calculated project so that procedure tests have real filter sets to upload, with
 * no microphone or room behind it. The single helper runs against a live engine and fills
 * `project` in place. The steps must run in order: the configuration becomes the project's context
 * before any measurement is stored, and every speaker profile is measured before profiles are
 * applied and the calculation runs. A failed assertion returns only from the helper, so callers
 * check `HasFatalFailure()` afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "calculation/calculator_base.h"
#include "calculation/synthetic_room.h"
#include "device/target_profile.h"
#include "file_management/project_record.h"
#include "model/measurement_position.h"
#include "pals/common/logger.h"
#include "runtime/worker_threadpool.h"
#include "transport/connection_helper.h"

namespace vyk::testing {

/// The wizard's road to an upload on the configuration a device reports:
/// the configuration read through `engine` (and changed by `configure`, as
/// the configuration step lets a user), each planned speaker measured in a
/// synthetic room, the default speaker profiles, then the whole calculation
/// with the profile's parameters.
inline void calculate_synthetic_project(file& project, const target_profile& profile, connection_helper& engine,
                                        worker_threadpool& pool, logger_handle& log,
                                        const std::function<void(measurement_context&)>& configure = nullptr) {
    auto [queries, context] = profile.pre_measurement_commands();
    // The configuration queries run before `configure` sees the context, so a test's changes apply
    // on top of what the device reported.
    ASSERT_TRUE(engine.execute_with_retry(queries));
    if (configure) configure(*context);
    // A null context falls back to the project's own context, which exists only after
    // `set_context` below, so `args(nullptr)` is valid only after that call.
    const auto args = [&](const measurement_context* c) {
        return calculations::calculator_base_args{&pool, &log, &profile.dsp_parameters(),
                                                  c != nullptr ? c : project.measurement_metadata.context.get()};
    };
    project.dsp_parameters = &profile.dsp_parameters();
    project.measure_delays_ms = true;
    project.measurement_metadata.set_context(std::move(context), 1);
    project.distance_units = project.measurement_metadata.context->get_distance_units();
    // Every profile the metadata lists starts as measuring, whatever progress it was first given.
    for (const auto& [p, progress] : project.measurement_metadata.initial_profile_progress()) {
        project.profile_progress.insert_or_assign(p, progress_t::measuring);
    }
    const auto plan = project.measurement_metadata.context->measurements();
    ASSERT_FALSE(plan.empty());
    // The distinct speaker profiles of the plan, in order of first appearance, so that each is
    // measured once.
    std::vector<const speaker_profile*> measured;
    for (const auto& entry : plan) {
        if (std::find(measured.begin(), measured.end(), entry.profile) == measured.end()) {
            measured.push_back(entry.profile);
        }
    }
    for (const auto* p : measured) {
        std::vector<const speaker*> speakers;
        std::size_t positions = 0;
        for (const auto& entry : plan) {
            if (entry.profile != p) continue;
            if (std::find(speakers.begin(), speakers.end(), entry.spkr) == speakers.end()) {
                speakers.push_back(entry.spkr);
            }
            // `positions` ends as the largest position index in the plan, not as a count of plan
            // entries.
            positions = std::max(positions, static_cast<std::size_t>(entry.position->index()));
        }
        // A copy for each profile, because `store_measurement_results` takes its metadata by move.
        measurement_metadata metadata = project.measurement_metadata;
        speaker_delays delays;
        double ms = 8.0;
        // The delay is raised before each insert: the first speaker gets 8.5 ms, the second 9.0 ms
        // and the third 9.5 ms.
        for (const auto* spkr : speakers) delays.insert_or_assign(spkr, ms += 0.5);
        project.store_measurement_results(args(metadata.context.get()), p, std::move(metadata),
                                          synthetic_room::measurements(speakers, positions, synthetic_room::sweep_bins),
                                          std::move(delays));
    }
    // Runs only once every planned profile has been stored.
    project.apply_speaker_profiles(args(nullptr), project.speaker_mapping);
    project.calculate(args(nullptr));
    // A calculation that yields no filter set fails the test here.
    ASSERT_FALSE(project.filter_sets.empty());
}

}  // namespace vyk::testing
