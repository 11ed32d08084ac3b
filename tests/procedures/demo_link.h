#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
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
/// test brings it up again. A gate can hold one command on its way, as a
/// device that takes its time (switching its mode, say): see hold_at.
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
        {
            std::lock_guard lock(gate_mutex_);
            // Paced, the device receives what was held in order; a single
            // hold is given up.
            if (hold_each_ && !held_.empty() && !delivered_) shim_connection::sendBytes(held_.data(), held_.size());
            held_.clear();
            delivered_ = false;
            gate_changed_.notify_all();
            if (hold_at_ && hold_at_(text)) {
                if (!hold_each_) hold_at_ = nullptr;
                held_ = text;
                arrived_ = false;
                if (!deliver_held) return length;
                // The device has it; only its reply waits for the gate.
                delivered_ = true;
                return shim_connection::sendBytes(data, length);
            }
        }
        return shim_connection::sendBytes(data, length);
    }

    /// Holds the first send whose text `at` accepts: it reaches the device
    /// only when the test calls open(), and the engine's wait for its reply
    /// waits for that, ended early only as every device wait is (a cancel or
    /// a pause). A later send gives the held one up (it never arrives), so a
    /// command sent again, or the stop commands after a cancel, go through.
    void hold_at(std::function<bool(const std::string&)> at) {
        std::lock_guard lock(gate_mutex_);
        hold_at_ = std::move(at);
        hold_each_ = false;
    }
    /// Paces the device: holds every send as hold_at holds one, each until
    /// its open() or the next send (a command whose reply nobody waits for
    /// reaches the device before the next one).
    void hold_each() {
        std::lock_guard lock(gate_mutex_);
        hold_at_ = [](const std::string&) { return true; };
        hold_each_ = true;
    }
    /// Lets the held command through.
    void open() {
        std::string held;
        {
            std::lock_guard lock(gate_mutex_);
            opened_ = true;
            held = std::exchange(held_, std::string());
            if (std::exchange(delivered_, false)) held.clear();
            gate_changed_.notify_all();
        }
        if (!held.empty()) shim_connection::sendBytes(held.data(), held.size());
    }
    /// The engine has waited at the gate for a held command's reply.
    bool reached() const { return arrivals() > 0; }
    /// How many held commands the engine has waited at so far.
    std::size_t arrivals() const {
        std::lock_guard lock(gate_mutex_);
        return arrivals_;
    }
    bool opened() const {
        std::lock_guard lock(gate_mutex_);
        return opened_;
    }

    std::size_t read_interruptibly(char* buffer, std::size_t capacity, std::uint64_t timeout_ms,
                                   const mini_pals::discovery_and_connection::device_connection_interruption_hook& hook) override {
        bool waited = false;
        {
            std::unique_lock lock(gate_mutex_);
            waited = !held_.empty();
            if (waited && !arrived_) {
                arrived_ = true;
                ++arrivals_;
            }
        }
        if (waited) {
            mini_pals::discovery_and_connection::run_interruptible(
                hook,
                [this] {
                    std::lock_guard lock(gate_mutex_);
                    woken_ = true;
                    gate_changed_.notify_all();
                },
                [this] {
                    std::unique_lock lock(gate_mutex_);
                    gate_changed_.wait(lock, [this] { return held_.empty() || woken_; });
                    woken_ = false;
                });
            std::lock_guard lock(gate_mutex_);
            if (!held_.empty()) return 0;
        }
        return shim_connection::readBytes(buffer, capacity, timeout_ms);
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
    /// A held command reaches the device at once; only the engine's wait for
    /// its reply waits for the gate. Set it before the engine runs.
    bool deliver_held = false;
    std::atomic<bool> down{false};

private:
    [[noreturn]] static void throw_down() {
        throw mini_pals::discovery_and_connection::dc_exception("the demo link is down", "sendBytes");
    }

    mutable std::mutex mutex_;
    std::string stream_;
    mutable std::mutex gate_mutex_;
    std::condition_variable gate_changed_;
    std::function<bool(const std::string&)> hold_at_;
    std::string held_;
    bool hold_each_ = false;
    bool arrived_ = false;
    std::size_t arrivals_ = 0;
    bool opened_ = false;
    bool woken_ = false;
    bool delivered_ = false;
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
