#pragma once

#include <memory>
#include <string_view>

#include "device/commands/basic_command.h"
#include "device/commands/command_generators.h"
#include "device/crossover_option_set.h"

namespace vyk {
class speaker;
}

namespace vyk::pe_esl_detail {

// The commands of the electrostatic speakers. In a pair the program talks to
// the primary ("Left Woofer") and reaches the second speaker ("Right Woofer")
// through it: every mnemonic meant for the second speaker starts with "F1".

inline constexpr std::string_view second_speaker_prefix = "F1";

/// "{prefix}VYKCRP" "1" (start) or "0" (stop), reply mode 0, 5000 ms.
basic_command sweep_command(std::string_view prefix, bool start);
/// "{prefix}VYKREQ" "1" (enter) or "0" (exit). The speakers answer the
/// getter with a shortened echo, so a reply is accepted when it is a prefix of
/// the setter text that does not end with "?".
basic_command mode_command(std::string_view prefix, bool enter);

/// Stop ("None", null or `stop`): the primary, then the second speaker of a
/// pair. "Right Woofer": the start with "F1". Any other speaker: the start
/// for the primary.
std::unique_ptr<basic_command_generator> sweep_commands(bool pair, const speaker* spkr, bool stop);
/// The mode command for the primary, then for the second speaker of a pair.
std::unique_ptr<basic_command_generator> mode_commands(bool pair, bool enter);

/// The family's crossover choice: 500 Hz only.
const crossover_option_set& crossover_options();

}  // namespace vyk::pe_esl_detail
