/*
 * Builds and maintains the speaker mapping: which device profiles are used, the name each gets on
 * the device, which measured profile supplies each one's data, and which speaker combinations each
 * one enables; it then filters curves and delays through that mapping. make_speaker_mapping
 * produces the defaults, merge_speaker_mapping lays earlier user choices over them, and
 * update_profile_mapping rebuilds only the combination flags. The filter functions read the
 * mapping and pass only used profiles and enabled combinations. Every table is keyed by profile or
 * combination pointer.
 */
#include "calculation/profile_mapping.h"

#include <algorithm>

namespace vyk::calculations {
namespace {

constexpr std::size_t device_name_length = 8;

// The measured profiles, in the measurement table's order, for the context to match against the
// profiles it offers.
std::vector<const speaker_profile*> measured_profiles(const measurements_t& measurements) {
    std::vector<const speaker_profile*> out;
    for (const auto& entry : measurements) {
        out.push_back(entry.first);
    }
    return out;
}

/// The entries of `source` whose speaker's combination is enabled.
template <class V>
dictionary<const speaker*, V> select_enabled(const dictionary<const speaker*, V>& source,
                                             const combination_flags& enables) {
    dictionary<const speaker*, V> out;
    for (const auto& [spkr, value] : source) {
        // at throws std::out_of_range when the speaker's combination has no flag, instead of
        // silently dropping the speaker.
        if (enables.at(spkr->combination())) {
            out.insert_or_assign(spkr, value);
        }
    }
    return out;
}

}  // namespace

// Worked case: "Living Room Main" has 16 characters, loses its blanks to become "LivingRoomMain"
// and is then cut to "LivingRo". A name of 8 characters or fewer keeps its inner blanks and is
// only trimmed, so " TV " becomes "TV". A name of blanks alone gives the empty string.
std::string device_profile_name(std::string_view display_name) {
    std::string name(display_name);
    if (name.size() > device_name_length) {
        std::erase(name, ' ');
        name.resize(std::min(name.size(), device_name_length));
    }
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

combination_flags combination_enables(const combination_flags& previous,
                                      const std::vector<const speaker_combination*>& device_combinations,
                                      const speaker_measurements& measured) {
    combination_flags out;
    for (const auto* combination : device_combinations) {
        // A combination listed twice keeps the flag given at its first appearance.
        if (out.contains(combination)) {
            continue;
        }
        const bool measured_here = std::any_of(measured.begin(), measured.end(), [combination](const auto& entry) {
            return entry.first->combination() == combination;
        });
        if (measured_here) {
            const bool* flag = previous.find(combination);
            // Only combinations with a measured speaker get a flag, so a flag in previous for a
            // combination no longer measured is dropped.
            out.insert_or_assign(combination, flag != nullptr ? *flag : true);
        }
    }
    return out;
}

speaker_mapping make_speaker_mapping(const calculator_base_args& args, const measurements_t& measurements) {
    const auto& context = *args.context;
    speaker_mapping out;
    // The context decides which profiles are offered, so a profile can appear here without
    // measurements and is then set up as unused.
    for (const auto* profile : context.speaker_profiles(measured_profiles(measurements))) {
        out.profile_names.insert_or_assign(profile, device_profile_name(profile->name()));
        if (const auto* measured = measurements.find(profile)) {
            out.profile_enables.insert_or_assign(profile, true);
            out.source_measurements.insert_or_assign(profile, profile);
            out.spkr_enables.insert_or_assign(
                profile, combination_enables({}, args.dsp_parameters->speaker_combinations, *measured));
        } else {
            out.profile_enables.insert_or_assign(profile, false);
            out.source_measurements.insert_or_assign(profile, context.default_speaker_profile());
        }
    }
    return out;
}

speaker_mapping merge_speaker_mapping(const calculator_base_args& args, const speaker_mapping& previous,
                                      const measurements_t& measurements) {
    // Starting from the defaults drops profiles that are no longer offered and gives newly offered
    // ones default values; the loops below only overwrite keys that exist in both mappings.
    speaker_mapping out = make_speaker_mapping(args, measurements);
    for (auto& [profile, flags] : out.spkr_enables) {
        if (const auto* earlier = previous.spkr_enables.find(profile)) {
            for (auto& [combination, flag] : flags) {
                if (const bool* chosen = earlier->find(combination)) {
                    flag = *chosen;
                }
            }
        }
    }
    for (auto& [profile, enabled] : out.profile_enables) {
        if (const bool* chosen = previous.profile_enables.find(profile)) {
            enabled = *chosen;
        }
    }
    for (auto& [profile, name] : out.profile_names) {
        if (const auto* chosen = previous.profile_names.find(profile)) {
            name = *chosen;
        }
    }
    for (auto& [profile, source] : out.source_measurements) {
        const auto* chosen = previous.source_measurements.find(profile);
        // A remembered source is kept only while it still has measurements; otherwise the default
        // source stays.
        if (chosen != nullptr && measurements.contains(*chosen)) {
            source = *chosen;
        }
    }
    return out;
}

speaker_mapping update_profile_mapping(const calculator_base_args& args, const speaker_mapping& current,
                                       const measurement_context& context, const measurements_t& measurements) {
    speaker_mapping out = current;
    for (const auto* profile : context.speaker_profiles(measured_profiles(measurements))) {
        // at throws when an offered profile has no profile flag.
        if (!out.profile_enables.at(profile)) {
            continue;
        }
        // The profile's existing flags act as previous, so the user's choices survive and
        // combinations without measurements drop out; a profile with no flags yet gets an empty
        // set and so all-enabled defaults.
        auto& enables = out.spkr_enables.find_or_insert(profile);
        const auto& source = measurements.at(out.source_measurements.at(profile));
        enables = combination_enables(enables, args.dsp_parameters->speaker_combinations, source);
    }
    return out;
}

speaker_curves curves_for_profile(const speaker_curves& source, const combination_flags& enables) {
    return select_enabled(source, enables);
}

profile_curves_t filter_measurements_to_configuration(const profile_curves_t& combined,
                                                      const speaker_mapping& mapping) {
    profile_curves_t out;
    for (const auto& [profile, used] : mapping.profile_enables) {
        if (!used) {
            continue;
        }
        const auto& enables = mapping.spkr_enables.at(profile);
        out.insert_or_assign(profile,
                             curves_for_profile(combined.at(mapping.source_measurements.at(profile)), enables));
    }
    return out;
}

speaker_delays enabled_speakers(const speaker_delays& source, const combination_flags& enables) {
    return select_enabled(source, enables);
}

delays_t delays_for_profiles(const delays_t& delays, const speaker_mapping& mapping) {
    delays_t out;
    for (const auto& [profile, used] : mapping.profile_enables) {
        if (!used) {
            continue;
        }
        const auto& enables = mapping.spkr_enables.at(profile);
        // find, unlike the at lookups above, lets a source without delays be skipped instead of
        // throwing.
        const auto* source = delays.find(mapping.source_measurements.at(profile));
        if (source != nullptr) {
            out.insert_or_assign(profile, enabled_speakers(*source, enables));
        }
    }
    return out;
}

}  // namespace vyk::calculations
