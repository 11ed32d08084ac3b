// The levels, targets and calculation stages of each speaker profile, and the
// steps that store the user's levels and targets.
#include "calculation/bass_management.h"
#include "calculation/combine_positions.h"
#include "calculation/correction_curves.h"
#include "calculation/correction_optimisation.h"
#include "calculation/customization_detection.h"
#include "calculation/filter_coefficients.h"
#include "calculation/profile_mapping.h"
#include "calculation/speaker_distances.h"
#include "calculation/speaker_levels.h"
#include "file_management/project_record.h"
#include "file_management/project_steps.h"

namespace vyk {

// Takes the combined curves of the profile whose measurements this profile uses (its source),
// keeps the enabled speakers, keeps or fills the levels, recomputes distances and moves the
// profile to customizing_levels.
void file::prepare_levels(const calculations::calculator_base_args& args, const speaker_profile* profile) {
    const speaker_profile* source = speaker_mapping.source_measurements.at(profile);
    const auto& enables = speaker_mapping.spkr_enables.at(profile);
    profile_curves.insert_or_assign(profile, calculations::curves_for_profile(combined_curves.at(source), enables));
    // Without measured delays, profile_delays keeps whatever it already held for this profile.
    if (measure_delays_ms) {
        profile_delays.insert_or_assign(profile, calculations::enabled_speakers(delays_ms.at(source), enables));
    }

    // Trims the user already chose stay; only new speakers are measured.
    auto& curves = profile_curves.at(profile);
    if (const levels_t* existing = levels.find(profile)) {
        levels_t filled = calculations::fill_missing_levels(args)(*existing, curves, profile);
        levels.insert_or_assign(profile, std::move(filled));
    } else {
        levels.insert_or_assign(profile, calculations::compute_levels(args, curves, profile));
    }

    // Distances are rebuilt for every profile at once from the whole source map and
    // profile_delays, not only for this profile.
    speaker_distances = calculations::distances_for_profiles(args, static_cast<int>(distance_units),
                                                             speaker_mapping.source_measurements, profile_delays);
    // Progress moves only after all tables are written, so if any step above throws, the stage
    // stays as it was.
    profile_progress.insert_or_assign(profile, progress_t::customizing_levels);
}

// Needs prepare_levels to have run first: it reads this profile's levels and curves. Balances the
// curves with those levels, then detects target customizations, keeping any existing ones (find
// passes none when the profile has none yet).
void file::prepare_targets(const calculations::calculator_base_args& args, const speaker_profile* profile) {
    const levels_t& profile_levels = levels.at(profile);
    balanced_curves.insert_or_assign(
        profile, calculations::balance_all(args)(profile_curves.at(profile), profile_levels, profile));
    customization_info detected = calculations::auto_detect_with_existing(
        args, target_customizations_map.find(profile), balanced_curves.at(profile), profile_levels.reference_level,
        profile);
    target_customizations_map.insert_or_assign(profile, std::move(detected));
    profile_progress.insert_or_assign(profile, progress_t::customizing_targets);
}

// Every table is derived from the balanced curves, levels and customization of the profile. The
// optimisation feeds the filter coefficients, the EQ curves and the corrected curves, so it must
// be stored before them.
void file::calculate_profile(const calculations::calculator_base_args& args, const speaker_profile* profile,
                             calculations::design_cache* designs) {
    const speaker_curves& balanced = balanced_curves.at(profile);
    const levels_t& profile_levels = levels.at(profile);
    const customization_info& customization = target_customizations_map.at(profile);
    // Silence would still give filters (and a level to upload); the user is
    // told which speaker to measure again instead. The curves before their
    // trims: a trim may lift silence by any amount.
    if (const speaker_curves* measured = profile_curves.find(profile)) {
        calculations::require_signal(*measured);
    }

    // Bass management and targets come from the same three inputs and do not depend on each other.
    bass_managed_curves.insert_or_assign(
        profile, calculations::make_bass_managed(args)(balanced, customization, profile_levels, profile));
    target_curves.insert_or_assign(profile,
                                   calculations::make_targets(args)(balanced, customization, profile_levels, profile));
    optimisation_results.insert_or_assign(
        profile, calculations::optimize(args)(balanced, measurement_metadata.mic_eq_range,
                                              profile_levels.reference_level, customization, profile, designs));
    const auto& optimisation = optimisation_results.at(profile);
    filter_sets.insert_or_assign(profile, calculations::make_filter_coefficients(args, optimisation));
    filter_response_curves.insert_or_assign(profile, calculations::eq_curves(args, optimisation));
    // The corrected curves apply the optimisation to the bass-managed curves stored above, not to
    // the balanced ones.
    result_curves.insert_or_assign(profile,
                                   calculations::corrected_curves(args, bass_managed_curves.at(profile), optimisation));
    // done is set only after every result table is written, so a throw anywhere above leaves the
    // profile at its earlier stage.
    profile_progress.insert_or_assign(profile, progress_t::done);
}

// Runs the remaining stages for one profile, stopping as soon as its progress lies beyond highest.
// A stage runs when the profile sits at that stage's entry point or the table that stage fills is
// missing. Example: at customizing_targets with no levels entry, prepare_levels runs and resets
// progress to customizing_levels, so prepare_targets and calculate_profile then run as well, as
// long as highest allows it.
void file::prepare_targets_and_levels(const calculations::calculator_base_args& args, const speaker_profile* profile,
                                      int highest) {
    // The progress is read again after each stage, because each stage advances it.
    const auto progress = [this, profile] { return static_cast<int>(profile_progress.at(profile)); };
    int now = progress();
    if (highest < now) {
        return;
    }
    if (now == static_cast<int>(progress_t::customizing_enables) || !levels.contains(profile)) {
        prepare_levels(args, profile);
    }
    now = progress();
    if (highest < now) {
        return;
    }
    if (now == static_cast<int>(progress_t::customizing_levels) || !target_customizations_map.contains(profile)) {
        prepare_targets(args, profile);
    }
    now = progress();
    if (highest < now) {
        return;
    }
    if (now == static_cast<int>(progress_t::customizing_targets) || now == static_cast<int>(progress_t::calculate) ||
        !optimisation_results.contains(profile)) {
        calculate_profile(args, profile);
    }
}

// Stores the levels and balanced curves chosen by the user together with the distance units, then
// moves the profile to customizing_targets so the next calculation runs calculate_profile for it.
void file::apply_levels(const calculations::calculator_base_args& args, const speaker_profile* profile,
                        levels_t chosen, speaker_curves balanced, vyk::distance_units units) {
    static_cast<void>(profile_progress.at(profile));  // only a profile the wizard is on
    // Detection uses the passed-in curves and reference level because the tables still hold the
    // old ones. It must come before the moves below, which empty chosen and balanced.
    customization_info detected = calculations::auto_detect_with_existing(
        args, target_customizations_map.find(profile), balanced, chosen.reference_level, profile);
    target_customizations_map.insert_or_assign(profile, std::move(detected));
    levels.insert_or_assign(profile, std::move(chosen));
    balanced_curves.insert_or_assign(profile, std::move(balanced));
    distance_units = units;
    speaker_distances = calculations::distances_for_profiles(args, static_cast<int>(units),
                                                             speaker_mapping.source_measurements, profile_delays);
    // Assigns through at: the check above has already required the profile to have a progress
    // entry.
    profile_progress.at(profile) = progress_t::customizing_targets;
}

void file::apply_targets(const calculations::calculator_base_args& /*args*/, const speaker_profile* profile,
                         customization_info customization) {
    // These lookups require progress, levels and balanced curves for the profile before the
    // customization is stored, so calculate_profile can later read all three.
    static_cast<void>(profile_progress.at(profile));
    static_cast<void>(levels.at(profile));
    static_cast<void>(balanced_curves.at(profile));
    target_customizations_map.insert_or_assign(profile, std::move(customization));
    profile_progress.at(profile) = progress_t::calculate;
}

// Updates the speaker mapping, reconciles progress with it, then brings every profile from
// customizing_enables or later to done. Profiles before customizing_enables, and profiles already
// done, are left untouched.
void file::calculate(const calculations::calculator_base_args& args) {
    // The old mapping is kept so reconcile_progress_with_mapping can compare it with the new one.
    const vyk::speaker_mapping previous = speaker_mapping;
    speaker_mapping =
        calculations::update_profile_mapping(args, speaker_mapping, configuration_of(*this), measurements);
    reconcile_progress_with_mapping(previous);

    // Profiles that take the same measurements and choices need the same
    // designs: each is made once.
    calculations::design_cache designs;
    // The loop walks a copy because every stage writes to profile_progress.
    const auto stages = profile_progress;
    for (const auto& [profile, reached] : stages) {
        progress_t now = reached;
        if (now == progress_t::customizing_enables) {
            prepare_levels(args, profile);
            // The stage is re-read so the next stage runs for the same profile in the same pass.
            now = profile_progress.at(profile);
        }
        if (now == progress_t::customizing_levels) {
            prepare_targets(args, profile);
            now = profile_progress.at(profile);
        }
        if (now == progress_t::customizing_targets || now == progress_t::calculate) {
            calculate_profile(args, profile, &designs);
            static_cast<void>(profile_progress.at(profile));
        }
    }
}

}  // namespace vyk
