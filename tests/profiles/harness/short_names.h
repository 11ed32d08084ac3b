#pragma once

// Short names the profile tests share.

#include <string>
#include <vector>

#include "device/commands/command.h"
#include "profiles/harness/golden_list.h"

namespace vyk::test {

/// Texts in their order: what a list sends, what a device answers, names.
using strings = std::vector<std::string>;
/// A getter's verdict on a reply.
using VGR = command::VGR;
/// One command as a golden list holds it.
using golden = golden_command;

}  // namespace vyk::test
