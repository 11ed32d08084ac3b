#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "device/commands/basic_command.h"
#include "device/commands/command_generators.h"
#include "model/version.h"

namespace vyk {
class speaker;
}

namespace vyk::q4_priv {

// The fixed commands of measurement mode. Each call makes a new object: the
// engine writes a command's reply into it, so one object shared by the
// generators of two connections would let one connection's reply show up in
// (or be overwritten by) the other's.
std::shared_ptr<basic_command> q4_power_on_command();
std::shared_ptr<basic_command> q4_enter_vyk_mode_command();
std::shared_ptr<basic_command> q4_exit_vyk_mode_command();

/// Entering: the power-state check (which skips power-on and its 15 s wait
/// on a device that is already on), power on, 15 s and 5 s waits, then
/// "CTRL0" "1". Leaving: "CTRL0" "0" alone.
std::unique_ptr<shared_command_generator> q4_measurement_mode_commands(bool enter);
/// Appends the entry into measurement mode to `generator`, whose commands
/// before it stay as they are. The power-state check skips within
/// `generator`, so it must be the generator that runs.
void append_q4_measurement_mode_entry(shared_command_generator& generator);
/// The chirp on `spkr` ("None" and null stop it), followed, when starting a
/// speaker, by the wait for the sweep to begin. Throws std::invalid_argument
/// "invalid T specified" for a speaker the family has no chirp bit for.
std::unique_ptr<basic_pcommand_generator> q4_sweep_commands(const speaker* spkr, bool stop);
std::unique_ptr<basic_command_generator> q4_poke_commands();
/// Clears the validity flag, the upload time and the correction name,
/// inside measurement mode.
std::unique_ptr<shared_command_generator> q4_erase_commands();

/// Exactly "x.y.z" with decimal components; anything else gives no value.
std::optional<version_t> q4_try_parse_version(std::string_view text);

}  // namespace vyk::q4_priv
