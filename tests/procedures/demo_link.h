#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "transport/dc_exception.h"
#include "transport/demo/shim_connection.h"

namespace vyk::testing {

/// The engine's connection to a demo device, with a link the test can break:
/// it records every command text sent (split at ';'), fails the sends a test
/// chooses, and can go down as a whole (sends and reopening fail) until the
/// test brings it up again.
class demo_link final : public device_shim::shim_connection {
public:
    using shim_connection::shim_connection;

    std::size_t sendBytes(const char* data, std::size_t length) override {
        const std::string text(data, length);
        {
            std::lock_guard lock(mutex_);
            if (!down && fail_send && fail_send(text)) {
                down = take_down_on_failure;
                throw_down();
            }
            if (down) {
                throw_down();
            }
            stream_.append(text);
        }
        return shim_connection::sendBytes(data, length);
    }

    void reconnect(const mini_pals::discovery_and_connection::device_connection_interruption_hook& hook) override {
        if (down) {
            throw mini_pals::discovery_and_connection::dc_exception("the demo link is down", "reconnect");
        }
        shim_connection::reconnect(hook);
    }

    std::vector<std::string> sent() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> texts;
        std::size_t from = 0;
        for (std::size_t end; (end = stream_.find(';', from)) != std::string::npos; from = end + 1) {
            texts.push_back(stream_.substr(from, end + 1 - from));
        }
        return texts;
    }
    std::size_t times_sent(const std::string& text) const {
        const auto texts = sent();
        return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
    }

    /// Called with each text before it is sent; true fails that send. Set it
    /// before the engine runs.
    std::function<bool(const std::string&)> fail_send;
    /// A failed send takes the whole link down.
    bool take_down_on_failure = false;
    std::atomic<bool> down{false};

private:
    [[noreturn]] static void throw_down() {
        throw mini_pals::discovery_and_connection::dc_exception("the demo link is down", "sendBytes");
    }

    mutable std::mutex mutex_;
    std::string stream_;
};

/// A fail_send that fails the first send of `text` only.
inline std::function<bool(const std::string&)> fail_first(std::string text) {
    return [text = std::move(text), done = false](const std::string& sent) mutable {
        if (done || sent != text) {
            return false;
        }
        done = true;
        return true;
    };
}

}  // namespace vyk::testing
