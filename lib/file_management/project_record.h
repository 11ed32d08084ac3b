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
};

}  // namespace vyk
