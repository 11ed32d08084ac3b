#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device/commands/command_generators.h"
#include "device/profile_dsp_parameters.h"
#include "device/target_property.h"
#include "device/upload_request.h"

namespace vyk::rzn_internal {

class measurement_context_implementation;

/// The coefficient image (encoding A): per speaker profile, upload speaker
/// and sampling frequency the filter's sections, the filter gain (at most
/// 1.5) folded into the last one; the levels are sent separately. Throws
/// std::runtime_error "Critical internal error, EQ capability mismatch" for
/// a filter of another section count, std::out_of_range for a profile missing
/// from the enable or customization table.
std::vector<std::uint8_t> make_image(const profile_dsp_parameters& parameters, const upload_request& request);

/// "Z{n}SLO{d}" for a speaker: the level clamped to +-12 dB and rounded to
/// 0.5 dB steps, halves away from zero. A level that is not a finite number
/// throws std::out_of_range (finite_for_device), so the upload that would
/// send it is never built.
basic_command set_level_command(std::uint64_t zone_number, const speaker* spkr, double level_db);

/// The whole upload into the measured zone: the image in program blocks, the
/// crossover and the three levels, the upload time and the name, the power
/// check (which waits three seconds and accepts whatever the zone answers)
/// and the correction switched on.
std::unique_ptr<basic_pcommand_generator> upload_commands(const profile_dsp_parameters& parameters,
                                                          const measurement_context_implementation& context,
                                                          const upload_request& request);

/// Erases the correction of every zone, under exclusive control of each.
std::unique_ptr<basic_command_generator> erase_commands(bool z8);

std::vector<std::string> property_names();
std::shared_ptr<target_property> lookup_property(std::string_view name);

}  // namespace vyk::rzn_internal
