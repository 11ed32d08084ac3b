#pragma once

// Runs a profile's command list through the real command engine against a
// scripted device, as a procedure would: the engine walks the generator with
// has_next/next, so a command that moves the generator's position (a skip, a
// resume) is honoured. Every reply wait is recorded instead of slept.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/commands/command_generator.h"
#include "device/commands/reply_wait.h"
#include "transport/connection_helper.h"
#include "transport/scripted_connection.h"

namespace vyk::test {

/// Replaces the process's reply wait while it lives: waits are recorded and
/// return at once. The previous wait comes back at the end.
class recorded_reply_waits {
public:
    recorded_reply_waits()
        : previous_(install_reply_wait([this](std::chrono::milliseconds d) { waits.push_back(d); })) {}
    ~recorded_reply_waits() { install_reply_wait(std::move(previous_)); }
    recorded_reply_waits(const recorded_reply_waits&) = delete;
    recorded_reply_waits& operator=(const recorded_reply_waits&) = delete;

    std::vector<std::chrono::milliseconds> waits;

private:
    reply_wait_function previous_;
};

using device_script = std::function<std::vector<std::string>(const std::string& sent)>;

/// A device that acknowledges every setter by echoing it without ";" and
/// answers getters (text ending in "?;") from `answer`, which gets the
/// mnemonic; an empty answer stays silent.
inline device_script echoing_device(std::function<std::string(const std::string& mnemonic)> answer) {
    return [answer = std::move(answer)](const std::string& sent) -> std::vector<std::string> {
        if (sent.ends_with("?;")) {
            const std::string reply = answer(sent.substr(0, sent.size() - 2));
            if (reply.empty()) return {};
            return {reply + ";"};
        }
        return {sent};
    };
}

struct engine_run {
    bool ok = false;
    std::vector<std::string> sent;
    std::vector<std::chrono::milliseconds> waits;
};

/// Runs the list once through a fresh engine over a scripted connection.
inline engine_run run_through_engine(command_generator& generator, device_script device) {
    recorded_reply_waits waits;
    auto connection = std::make_shared<scripted_connection>();
    connection->respond = std::move(device);
    connection_helper engine(connection);
    engine_run run;
    run.ok = engine.execute_internal(&generator);
    run.sent = connection->sent;
    run.waits = waits.waits;
    return run;
}

}  // namespace vyk::test
