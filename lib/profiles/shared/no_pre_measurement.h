#pragma once

#include <memory>
#include <utility>

#include "device/commands/command_generator.h"
#include "device/measurement_context.h"
#include "device/quick_measurement_context.h"

namespace vyk {

// For the families that ask the device nothing before a measurement and keep
// no per-measurement state: no list to run and no context. Callers treat both
// as absent rather than empty.

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<measurement_context>> no_pre_measurement_commands();

std::pair<std::unique_ptr<command_generator>, std::unique_ptr<quick_measurement_context>>
no_pre_quick_measurement_commands();

}  // namespace vyk
