#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/measurement_context.h"
#include "device/profile_dsp_parameters.h"
#include "file_management/device_info.h"
#include "model/curve.h"
#include "model/customization_info.h"
#include "model/dictionary.h"
#include "model/distance_units.h"
#include "model/filter_set.h"
#include "model/levels.h"
#include "model/measurement_position.h"
#include "model/optimization_result.h"
#include "model/basic_phase_filter.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_mapping.h"
#include "model/speaker_profile.h"

namespace vyk {

class logger_handle;
class worker_threadpool;
namespace calculations {
struct calculator_base_args;
class design_cache;
}

/// How far the wizard got with one speaker profile.
enum class progress_t : std::int32_t {
    customizing_context = 0,
    measuring = 1,
    customizing_mappings = 2,
    customizing_enables = 3,
    customizing_levels = 4,
    customizing_targets = 5,
    calculate = 6,
    done = 7,
};

using position_curves = dictionary<const measurement_position*, CCurve>;
using speaker_curves = dictionary<const speaker*, CCurve>;
using measurements_t = dictionary<const speaker_profile*, dictionary<const speaker*, position_curves>>;
using speaker_delays = dictionary<const speaker*, double>;
using delays_t = dictionary<const speaker_profile*, speaker_delays>;
using profile_curves_t = dictionary<const speaker_profile*, speaker_curves>;
using filter_sets_t =
    dictionary<const speaker_profile*, dictionary<const speaker*, dictionary<const sampling_frequency*, filter_set_t>>>;

/// The device and the configuration a project was measured with.
struct measurement_metadata {
    std::string model_name;
    std::unique_ptr<measurement_context> context;
    /// 100-nanosecond ticks since 1970-01-01 UTC.
    std::int64_t measurement_date = 0;
    std::pair<double, double> mic_eq_range{5.0, 20000.0};

    measurement_metadata() = default;
    measurement_metadata(const measurement_metadata& other);
    measurement_metadata& operator=(const measurement_metadata& other);
    measurement_metadata(measurement_metadata&&) noexcept = default;
    measurement_metadata& operator=(measurement_metadata&&) noexcept = default;

    /// Takes the new context and stamps the date.
    void set_context(std::unique_ptr<measurement_context> new_context, std::int64_t time_stamp);
    /// One entry per distinct profile of the plan, in order of first appearance.
    std::vector<std::pair<const speaker_profile*, progress_t>> initial_profile_progress() const;
    /// The plan entries of `profile` still to be measured.
    std::vector<measurement_info> pending_measurements(const speaker_profile* profile,
                                                       const dictionary<const speaker*, position_curves>& measured,
                                                       bool skip_measured, const speaker_delays& delays,
                                                       bool delays_required) const;
    /// The plan's profiles whose measurements are complete.
    std::vector<const speaker_profile*> complete_profiles(const measurements_t& measurements, const delays_t& delays,
                                                          bool measure_delays) const;
    /// Only the entries whose (profile, speaker) occurs in the plan.
    measurements_t filter_measurements_to_plan(measurements_t measurements) const;
    delays_t filter_delays_to_plan(delays_t delays) const;
};

/// The part of a project that files store.
struct persisted_file {
    device_info info;
    vyk::measurement_metadata measurement_metadata;
    measurements_t measurements;
    delays_t delays_ms;
    bool measure_delays_ms = false;
    vyk::distance_units distance_units = vyk::distance_units::imperial;
    vyk::speaker_mapping speaker_mapping;
    dictionary<const speaker_profile*, levels_t> levels;
    dictionary<const speaker_profile*, customization_info> target_customizations_map;
    dictionary<const speaker_profile*, progress_t> profile_progress;
    dictionary<const speaker_profile*, dictionary<const speaker_combination*, basic_phase_filter>> phase_filters;
};

/// The open project: the saved part, the profile being worked on, the device's
/// parameter block and what the calculation derives (never saved).
struct file : persisted_file {
    const speaker_profile* current_profile = nullptr;
    const profile_dsp_parameters* dsp_parameters = nullptr;
    profile_curves_t combined_curves;
    profile_curves_t profile_curves;
    delays_t profile_delays;
    profile_curves_t balanced_curves;
    profile_curves_t bass_managed_curves;
    profile_curves_t target_curves;
    delays_t speaker_distances;
    filter_sets_t filter_sets;
    profile_curves_t filter_response_curves;
    dictionary<const speaker_profile*, calculations::optimization_result> optimisation_results;
    profile_curves_t result_curves;

    /// The smallest progress of any profile, 0 when there is none.
    int min_profile_progress() const;

    /// Orders profile_progress as the device lists its speaker profiles;
    /// profiles the device does not list (or all, without a parameter block)
    /// come last and keep their relative order.
    void sort_profile_progress();

    // Step operations of the wizard. Each runs on a worker task of the
    // calling screen, on the back end's record; a missing dictionary entry
    // throws std::out_of_range, and what was stored before the throw stays.
    // The arguments carry the pool, the calculation logger, the parameter
    // block and the context the calculations read.

    /// Configuration screen: takes the new context when it differs from the
    /// project's (keeping only what it can use); otherwise it is destroyed.
    void apply_configuration(const calculations::calculator_base_args& args,
                             std::unique_ptr<measurement_context> new_context);
    /// Measurement screen: stores one profile's run; returns the new current profile.
    const speaker_profile* store_measurement_results(const calculations::calculator_base_args& args,
                                                     const speaker_profile* profile,
                                                     vyk::measurement_metadata&& metadata,
                                                     dictionary<const speaker*, position_curves>&& curves,
                                                     speaker_delays&& delays);
    /// Measurement review: removes the curves ticked for measuring again.
    void drop_measurements_for_redo(const speaker_profile* profile,
                                    dictionary<const speaker*, dictionary<const measurement_position*, bool>> selection);

    /// Speaker-profiles screen: a whole new mapping.
    void apply_speaker_profiles(const calculations::calculator_base_args& args, vyk::speaker_mapping mapping);
    /// Speaker-enables screen: one profile's combination enables, then its levels.
    void apply_speaker_enables(const calculations::calculator_base_args& args, const speaker_profile* profile,
                               dictionary<const speaker_combination*, bool>&& enables);
    /// Keeps progress and per-profile derived curves in step with a changed mapping.
    void reconcile_progress_with_mapping(const vyk::speaker_mapping& previous);
    /// The progress that reconciliation leaves once `mapping` replaces the
    /// current mapping, as apply_speaker_profiles stores it; the record
    /// stays as it is.
    dictionary<const speaker_profile*, progress_t> progress_with_mapping(const vyk::speaker_mapping& mapping) const;

    void prepare_levels(const calculations::calculator_base_args& args, const speaker_profile* profile);
    void prepare_targets(const calculations::calculator_base_args& args, const speaker_profile* profile);
    /// The calculation of one profile; `designs` shares the designs of a
    /// calculation of several profiles. Throws calculations::no_signal_error,
    /// storing nothing, when a speaker's measurements hold no signal.
    void calculate_profile(const calculations::calculator_base_args& args, const speaker_profile* profile,
                           calculations::design_cache* designs = nullptr);
    /// Runs the stages `profile` still lacks, up to `highest` progress.
    void prepare_targets_and_levels(const calculations::calculator_base_args& args, const speaker_profile* profile,
                                    int highest);
    void apply_levels(const calculations::calculator_base_args& args, const speaker_profile* profile,
                      levels_t levels, speaker_curves balanced, vyk::distance_units units);
    void apply_targets(const calculations::calculator_base_args& args, const speaker_profile* profile,
                       customization_info customization);
    /// Calculating screen: whatever is left for every profile (run on a copy).
    void calculate(const calculations::calculator_base_args& args);

    /// After a file was read into this record: ties it to its device profile
    /// and rebuilds the derived containers up to each profile's progress.
    /// False when the file is unusable (an exception counts the same), except
    /// that calculations::no_signal_error is passed on, so that the user can
    /// be told which speaker's measurements hold no signal.
    bool prepare_opened_file(worker_threadpool& pool, logger_handle& log);
    /// Brings the target settings back within what the configuration allows.
    void snap_customizations();
};

}  // namespace vyk
