#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "device/commands/command_generators.h"
#include "device/profile_dsp_parameters.h"
#include "device/upload_request.h"

namespace vyk::hx {

/// The coefficient image (encoding A): per sampling frequency and upload
/// speaker the filter's sections with its gain and level folded into the last
/// one, then, unless `single_unit`, two crossover sections per combination
/// and rate. Throws std::runtime_error "Critical internal error, EQ capability
/// mismatch" for a filter of another section count, std::out_of_range for a
/// profile missing from a table or a word that does not fit. A speaker
/// without a level is at 0 dB (only measured speakers have one).
std::vector<std::uint8_t> make_image(const profile_dsp_parameters& parameters, bool single_unit,
                                     const upload_request& request);

/// The whole upload: the image framed in program blocks, with the 8-byte
/// header on the single unit and the 12-byte one elsewhere.
std::unique_ptr<basic_command_generator> upload_commands(const profile_dsp_parameters& parameters, bool single_unit,
                                                         const upload_request& request);

}  // namespace vyk::hx
