/*
 * Turns measured per-speaker delays in milliseconds into distances in a chosen unit, per profile.
 * The args overload reads the distance table and the context's reference distance for the source
 * profile and hands both to the table overload, which does the conversion. distances_for_profiles
 * repeats the args overload for each profile with its source.
 */
#include "calculation/speaker_distances.h"

#include <cmath>
#include <cstddef>

namespace vyk::calculations {

speaker_delays delays_to_distances(const calculator_base_args& args, const speaker_delays& delays, int unit,
                                   const speaker_profile* source) {
    if (delays.empty()) {
        return {};
    }
    return delays_to_distances(args.dsp_parameters->distance_units, args.context->reference_distance(source), delays,
                               unit);
}

speaker_delays delays_to_distances(const unit_format_table& table,
                                   const std::tuple<double, distance_units, const speaker*>& reference,
                                   const speaker_delays& delays, int unit) {
    speaker_delays out;
    if (delays.empty()) {
        return out;
    }
    const auto& [reference_distance, reference_unit, reference_speaker] = reference;
    // The reference distance turned into a delay, less the reference speaker's measured delay, so
    // adding any speaker's delay gives its delay-equivalent distance; delays.at throws
    // std::out_of_range when that speaker is missing.
    const double anchor =
        table.to_delay(reference_distance, static_cast<int>(reference_unit)) - delays.at(reference_speaker);

    // An unknown unit leaves row negative, and every distance then becomes 0.
    const int row = table.row_of(unit);
    double factor = 0.0;
    double step = 1.0;
    double smallest = 0.0;
    double largest = 0.0;
    if (row >= 0) {
        const auto r = static_cast<std::size_t>(row);
        factor = table.factor[r];
        step = table.step[r];
        smallest = table.min[r];
        largest = table.max[r];
    }
    double min = 0.0;
    double max = 0.0;
    for (const auto& [spkr, delay] : delays) {
        // Example: (anchor + delay) times factor of 3.47 with a step of 0.05 rounds to 3.45.
        const double distance = row >= 0 ? std::round((anchor + delay) * factor / step) * step : 0.0;
        // The first speaker seeds both min and max.
        if (out.empty() || distance < min) {
            min = distance;
        }
        if (out.empty() || distance >= max) {
            max = distance;
        }
        out.insert_or_assign(spkr, distance);
    }
    // Example: -0.5, 2 and 4 with a smallest limit of 0 become 0, 2.5 and 4.5, each then held to
    // largest.
    if (min < smallest || max > largest) {
        for (auto& [spkr, distance] : out) {
            distance = std::fmin(distance - min, largest);
        }
    }
    return out;
}

delays_t distances_for_profiles(const calculator_base_args& args, int unit,
                                const dictionary<const speaker_profile*, const speaker_profile*>& sources,
                                const delays_t& delays) {
    delays_t out;
    for (const auto& [profile, profile_delays] : delays) {
        out.insert_or_assign(profile, delays_to_distances(args, profile_delays, unit, sources.at(profile)));
    }
    return out;
}

}  // namespace vyk::calculations
