#pragma once

#include <cstdint>
#include <vector>

#include "runtime/unit_format_table.h"

namespace vyk {

class sampling_frequency;
class speaker_profile;
class speaker;
class speaker_combination;

/// What a device can do and how it is measured. Every device profile embeds
/// one; its family constructor fills it once, afterwards it is only read. The
/// pointers refer to static model objects and are never owned.
struct profile_dsp_parameters {
    std::uint64_t sweep_length = 0;  ///< measurement sweep length in samples
    std::uint64_t sweep_rate = 0;    ///< sampling rate of the sweep, Hz
    double sweep_start_hz = 0.0;
    double sweep_end_hz = 0.0;
    std::int32_t level_mode = 0;           ///< 1: keep the nominal reference level when the trims reach it
    double level_range = 0.0;              ///< span of the level trims, dB
    double level_reserve = 0.0;
    double nominal_reference_level = 0.0;  ///< dB SPL
    double level_steps_per_db = 0.0;       ///< trims are multiples of 1 / steps dB
    std::vector<const speaker*> reference_speakers;  ///< empty: all speakers decide the reference
    double min_eq_hz = 0.0;
    double max_eq_hz = 0.0;
    unit_format_table distance_units;  ///< the device's distance units
    std::int32_t filter_count = 0;     ///< correction biquad sections per channel
    bool supports_correction = true;
    bool reserved_flag = false;
    bool supports_phase_filter = false;
    bool phase_filter_frequency = false;
    bool measures_distances = false;
    std::int32_t profile_name_limit = 8;
    std::vector<const sampling_frequency*> sampling_frequencies;  ///< filter sets are made for each, in order
    std::vector<const speaker_profile*> speaker_profiles;         ///< the device's memories, in device order
    std::vector<const speaker*> speakers;                         ///< in display order
    std::vector<const speaker_combination*> speaker_combinations;
};

/// Index of the entry with the largest rate; the first of equals wins.
/// `rate_of` maps an entry to its rate. The list must not be empty.
template <class Entry, class RateOf>
std::size_t index_of_highest_rate(const std::vector<Entry>& entries, RateOf rate_of) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (rate_of(entries[i]) > rate_of(entries[best])) {
            best = i;
        }
    }
    return best;
}

/// The block's sampling frequency with the largest rate (the first of
/// equals). The block's list must not be empty.
template <class Block = profile_dsp_parameters>
auto highest_sampling_frequency(const Block& block) {
    return block.sampling_frequencies.at(
        index_of_highest_rate(block.sampling_frequencies, [](const auto* f) { return f->rate(); }));
}

}  // namespace vyk
