#pragma once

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

}  // namespace vyk::keelsons_90t_detail
