#pragma once

// What the tests of the full measurement share.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/commands/command_generators.h"
#include "procedures/full_measurement_proc.h"

namespace vyk::testing {

using measurement_err = full_measurement_proc::err_t;

/// Commands that set each mnemonic to its value, in order.
inline std::unique_ptr<command_generator> setters(std::vector<std::pair<std::string, std::string>> values) {
    auto g = std::make_unique<basic_command_generator>();
    for (const auto& [mnemonic, value] : values) g->add(0, "set " + mnemonic, mnemonic, value);
    return g;
}

}  // namespace vyk::testing
