#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "transport/usb/usb_device_connection.h"

namespace vyk::usb_devices {

using mini_pals::discovery_and_connection::device_connection;
using mini_pals::discovery_and_connection::device_connection_interruption_hook;
using mini_pals::discovery_and_connection::usb_device_connection;

/// Lets the command layer speak to the older USB subwoofers like to any text
/// device: performs the pseudo-commands at the start of a sent text on the
/// device and answers reads from its own queue of synthesized replies before
/// it reads the device. A refusal of the device ("!...") reads as an empty
/// reply; the next "<GET>" reports it as "!;".
class old_dqs_subs_connection : public device_connection {
public:
    using sleep_function = std::function<void(std::chrono::milliseconds)>;

    old_dqs_subs_connection(std::shared_ptr<usb_device_connection> inner, sleep_function sleep);

    hdevice_descriptor_t info() override;
    std::size_t sendBytes(const char* data, std::size_t length) override;
    std::size_t readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) override;
    bool is_open() override;
    void close(const device_connection_interruption_hook& hook) override;
    void reconnect(const device_connection_interruption_hook& hook) override;

    /// Transfer timeout set on both pipes when the device is opened.
    static constexpr std::uint32_t pipe_timeout_ms = 10000;
    /// Wait of one read while stale input is drained, and the most reads that
    /// return something before the drain stops.
    static constexpr std::uint64_t drain_read_timeout_ms = 500;
    static constexpr int drain_max_reads = 5;
    /// Largest piece read from the device at once.
    static constexpr std::size_t device_read_size = 255;

private:
    void perform_vsr(const std::string& text);
    void perform_raw_send(const std::string& text);
    /// Reads and logs stale input; returns the byte count of the last read.
    std::size_t drain();

    std::shared_ptr<usb_device_connection> inner_;
    std::deque<std::string> pending_replies_;
    std::string last_sent_;
    std::string last_reply_;
    sleep_function sleep_;
};

/// Builds the adapter around an unopened connection; `reconnect` opens it.
/// An empty `sleep` waits for real.
std::shared_ptr<device_connection> make_old_dqs_subs_connection(std::shared_ptr<usb_device_connection> inner,
                                                                 old_dqs_subs_connection::sleep_function sleep = {});

}  // namespace vyk::usb_devices
