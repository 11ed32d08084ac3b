#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "profiles/shared/receiver_tables.h"

namespace vyk {

class speaker;
class speaker_combination;
class speaker_profile;

namespace kvr_q2 {

// Every rule of the family keys on the model type, 0 to 10. Types 0 to 2 are
// the receivers of the second series, 3 their processor, 4 to 7 the compact
// products of the sister brands and 8 to 10 the receivers of the first series.

/// Two speaker profiles, no height speakers, a mute-and-chirp prelude before sweeps.
bool is_first_series(int model_type) noexcept;
/// Neither back nor height speakers.
bool has_no_backs(int model_type) noexcept;
/// One speaker profile, two sampling rates, fixed crossover, no chirp offset.
bool is_compact(int model_type) noexcept;
/// The receivers and the processor that carry amplifier and height assignments.
bool has_assignments(int model_type) noexcept;

// The four assignments are plain numbers as the device reports them. Each has
// one value beyond its labels: the one a model without the assignment holds
// (or, for the heights, one the device may report and the screen never offers).
using Q2BackAmpSelection = std::int32_t;
using Q2Height2AmpSelection = std::int32_t;
using Q2Height1Selection = std::int32_t;
using Q2Height2Selection = std::int32_t;

inline constexpr std::array<const char*, 3> back_amp_labels{"Main Back", "Zone 2", "Height 1"};
inline constexpr std::array<const char*, 2> height2_amp_labels{"Height 2 (amp sel)", "Zone 2"};
inline constexpr std::array<const char*, 10> height1_labels{
    "Front In-Ceiling", "Front Dolby",     "Front On-Wall", "Middle In-Ceiling", "Middle Dolby",
    "Error",            "Back In-Ceiling", "Back Dolby",    "Back On-Wall",      "Off"};
inline constexpr std::array<const char*, 7> height2_labels{"Middle In-Ceiling", "Middle Dolby", "Error",
                                                           "Back In-Ceiling",   "Back Dolby",   "Back On-Wall",
                                                           "Off"};

// The largest value a device reply may set (the value beyond the labels).
inline constexpr std::int32_t back_amp_largest = 3;
inline constexpr std::int32_t height2_amp_largest = 2;
inline constexpr std::int32_t height1_largest = 10;
inline constexpr std::int32_t height2_largest = 7;

inline constexpr Q2Height1Selection height1_off = 9;
inline constexpr Q2Height2Selection height2_off = 6;

/// The height 2 placements that fit beside a height 1 placement: only "Off"
/// behind the listener, the middle and back ones above the middle, every
/// placement otherwise.
std::vector<Q2Height2Selection> height2_options(Q2Height1Selection height1);

/// The labels of `values` from a label table. The values must have labels.
template <std::size_t N>
std::vector<std::string> labels_of(const std::vector<std::int32_t>& values, const std::array<const char*, N>& table) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const std::int32_t v : values) {
        texts.emplace_back(table.at(static_cast<std::size_t>(v)));
    }
    return texts;
}

// The family's code tables; a miss throws std::invalid_argument "invalid T specified".
const lookup_table<speaker_combination, int>& kvr_group_id();
const lookup_table<speaker_profile, int>& kvr_profile_index();
const lookup_table<speaker, int>& kvr_channel_bit();
const lookup_table<speaker, int>& kvr_channel_id();

/// "Measurement A" to "Measurement D" for profile indices 0 to 3.
std::string profile_display_name(int profile_index);

/// The speaker profiles the model type offers, in device order.
std::vector<const speaker_profile*> offered_profiles(int model_type);

/// The Dolby (ceiling-aimed) placements, whose speakers get the two elevation
/// sections and so have two correction sections fewer.
bool is_dolby_height1(Q2Height1Selection value) noexcept;
bool is_dolby_height2(Q2Height2Selection value) noexcept;

}  // namespace kvr_q2
}  // namespace vyk
