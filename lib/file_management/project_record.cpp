/*
 * Deep-copies the measurement metadata and answers questions about the context's measurement plan,
 * and holds two helpers for the record's per-profile progress. initial_profile_progress lists the
 * plan's distinct profiles. complete_profiles walks that list and asks pending_measurements
 * whether anything is still left for each profile. keep_planned cuts stored curves or delays down
 * to the plan's (profile, speaker) pairs. Every plan query returns an empty result when there is
 * no context.
 */
#include "file_management/project_record.h"

#include <algorithm>

namespace vyk {

measurement_metadata::measurement_metadata(const measurement_metadata& other)
    : model_name(other.model_name),
      context(other.context ? other.context->clone() : nullptr),
      measurement_date(other.measurement_date),
      mic_eq_range(other.mic_eq_range) {}

measurement_metadata& measurement_metadata::operator=(const measurement_metadata& other) {
    if (this != &other) {
        // The clone is built before anything is assigned, so if cloning throws, *this keeps its
        // old state.
        measurement_metadata copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void measurement_metadata::set_context(std::unique_ptr<measurement_context> new_context, std::int64_t time_stamp) {
    context = std::move(new_context);
    measurement_date = time_stamp;
}

std::vector<std::pair<const speaker_profile*, progress_t>> measurement_metadata::initial_profile_progress() const {
    std::vector<std::pair<const speaker_profile*, progress_t>> out;
    if (!context) {
        return out;
    }
    for (const auto& entry : context->measurements()) {
        // A linear search over what is already listed keeps the order of first appearance.
        const bool seen = std::any_of(out.begin(), out.end(), [&](const auto& p) { return p.first == entry.profile; });
        if (!seen) {
            out.emplace_back(entry.profile, progress_t::customizing_context);
        }
    }
    return out;
}

std::vector<measurement_info> measurement_metadata::pending_measurements(
    const speaker_profile* profile, const dictionary<const speaker*, position_curves>& measured, bool skip_measured,
    const speaker_delays& delays, bool delays_required) const {
    std::vector<measurement_info> out;
    if (!context) {
        return out;
    }
    const measurement_position* last_taken = nullptr;
    for (const auto& entry : context->measurements()) {
        if (entry.profile != profile) {
            continue;
        }
        const bool curve_missing = find_nested(measured, entry.spkr, entry.position) == nullptr;
        // A delay is taken from one position only. Example: speaker A has no delay and is planned
        // at P1 then P2, with both curves present; P1 is taken because out is empty, and P2 is
        // skipped because last_taken is P1.
        const bool take =
            (skip_measured && curve_missing) ||
            (delays_required && !delays.contains(entry.spkr) && (out.empty() || last_taken == entry.position));
        if (take) {
            out.push_back(entry);
            last_taken = entry.position;
        }
    }
    return out;
}

std::vector<const speaker_profile*> measurement_metadata::complete_profiles(const measurements_t& measurements,
                                                                             const delays_t& delays,
                                                                             bool measure_delays) const {
    std::vector<const speaker_profile*> out;
    // Serves as the delays of a profile that has no delays entry, which only happens when delays
    // are not required.
    static const speaker_delays no_delays;
    for (const auto& [profile, progress] : initial_profile_progress()) {
        (void)progress;
        const auto* measured = measurements.find(profile);
        // A profile with no curves, or with no delays when delays are measured, is never counted
        // complete.
        if (!measured || (measure_delays && !delays.contains(profile))) {
            continue;
        }
        const auto* profile_delays = delays.find(profile);
        if (pending_measurements(profile, *measured, true, profile_delays ? *profile_delays : no_delays,
                                 measure_delays)
                .empty()) {
            out.push_back(profile);
        }
    }
    return out;
}

namespace {

// Keeps the profiles and speakers of the plan (positions are not filtered).
template <class V>
dictionary<const speaker_profile*, dictionary<const speaker*, V>> keep_planned(
    dictionary<const speaker_profile*, dictionary<const speaker*, V>> table, const measurement_context* context) {
    // Marks each (profile, speaker) pair that the plan names; without a context no pair is marked.
    dictionary<const speaker_profile*, dictionary<const speaker*, bool>> allowed;
    if (context) {
        for (const auto& entry : context->measurements()) {
            dictionary_get_or_add(allowed, entry.profile).find_or_insert(entry.spkr) = true;
        }
    }
    return keep_pairs(std::move(table), allowed);
}

}  // namespace

measurements_t measurement_metadata::filter_measurements_to_plan(measurements_t measurements) const {
    return keep_planned(std::move(measurements), context.get());
}

delays_t measurement_metadata::filter_delays_to_plan(delays_t delays) const {
    return keep_planned(std::move(delays), context.get());
}

int file::min_profile_progress() const {
    if (profile_progress.empty()) {
        return 0;
    }
    // Starting from the first entry means the minimum needs no sentinel value.
    int smallest = static_cast<int>(profile_progress.begin()->second);
    for (const auto& [profile, progress] : profile_progress) {
        (void)profile;
        if (static_cast<int>(progress) < smallest) {
            smallest = static_cast<int>(progress);
        }
    }
    return smallest;
}

void file::sort_profile_progress() {
    // Without a parameter block the rank list is empty, so every profile counts as unlisted.
    static const std::vector<const speaker_profile*> unlisted;
    profile_progress.sort_by_rank(dsp_parameters ? dsp_parameters->speaker_profiles : unlisted);
}

}  // namespace vyk
