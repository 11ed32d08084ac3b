#pragma once

#include "device/profile_catalog.h"

namespace vyk::profiles {

/// Every device family's static profiles in registration order, by list kind.
const profile_catalog& program_catalog();

/// Installs the program's catalog as the one the registries are built from;
/// the program calls this once at start-up.
void install_program_catalog();

}  // namespace vyk::profiles
