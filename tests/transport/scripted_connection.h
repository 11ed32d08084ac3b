#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "transport/dc_exception.h"
#include "transport/device_connection.h"

namespace vyk::test {

namespace dac = vyk::mini_pals::discovery_and_connection;

/// A connection whose peer is a script: every sent text may queue reply chunks, and
/// reads hand the queued chunks out one per call. With nothing queued, a read waits
/// its timeout (the engine's waits are short in these tests), or hands it to
/// `waited` when that is set, and returns 0.
class scripted_connection : public dac::device_connection {
public:
    std::function<std::vector<std::string>(const std::string& sent)> respond = [](const std::string&) {
        return std::vector<std::string>{};
    };
    std::deque<std::string> incoming;
    std::vector<std::string> sent;
    std::vector<std::uint64_t> read_timeouts;
    bool open = true;
    int reconnects = 0;
    int closes = 0;
    bool fail_reconnect = false;
    std::function<void()> on_reconnect;
    /// Takes the place of a read's wait: a test clock moves by it, say.
    std::function<void(std::uint64_t timeout_ms)> waited;
    hdevice_descriptor_t descriptor;

    virtual ~scripted_connection() = default;

    hdevice_descriptor_t info() override { return descriptor; }

    std::size_t sendBytes(const char* data, std::size_t length) override {
        if (!open) throw dac::dc_exception("attempted to convert an invalid Socket to the raw type", "SOCKET");
        sent.emplace_back(data, length);
        for (auto& chunk : respond(sent.back())) incoming.push_back(std::move(chunk));
        return length;
    }

    std::size_t readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) override {
        read_timeouts.push_back(timeout_ms);
        if (!open) throw dac::dc_exception("attempted to convert an invalid Socket to the raw type", "SOCKET");
        if (incoming.empty()) {
            if (waited) {
                waited(timeout_ms);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(timeout_ms));
            }
            return 0;
        }
        std::string& chunk = incoming.front();
        const std::size_t n = std::min(capacity, chunk.size());
        chunk.copy(buffer, n);
        chunk.erase(0, n);
        if (chunk.empty()) incoming.pop_front();
        return n;
    }

    bool is_open() override { return open; }
    void close(const dac::device_connection_interruption_hook&) override {
        ++closes;
        open = false;
    }
    void reconnect(const dac::device_connection_interruption_hook&) override {
        ++reconnects;
        if (fail_reconnect) throw dac::dc_exception("got system error code 111", "connect");
        open = true;
        if (on_reconnect) on_reconnect();
    }
};

}  // namespace vyk::test
