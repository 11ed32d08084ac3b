#include "procedures/stop_commands.h"

#include <exception>

#include "pals/common/logger.h"

namespace vyk {
namespace {
constinit logger_handle log_{"VYKLIB"};
}

bool send_stop_commands(connection_helper& engine, const std::unique_ptr<command_generator>& stop) {
    const auto restore = engine.override_settings(connection_helper::settings{nullptr, false, true});
    return engine.execute_with_retry(stop);
}

void send_stop_commands_unwinding(connection_helper& engine, const std::unique_ptr<command_generator>& stop) noexcept {
    try {
        send_stop_commands(engine, stop);
    } catch (const std::exception& e) {
        VYK_LOG_ERROR(log_, "stop commands failed: {}", e.what());
    } catch (...) {
        // A cancel or pause that reached a reconnect of the stop commands: the
        // task is ending anyway.
        VYK_LOG_ERROR(log_, "stop commands interrupted");
    }
}

}  // namespace vyk
