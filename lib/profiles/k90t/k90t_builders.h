#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "device/commands/command_generators.h"

namespace vyk::keelsons_90t_detail {

// The speaker's state queries. Each appends one query (reply mode 0, default
// timeout) whose parser writes into the given member, which must outlive the
// run of the list; a reply the parser refuses fails the command and leaves the
// member as it was.

/// "BTPAIR": whether the two speakers are paired (a hexadecimal number, not 0).
basic_pcommand_generator& add_pairing_check(basic_pcommand_generator& generator, bool& paired);
/// "CHAN": the connected speaker's channel letter ('L' or 'R'); exactly one
/// character is taken.
basic_pcommand_generator& add_channel_check(basic_pcommand_generator& generator, char& channel);
/// "IDF": the speaker's name, the whole value text.
basic_pcommand_generator& add_friendly_name_check(basic_pcommand_generator& generator, std::string& name);

/// Asks "BTPAIR" again where the list stands and, when the live reply value is
/// `expected`, skips the next `count` commands of `generator` (which must be
/// the list the command is appended to). Its own reply is awaited only for the
/// getter (reply mode 1).
basic_pcommand_generator& add_pairing_skip(basic_pcommand_generator& generator, const char* expected,
                                           std::size_t count);
/// `prefix` + "CTRL" with "1" (acquire) or "0" (release).
basic_pcommand_generator& add_exclusive_control(basic_pcommand_generator& generator, const char* prefix, bool take);
/// `mnemonic` ("lZ1POW", "rZ1POW", "Z1POW") "1", named "power on...", default
/// timeout.
basic_pcommand_generator& add_power_on(basic_pcommand_generator& generator, const char* mnemonic);
/// With `paired` the command goes to the left ("l" + mnemonic) and then to the
/// right speaker ("r" + mnemonic); otherwise once, unprefixed.
basic_pcommand_generator& add_for_each_speaker(basic_pcommand_generator& generator, bool paired, const char* name,
                                               const char* mnemonic, const char* value,
                                               std::optional<std::int64_t> timeout_ms = std::nullopt);
basic_command_generator& add_for_each_speaker(basic_command_generator& generator, bool paired, const char* name,
                                              const char* mnemonic, const char* value);

}  // namespace vyk::keelsons_90t_detail
