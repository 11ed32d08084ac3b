#pragma once

#include <memory>
#include <string>

#include "device/commands/command_generators.h"
#include "device/profile_dsp_parameters.h"
#include "device/upload_request.h"

namespace vyk::ven_amp_and_preamp {

class measurement_context_implementation;

/// The whole upload: the coefficient image of all four memories in program
/// blocks, then every memory's settings, then the upload time, the name, the
/// correction on for all inputs and the save. A disabled memory takes the
/// filters, subwoofer arrangement and crossover of "Profile 1" and keeps its
/// own name, levels, distances and phases. Throws std::out_of_range for a
/// memory missing from the enables, names, customizations or context,
/// std::runtime_error "Critical internal error, EQ capability mismatch" for a
/// filter of the wrong size, std::out_of_range for a level or phase that is
/// not a finite number (finite_for_device); nothing is returned then.
std::unique_ptr<basic_command_generator> upload_commands(const profile_dsp_parameters& parameters,
                                                         const measurement_context_implementation& context,
                                                         const upload_request& request);

}  // namespace vyk::ven_amp_and_preamp
