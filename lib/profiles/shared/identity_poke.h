#pragma once

#include <memory>

#include "device/commands/command_generators.h"

namespace vyk {

/// The poke of the receivers and amplifiers that answer the identity query:
/// one "IDS?;" (reply mode 0, named "poke", no setter). Its answer wakes the
/// link and shows that the device is still there; the text is not read.
std::unique_ptr<basic_command_generator> make_identity_poke_commands();

}  // namespace vyk
