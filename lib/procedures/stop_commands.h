#pragma once

#include <memory>

#include "device/commands/command_generator.h"
#include "transport/connection_helper.h"

namespace vyk {

/// Stops what the device is doing (a sweep, say) whatever happened before:
/// runs `stop` with the settings {no progress callback, retry off, reconnect
/// on}, under which a failure disconnects the device instead of retrying, so
/// that the next step reconnects. The previous settings come back afterwards.
/// The engine's interruption hook is set aside meanwhile: a cancel or a pause
/// cuts none of the commands short. The result of the run.
bool send_stop_commands(connection_helper& engine, const std::unique_ptr<command_generator>& stop);

/// As send_stop_commands, for cleanup while an exception unwinds: never raises
/// (a failure is logged and ignored).
void send_stop_commands_unwinding(connection_helper& engine, const std::unique_ptr<command_generator>& stop) noexcept;

}  // namespace vyk
