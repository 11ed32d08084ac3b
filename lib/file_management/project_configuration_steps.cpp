// The first steps of the wizard: the device configuration, storing a
// measurement run and dropping curves to measure them again.
#include <stdexcept>
#include <utility>

#include "calculation/bass_management.h"
#include "calculation/combine_positions.h"
#include "calculation/customization_detection.h"
#include "calculation/profile_mapping.h"
#include "calculation/speaker_distances.h"
#include "calculation/speaker_levels.h"
#include "file_management/project_record.h"
#include "file_management/project_steps.h"
#include "file_management/recent_file_entry.h"

namespace vyk {
namespace {

/// The progress of every profile of the plan of `context`: what it had, and
/// `measuring` wherever a planned curve (or, when delays are measured, delay)
/// is missing. Profiles outside the plan drop out.
dictionary<const speaker_profile*, progress_t> progress_for_plan(const file& record,
                                                                 const measurement_context& context) {
    const auto plan = context.measurements();
    dictionary<const speaker_profile*, progress_t> out;
    for (const auto& entry : plan) {
        if (const progress_t* had = record.profile_progress.find(entry.profile)) {
            out.insert_or_assign(entry.profile, *had);
        }
    }
    for (const auto& entry : plan) {
        const auto* curves = find_nested(record.measurements, entry.profile, entry.spkr);
        const bool measured = curves != nullptr && curves->contains(entry.position) &&
                              (!record.measure_delays_ms || contains_pair(record.delays_ms, entry.profile, entry.spkr));
        if (!measured) {
            out.insert_or_assign(entry.profile, progress_t::measuring);
        }
    }
    return out;
}

}  // namespace

void file::apply_configuration(const calculations::calculator_base_args& args,
                               std::unique_ptr<measurement_context> new_context) {
    if (!new_context) {
        throw std::invalid_argument("no measurement configuration to apply");
    }
    // A project without a configuration yet differs from any configuration.
    const measurement_context* old_context = measurement_metadata.context.get();
    if (old_context != nullptr && new_context->equals(*old_context)) {
        profile_progress = progress_for_plan(*this, *old_context);
        current_profile = first_least_progressed(profile_progress);
        return;
    }

    measurement_metadata.set_context(std::move(new_context), current_tick_count());
    const measurement_context& context = *measurement_metadata.context;
    measurements = measurement_metadata.filter_measurements_to_plan(measurements);
    delays_ms = measurement_metadata.filter_delays_to_plan(delays_ms);
    distance_units = context.get_distance_units();
    profile_progress = progress_for_plan(*this, context);

    // The calculations below work on the new configuration. While any profile
    // still needs measuring, every derived table stays as it was.
    const calculations::calculator_base_args own{args.pool, args.log, args.dsp_parameters, &context};
    const auto reached = [this](progress_t stage) {
        return !profile_progress.empty() && min_profile_progress() >= static_cast<int>(stage);
    };
    if (reached(progress_t::customizing_mappings)) {
        combined_curves = calculations::combine_all_profiles(own, measurements);
        apply_speaker_profiles(own, calculations::merge_speaker_mapping(own, speaker_mapping, measurements));
    }
    if (reached(progress_t::customizing_levels)) {
        profile_curves = calculations::filter_measurements_to_configuration(combined_curves, speaker_mapping);
        profile_delays = calculations::delays_for_profiles(delays_ms, speaker_mapping);
        levels = calculations::fill_missing_levels_for_profiles(own, levels, profile_curves);
        balanced_curves = calculations::balance_all_profiles(own, profile_curves, levels);
        speaker_distances = calculations::distances_for_profiles(own, static_cast<int>(distance_units),
                                                                 speaker_mapping.source_measurements, profile_delays);
    }
    if (reached(progress_t::customizing_targets)) {
        target_customizations_map =
            calculations::auto_detect_after_reconfiguration(own, target_customizations_map, balanced_curves, levels);
        bass_managed_curves =
            calculations::make_bass_managed_all_profiles(own, balanced_curves, target_customizations_map, levels);
        target_curves = calculations::make_targets_all_profiles(own, balanced_curves, target_customizations_map, levels);
    }

    // Nothing counts as calculated for a configuration it was not calculated for.
    for (auto& [profile, progress] : profile_progress) {
        if (progress > progress_t::calculate) {
            progress = progress_t::calculate;
        }
    }
    current_profile = first_least_progressed(profile_progress);
}

const speaker_profile* file::store_measurement_results(const calculations::calculator_base_args& args,
                                                       const speaker_profile* profile,
                                                       vyk::measurement_metadata&& metadata,
                                                       dictionary<const speaker*, position_curves>&& curves,
                                                       speaker_delays&& delays) {
    if (!metadata.context) {
        throw std::invalid_argument("a measurement run without its configuration");
    }
    measurement_metadata = std::move(metadata);
    // The run's configuration replaces the project's, which may be the very
    // one the arguments point at: from here on the calculations read the
    // configuration the record now holds.
    const calculations::calculator_base_args own{args.pool, args.log, args.dsp_parameters,
                                                 measurement_metadata.context.get()};
    measurements.find_or_insert(profile) = std::move(curves);
    delays_ms.find_or_insert(profile) = std::move(delays);
    combined_curves.insert_or_assign(profile, calculations::combine_all(own)(measurements.at(profile), profile));
    profile_progress.at(profile) = progress_t::customizing_mappings;
    if (min_profile_progress() > static_cast<int>(progress_t::measuring)) {
        // The last profile is measured: start from the default mapping.
        speaker_mapping = calculations::make_speaker_mapping(own, measurements);
    }
    current_profile = first_least_progressed(profile_progress);
    return current_profile;
}

void file::drop_measurements_for_redo(
    const speaker_profile* profile, dictionary<const speaker*, dictionary<const measurement_position*, bool>> selection) {
    auto& measured = measurements.at(profile);
    for (const auto& [spkr, positions] : selection) {
        for (const auto& [position, ticked] : positions) {
            if (ticked) {
                measured.at(spkr).erase_if([position = position](const auto& entry) { return entry.first == position; });
            }
        }
    }
    profile_progress.at(profile) = progress_t::measuring;
    current_profile = first_least_progressed(profile_progress);
}

}  // namespace vyk
