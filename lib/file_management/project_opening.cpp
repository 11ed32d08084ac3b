// Opening a project: tying a freshly read record to its device profile and
// rebuilding what the calculation derives, up to each profile's progress.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "calculation/bass_management.h"
#include "calculation/calculator_base.h"
#include "calculation/combine_positions.h"
#include "calculation/correction_optimisation.h"
#include "calculation/profile_mapping.h"
#include "calculation/speaker_distances.h"
#include "calculation/speaker_levels.h"
#include "device/target_profile.h"
#include "device/target_profile_manager.h"
#include "file_management/project_record.h"
#include "file_management/project_steps.h"
#include "pals/common/logger.h"

namespace vyk {
namespace {

// The element of the ascending list `allowed` nearest to `value`; at equal
// distance the lower one. An empty list offers nothing to snap to, so the
// value is kept rather than invented.
freq_t snap_to_list(freq_t value, const std::vector<int>& allowed) {
    if (allowed.empty()) {
        return value;
    }
    const auto v = static_cast<std::int64_t>(value);
    std::size_t i = 0;
    while (i < allowed.size() && allowed[i] < v) {
        ++i;
    }
    if (i == allowed.size()) {
        return static_cast<freq_t>(allowed.back());
    }
    if (allowed[i] == v || i == 0) {
        return static_cast<freq_t>(allowed[i]);
    }
    const std::int64_t above = allowed[i] - v;
    const std::int64_t below = v - allowed[i - 1];
    return static_cast<freq_t>(above < below ? allowed[i] : allowed[i - 1]);
}

// The entry of the (descending) Q table nearest to `q`; at equal distance the
// lower one.
double snap_low_pass_q(double q) {
    const auto& table = low_pass_q_table;
    if (q >= table.front()) {
        return table.front();
    }
    if (q <= table.back()) {
        return table.back();
    }
    std::size_t i = 1;
    while (table[i] > q) {
        ++i;
    }
    // table[i - 1] > q >= table[i]
    const double higher = table[i - 1];
    const double lower = table[i];
    return higher - q < q - lower ? higher : lower;
}

bool prepare_up_to_progress(file& f, worker_threadpool& pool, logger_handle& log) {
    const target_profile* device = target_profile_manager::lookup(f.measurement_metadata.model_name);
    if (device == nullptr) {
        VYK_LOG_ERROR(log, "no device profile for model \"{}\"", f.measurement_metadata.model_name);
        return false;
    }
    f.dsp_parameters = &device->dsp_parameters();
    f.snap_customizations();

    const measurement_context* context = f.measurement_metadata.context.get();
    if (context == nullptr) {
        f.profile_progress.clear();
        return true;
    }
    // Files keep no unit of their own: the project shows its distances in
    // the unit of the configuration it was measured with, as it did when
    // that configuration was read from the device.
    f.distance_units = context->get_distance_units();
    const calculations::calculator_base_args args{&pool, &log, f.dsp_parameters, context};

    const auto complete = f.measurement_metadata.complete_profiles(f.measurements, f.delays_ms, f.measure_delays_ms);
    bool incomplete = false;
    for (const auto& [profile, initial] : f.measurement_metadata.initial_profile_progress()) {
        (void)initial;
        if (std::find(complete.begin(), complete.end(), profile) == complete.end()) {
            f.profile_progress.insert_or_assign(profile, progress_t::measuring);
            incomplete = true;
        } else {
            f.combined_curves.insert_or_assign(profile,
                                               calculations::combine_all(args)(f.measurements.at(profile), profile));
        }
    }
    if (incomplete) {
        // Nothing past the measurements is of use until they are resumed.
        f.current_profile = first_least_progressed(f.profile_progress);
        return true;
    }

    if (f.speaker_mapping.profile_enables.empty()) {
        // Saved before the speaker-profiles step ever ran.
        f.speaker_mapping = calculations::make_speaker_mapping(args, f.measurements);
    }
    const speaker_mapping unchanged = f.speaker_mapping;
    f.reconcile_progress_with_mapping(unchanged);
    if (f.profile_progress.empty()) {
        VYK_LOG_ERROR(log, "the project uses no speaker profile");
        return false;
    }

    const int units = static_cast<int>(f.distance_units);
    // Finished profiles that take the same measurements and choices share
    // their designs.
    calculations::design_cache designs;
    // A copy: the calculation stage writes its progress back into the table.
    const auto progress = f.profile_progress;
    for (const auto& [profile, value] : progress) {
        const speaker_profile* source = f.speaker_mapping.source_measurements.at(profile);
        if (value >= progress_t::customizing_enables) {
            const auto& enables = f.speaker_mapping.spkr_enables.at(profile);
            f.profile_curves.insert_or_assign(profile,
                                              calculations::curves_for_profile(f.combined_curves.at(source), enables));
            if (f.measure_delays_ms) {
                f.profile_delays.insert_or_assign(profile,
                                                  calculations::enabled_speakers(f.delays_ms.at(source), enables));
            }
        }
        if (value >= progress_t::customizing_levels) {
            f.balanced_curves.insert_or_assign(
                profile, calculations::balance_all(args)(f.profile_curves.at(profile), f.levels.at(profile), profile));
            if (f.measure_delays_ms) {
                f.speaker_distances.insert_or_assign(
                    profile, calculations::delays_to_distances(args, f.profile_delays.at(profile), units, source));
            }
        }
        if (value >= progress_t::customizing_targets) {
            const auto& levels = f.levels.at(profile);
            const auto& customization = f.target_customizations_map.at(profile);
            f.bass_managed_curves.insert_or_assign(
                profile,
                calculations::make_bass_managed(args)(f.balanced_curves.at(profile), customization, levels, profile));
            // Made from the bass-managed curves, unlike the targets the wizard
            // makes from the balanced ones; a finished profile gets those back
            // from its calculation just below.
            f.target_curves.insert_or_assign(
                profile,
                calculations::make_targets(args)(f.bass_managed_curves.at(profile), customization, levels, profile));
        }
        if (value == progress_t::done) {
            f.calculate_profile(args, profile, &designs);
        }
    }

    f.current_profile = first_least_progressed(f.profile_progress);
    return true;
}

}  // namespace

void file::snap_customizations() {
    const measurement_context* context = measurement_metadata.context.get();
    if (context == nullptr) {
        return;
    }
    for (auto& [profile, customization] : target_customizations_map) {
        for (auto& [combination, info] : customization.speaker_combination_infos) {
            const crossover_option_set& options = context->crossover_options(profile, combination);
            info.low_pass_q = snap_low_pass_q(info.low_pass_q);
            const bool flat = static_cast<std::int32_t>(info.high_pass_order_ordinal) == 0;
            info.fx = snap_to_list(info.fx, flat ? options.frequencies : options.extra_values);
        }
        for (auto& [combination, info] : customization.subwoofer_combination_infos) {
            info.fx = snap_to_list(info.fx, context->crossover_options(profile, combination).frequencies);
        }
    }
}

bool file::prepare_opened_file(worker_threadpool& pool, logger_handle& log) {
    try {
        return prepare_up_to_progress(*this, pool, log);
    } catch (const calculations::no_signal_error& e) {
        VYK_LOG_ERROR(log, "the opened project cannot be used: {}", e.what());
        throw;
    } catch (const std::exception& e) {
        VYK_LOG_ERROR(log, "the opened project cannot be used: {}", e.what());
    } catch (...) {
        VYK_LOG_ERROR(log, "the opened project cannot be used");
    }
    return false;
}

}  // namespace vyk
