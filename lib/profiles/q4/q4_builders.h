#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/command_properties.h"
#include "device/commands/command_generator.h"
#include "device/commands/command_kinds.h"
#include "device/fixed_properties.h"

namespace vyk {

/// Builders of the q4 receivers' power-on sequence, fixed waits and
/// properties. Every wait is a `sleep_command`: it sends "IDS?;" and waits
/// once the reply is verified, so a device that stopped answering ends the
/// wait with a failure instead of a silent pause.

/// Asks "Z1POW" and, when the device reports exactly "1", takes the next
/// `count` commands of `generator` off it unrun. Any other text (a trailing
/// blank included) runs them.
std::shared_ptr<conditional_skip_x_command> make_power_state_skip(command_generator* generator, std::size_t count);
std::shared_ptr<sleep_command> make_power_on_wait(int seconds, int reply_mode);
std::shared_ptr<sleep_command> make_stabilize_wait(int seconds, int reply_mode);
sleep_command make_sweep_start_wait(std::int64_t milliseconds, int reply_mode);

/// The device's name, "GCDN", sent as hexadecimal UTF-8.
std::unique_ptr<utf8_encoded_readonly_property> make_friendly_name_property();
/// Any read-only text that the device sends as hexadecimal UTF-8.
std::unique_ptr<utf8_encoded_readonly_property> make_utf8_readonly_property(std::string key, std::string query);
/// Null stays null.
std::shared_ptr<target_property> share_utf8_readonly_property(std::unique_ptr<utf8_encoded_readonly_property> p);
/// "menu_state" fixed at `value`, for the models without a menu-state query.
std::shared_ptr<static_property_impl> make_menu_state_property(std::uint8_t value);
/// "z2pvolume": a real read with parse_real and written without a format.
std::unique_ptr<basic_property_impl> make_z2pvolume_property(std::string query, basic_property_impl::shared_commands before,
                                                             basic_property_impl::shared_commands after);
/// "fts_googlehome": a bool; `readback_flag` 1 writes with a verified
/// read-back, 0 sends the setter unawaited and then queries.
std::unique_ptr<basic_property_impl> make_fts_googlehome_property(std::string query, int readback_flag);

/// Copies the 8 bytes of `value` into `buffer` at `position`, least
/// significant first, and returns position + 8. The buffer must hold them.
std::size_t put_u64_bytes(std::uint8_t* buffer, std::size_t position, std::uint64_t value);

/// Raises `flag` when any list of the range has an element; never lowers it.
template <class Range>
bool any_non_empty(const Range& lists, bool& flag) {
    for (const auto& list : lists) {
        if (!list.empty()) {
            flag = true;
            break;
        }
    }
    return flag;
}

}  // namespace vyk
