#include "procedures/stop_commands.h"

#include <exception>

#include "pals/common/logger.h"

namespace vyk {
namespace {
constinit logger_handle stop_commands_log{"VYKLIB"};
}

bool send_stop_commands(connection_helper& engine, const std::unique_ptr<command_generator>& stop) {
    // They bring the device back after a cancel or a pause too: a device left
    // sweeping is worse than a cancel that waits for its answers.
    const auto uninterrupted = engine.suspend_interruption();
    const auto restore = engine.override_settings(connection_helper::settings{nullptr, false, true});
    return engine.execute_with_retry(stop);
}

void send_stop_commands_unwinding(connection_helper& engine, const std::unique_ptr<command_generator>& stop) noexcept {
    try {
        send_stop_commands(engine, stop);
    } catch (const std::exception& e) {
        VYK_LOG_ERROR(stop_commands_log, "stop commands failed: {}", e.what());
    } catch (...) {
        VYK_LOG_ERROR(stop_commands_log, "stop commands failed with an unknown exception");
    }
}

}  // namespace vyk
