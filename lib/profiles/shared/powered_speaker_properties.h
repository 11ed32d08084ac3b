#pragma once

#include <memory>
#include <string_view>

#include "device/target_property.h"

namespace vyk {

/// The device settings that the powered subwoofers and the speaker pair share:
/// correction switch and state, firmware version, volume, test tone, low-pass,
/// phase, polarity, bass, name, passcode, factory reset and serial number.
/// `supports_mobile` is the value of the static "supports_vyk_mobile". A new
/// property for one of these names, an empty pointer for any other.
///
/// "passcode" ("SPC") is marked secret, so the command engine never writes its
/// value to the log.
std::shared_ptr<target_property> make_powered_speaker_property(std::string_view name, bool supports_mobile);

/// "check_passcode" ("CPC"): the one-character lock state ("0" locked), kept
/// as text; a reply of any other length is refused. Marked secret like the
/// passcode, because its setter carries the code the user typed; for the same
/// reason a value with ";", a control character or a trailing "?" is refused
/// (std::invalid_argument, nothing sent).
std::shared_ptr<target_property> make_passcode_state_property();

}  // namespace vyk
