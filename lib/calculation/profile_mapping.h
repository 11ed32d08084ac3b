#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation_tables.h"
#include "calculation/calculator_base.h"
#include "model/speaker_mapping.h"

namespace vyk::calculations {

/// The name a profile gets on the device: a display name longer than 8
/// characters loses its blanks and is cut to 8; blanks at either end go.
std::string device_profile_name(std::string_view display_name);

/// The combinations of `device_combinations`, in that order, that a measured
/// speaker of `measured` belongs to, each with its flag from `previous` or
/// enabled when `previous` has none.
combination_flags combination_enables(const combination_flags& previous,
                                      const std::vector<const speaker_combination*>& device_combinations,
                                      const speaker_measurements& measured);

/// The default mapping: every profile the device offers for these
/// measurements, named for the device; a measured profile is used with its own
/// measurements and every measured combination enabled, any other one is
/// unused and points at the context's default profile.
speaker_mapping make_speaker_mapping(const calculator_base_args& args, const measurements_t& measurements);

/// The default mapping with the user's earlier choices kept where they still
/// apply: combination flags, profile flags and names of profiles and
/// combinations in both, and a chosen source profile while it is measured.
speaker_mapping merge_speaker_mapping(const calculator_base_args& args, const speaker_mapping& previous,
                                      const measurements_t& measurements);

/// `current` with the combination enables of every used profile rebuilt from
/// its source profile's measurements. Throws std::out_of_range when an
/// offered profile has no flag or a used profile's source is unknown or not
/// measured.
speaker_mapping update_profile_mapping(const calculator_base_args& args, const speaker_mapping& current,
                                       const measurement_context& context, const measurements_t& measurements);

/// One profile's curves of its enabled combinations, in order. Throws
/// std::out_of_range for a speaker whose combination has no flag.
speaker_curves curves_for_profile(const speaker_curves& source, const combination_flags& enables);

/// The curves of every used profile, taken from its source profile's combined
/// curves (std::out_of_range when a used profile has no enables or source, or
/// the source has no curves).
profile_curves_t filter_measurements_to_configuration(const profile_curves_t& combined,
                                                      const speaker_mapping& mapping);

/// One profile's delays of its enabled combinations, in order.
speaker_delays enabled_speakers(const speaker_delays& source, const combination_flags& enables);

/// The delays of every used profile from its source profile; a used profile
/// whose source has no delays gets no entry.
delays_t delays_for_profiles(const delays_t& delays, const speaker_mapping& mapping);

}  // namespace vyk::calculations
