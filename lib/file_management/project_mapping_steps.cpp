// The speaker-profile and speaker-selection steps, and keeping the progress
// and the per-profile curves in step with the mapping.
#include <algorithm>
#include <utility>
#include <vector>

#include "calculation/profile_mapping.h"
#include "file_management/project_record.h"
#include "file_management/project_steps.h"

namespace vyk {

void file::apply_speaker_profiles(const calculations::calculator_base_args& args, vyk::speaker_mapping mapping) {
    // The previous mapping is a copy rather than moved out, so that a mapping
    // the calculation refuses leaves the user's stored choices in place.
    const vyk::speaker_mapping previous = speaker_mapping;
    speaker_mapping = calculations::update_profile_mapping(args, mapping, configuration_of(*this), measurements);
    reconcile_progress_with_mapping(previous);
}

void file::apply_speaker_enables(const calculations::calculator_base_args& args, const speaker_profile* profile,
                                 dictionary<const speaker_combination*, bool>&& enables) {
    static_cast<void>(profile_progress.at(profile));  // only a profile the wizard is on
    speaker_mapping.spkr_enables.insert_or_assign(profile, std::move(enables));
    // From here on it is the levels stage: curves, delays, levels, distances.
    prepare_levels(args, profile);
}

void file::reconcile_progress_with_mapping(const vyk::speaker_mapping& previous) {
    const std::vector<const speaker_profile*> enabled = speaker_mapping.enabled_profiles();
    const auto is_enabled = [&enabled](const speaker_profile* p) {
        return std::find(enabled.begin(), enabled.end(), p) != enabled.end();
    };
    const auto same_source = [&](const speaker_profile* p) {
        const auto* before = previous.source_measurements.find(p);
        const auto* now = speaker_mapping.source_measurements.find(p);
        return before != nullptr && now != nullptr && *before == *now;
    };
    // A profile whose source changed goes back to choosing its speakers, even
    // when it is no longer enabled: it still had curves of the old source.
    const auto stale = [&](const speaker_profile* p) {
        if (same_source(p)) {
            return !is_enabled(p);
        }
        profile_progress.insert_or_assign(p, progress_t::customizing_enables);
        return true;
    };

    // Here a changed source would only rewrite an entry that is about to go.
    profile_progress.erase_if([&](const auto& entry) { return !same_source(entry.first) || !is_enabled(entry.first); });
    profile_curves.erase_if([&](const auto& entry) { return stale(entry.first); });
    profile_delays.erase_if([&](const auto& entry) { return stale(entry.first); });

    for (const auto* p : enabled) {
        const bool* was_enabled = previous.profile_enables.find(p);
        const progress_t* progress = profile_progress.find(p);
        const bool keep = was_enabled != nullptr && *was_enabled && progress != nullptr &&
                          *progress > progress_t::customizing_mappings;
        if (!keep) {
            profile_progress.insert_or_assign(p, progress_t::customizing_enables);
        }
    }
    sort_profile_progress();

    if (!is_enabled(current_profile)) {
        // With nothing enabled, stay on a profile that still has a progress.
        current_profile = !enabled.empty() ? enabled.front() : first_least_progressed(profile_progress);
    }
}

dictionary<const speaker_profile*, progress_t> file::progress_with_mapping(const vyk::speaker_mapping& mapping) const {
    // The reconciliation on a record of its own: of the derived containers
    // it reads only which profiles have curves and delays.
    file trial;
    trial.dsp_parameters = dsp_parameters;
    trial.current_profile = current_profile;
    trial.profile_progress = profile_progress;
    trial.speaker_mapping = mapping;
    for (const auto& entry : profile_curves) trial.profile_curves.insert_or_assign(entry.first, {});
    for (const auto& entry : profile_delays) trial.profile_delays.insert_or_assign(entry.first, {});
    trial.reconcile_progress_with_mapping(speaker_mapping);
    return std::move(trial.profile_progress);
}

}  // namespace vyk
