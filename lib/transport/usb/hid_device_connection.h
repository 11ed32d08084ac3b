#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "pals/usb/hid_api.h"
#include "transport/usb/transport_interfaces.h"

namespace vyk::mini_pals::discovery_and_connection {

/// Talks to a HID subwoofer in 64-byte reports: a command text of hexadecimal
/// digit pairs goes out as the payload of one report; the reply report reads
/// back as hexadecimal text ending in ";". Open from construction.
class hid_device_connection : public device_connection {
public:
    /// Opens the device at the descriptor's address; throws dc_exception.
    hid_device_connection(hdevice_descriptor_t descriptor, std::shared_ptr<hid_api> api);
    virtual ~hid_device_connection() = default;

    hdevice_descriptor_t info() override;
    std::size_t sendBytes(const char* data, std::size_t length) override;
    /// The timeout is not used: the reply was waited for when the command went out.
    std::size_t readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) override;
    /// As readBytes; a wait for a report is taken in slices of at most
    /// `read_slice_ms`, and the hook ends it between two of them.
    std::size_t read_interruptibly(char* buffer, std::size_t capacity, std::uint64_t timeout_ms,
                                   const device_connection_interruption_hook& hook) override;
    bool is_open() override;

    /// The longest wait of one report read of an interruptible read.
    static constexpr int read_slice_ms = 100;
    void close(const device_connection_interruption_hook& hook) override;
    void reconnect(const device_connection_interruption_hook& hook) override;

private:
    /// Opens the device at the descriptor's address and checks that it is the
    /// one described; throws dc_exception with `where` otherwise.
    std::shared_ptr<hid_device_handle> open_same_device(const char* where) const;

    hdevice_descriptor_t descriptor_;
    std::shared_ptr<hid_api> api_;
    std::shared_ptr<hid_device_handle> device_;
    std::vector<std::uint8_t> rx_payload_;
    bool rx_ready_ = false;
};

/// Writes `length` bytes (at most 62) as the payload of one report; true only
/// when the whole report was written.
bool write_report(hid_device_handle& device, const std::uint8_t* bytes, std::size_t length);

/// Reads one report (waiting at most 1000 ms) and puts its payload into
/// `payload`; false when nothing valid arrived.
bool read_report(hid_device_handle& device, std::vector<std::uint8_t>& payload);

}  // namespace vyk::mini_pals::discovery_and_connection
