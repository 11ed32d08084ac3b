#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/models/usb_device_table.h"
#include "pals/usb/usb_api.h"
#include "transport/usb/usb_device_connection.h"

namespace vyk::mini_pals::discovery_and_connection {

/// Talks to a USB device over its first pair of bulk pipes (models without a
/// release number, on the interface after the first) or interrupt pipes
/// (models told apart by release number, on the first interface).
/// Built closed; `reconnect` opens it.
class libusb_device_connection : public usb_device_connection {
public:
    libusb_device_connection(hdevice_descriptor_t descriptor, usb_device_entry entry, std::string device_path,
                             std::shared_ptr<usb_api> api);
    ~libusb_device_connection() override;

    hdevice_descriptor_t info() override;
    std::size_t sendBytes(const char* data, std::size_t length) override;
    std::size_t readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) override;
    /// A transfer cannot be interrupted: the wait is taken in slices of at
    /// most `read_slice_ms`, and the hook ends it between two of them. With a
    /// pipe timeout set, a transfer that runs into it fails: the wait is then
    /// one transfer, as readBytes takes it.
    std::size_t read_interruptibly(char* buffer, std::size_t capacity, std::uint64_t timeout_ms,
                                   const device_connection_interruption_hook& hook) override;
    bool is_open() override;
    void close(const device_connection_interruption_hook& hook) override;
    void reconnect(const device_connection_interruption_hook& hook) override;
    bool control_request(std::uint16_t value) override;
    void set_timeout(std::uint32_t milliseconds) override;

    /// Drops the device: clears the open flag, releases the interface and
    /// closes the handle.
    virtual void release();

    /// How long a write of `length` bytes may take: 50 ms per byte plus 500 ms.
    static std::uint64_t write_timeout_ms(std::size_t length);

    /// Timeout of vendor control requests.
    static constexpr unsigned int control_timeout_ms = 5000;
    /// The longest transfer of an interruptible read.
    static constexpr std::uint64_t read_slice_ms = 100;

protected:
    /// One transfer on the input pipe into `buffer`, whose length is a whole
    /// number of packets; returns the bytes read, 0 when the wait ran out.
    std::size_t read_pipe(unsigned char* buffer, std::size_t length, std::uint64_t timeout_ms);

    /// Whether the connection is open and has an input pipe.
    bool has_input() const { return opened_ && handle_ != nullptr && in_pipe_ != no_pipe; }
    std::uint8_t in_pipe() const { return in_pipe_; }
    std::uint16_t in_packet_size() const { return in_packet_size_; }
    usb_transfer_type pipe_type() const { return pipe_type_; }
    usb_device_handle* handle() const { return handle_.get(); }

private:
    static constexpr std::uint8_t no_pipe = 0xFF;

    /// Whether the device now at the path is the one this connection was
    /// made for (the handle is open).
    bool is_same_device() const;

    /// The bound of one transfer: the caller's wait, or the pipe timeout when
    /// that is shorter (then `pipe_bound` is set).
    unsigned int transfer_timeout(std::uint64_t wait_ms, bool& pipe_bound) const;

    hdevice_descriptor_t descriptor_;
    usb_device_entry entry_;
    std::string device_path_;
    std::shared_ptr<usb_api> api_;
    std::unique_ptr<usb_device_handle> handle_;
    int interface_number_ = -1;
    usb_transfer_type pipe_type_;
    std::uint8_t in_pipe_ = no_pipe;
    std::uint8_t out_pipe_ = no_pipe;
    std::uint16_t in_packet_size_ = 64;
    std::uint32_t pipe_timeout_ms_ = 0;
    /// Bytes of the last packet that did not fit the caller's buffer.
    std::vector<unsigned char> unread_;
    bool opened_ = false;
};

/// The variant of the stereo amplifier family: after every read it discards
/// one pending input packet, so that a stale reply cannot be taken for the
/// answer to the next command.
class renesas_usb_device_connection : public libusb_device_connection {
public:
    using libusb_device_connection::libusb_device_connection;

    std::size_t readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) override;
    /// Drains once, after the whole wait.
    std::size_t read_interruptibly(char* buffer, std::size_t capacity, std::uint64_t timeout_ms,
                                   const device_connection_interruption_hook& hook) override;

    /// Discards one pending input packet, waiting at most 3 ms for it.
    void drain_input();

    static constexpr unsigned int drain_timeout_ms = 3;
};

}  // namespace vyk::mini_pals::discovery_and_connection
