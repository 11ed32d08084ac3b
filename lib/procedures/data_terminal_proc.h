#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "procedure_base/async_proc.h"

namespace vyk {

/// The data terminal tool: sends the user's raw texts to the connected device
/// and hands back whatever the device sends, as it arrives.
class data_terminal_proc : public async_resumable {
public:
    enum class err_t : std::int32_t {
        /// Sending a text failed; the text is dropped.
        send_failed = 0,
        /// The connection is closed, a read failed, or the reconnect after a
        /// retry failed.
        connection_lost = 1,
    };

    /// Starts listening until a cancel; `received` gets the bytes of each
    /// read. Nothing when a task exists.
    virtual void start_monitoring(std::function<void(std::string)> received) = 0;
    /// Queues `text` to be sent exactly as given, replacing a text not taken
    /// yet (whose callback is then never called); `sent` is posted once it is
    /// out. An empty text means nothing to send.
    virtual void send(std::string text, std::function<void()> sent) = 0;
};

}  // namespace vyk
