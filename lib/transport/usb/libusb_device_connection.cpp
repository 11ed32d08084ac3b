/*
 * Drives a USB device over one claimed interface with libusb-style transfers. reconnect opens the
 * device path, checks that it is still the device described, claims the interface and picks the
 * first IN and first OUT endpoint of the connection's transfer type. sendBytes and readBytes then
 * move data on those pipes, and reads are rounded up to whole packets with the surplus kept in
 * unread_ for the next read. Failures that leave the pipe unusable call release, which clears
 * opened_, so later sends throw until reconnect. The renesas variant discards one more input
 * packet after every read.
 */
#include "transport/usb/libusb_device_connection.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstring>
#include <memory>

#include <fmt/format.h>

#include "transport/usb/usb_device_finder.h"
#include "transport/usb/usb_string_descriptor.h"

namespace vyk::mini_pals::discovery_and_connection {
namespace {

/// Errors the stack reports before a transfer starts (the request was refused),
/// as opposed to a transfer that started and then failed.
bool refused(int rc) {
    // Used only to choose the exception message after a failed transfer; both kinds release the
    // connection.
    switch (rc) {
        case usb_result::error_no_device:
        case usb_result::error_access:
        case usb_result::error_not_found:
        case usb_result::error_busy:
        case usb_result::error_invalid_param:
        case usb_result::error_no_mem:
        case usb_result::error_not_supported:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Nothing is opened here, so the connection stays closed until reconnect. A release number of -1
// selects bulk pipes, and any other value selects interrupt pipes.
libusb_device_connection::libusb_device_connection(hdevice_descriptor_t descriptor, usb_device_entry entry,
                                                   std::string device_path, std::shared_ptr<usb_api> api)
    : descriptor_(std::move(descriptor)),
      entry_(std::move(entry)),
      device_path_(std::move(device_path)),
      api_(std::move(api)),
      pipe_type_(entry_.release_number == -1 ? usb_transfer_type::bulk : usb_transfer_type::interrupt) {}

libusb_device_connection::~libusb_device_connection() { libusb_device_connection::release(); }

hdevice_descriptor_t libusb_device_connection::info() { return descriptor_; }

bool libusb_device_connection::is_open() { return opened_; }

void libusb_device_connection::close(const device_connection_interruption_hook&) { release(); }

void libusb_device_connection::release() {
    opened_ = false;
    unread_.clear();
    // The interface is released while the handle still exists, so this comes before handle_.reset.
    // interface_number_ -1 marks that none is claimed, so a second release sends nothing to the
    // device.
    if (handle_ != nullptr && interface_number_ >= 0) handle_->release_interface(interface_number_);
    interface_number_ = -1;
    handle_.reset();
}

void libusb_device_connection::reconnect(const device_connection_interruption_hook& hook) {
    if (opened_) close(hook);
    // Calling release again covers a connection that was never fully opened, where opened_ is
    // false but a handle or a claimed interface may remain.
    release();

    handle_ = api_->open(device_path_);
    if (handle_ == nullptr) throw dc_exception("dev handle error", "libusb_open");
    if (!is_same_device()) {
        release();
        throw dc_exception("another device is connected in place of this one", "libusb_open");
    }

    std::vector<usb_interface> interfaces;
    if (!handle_->interfaces(interfaces)) {
        throw dc_exception("Failed to query the interface settings", "libusb_get_active_config_descriptor");
    }
    // Models without a release number carry their pipes on the interface
    // associated with the first one; the others on the first interface.
    const std::size_t wanted = entry_.release_number == -1 ? 1 : 0;
    if (interfaces.size() <= wanted) throw dc_exception("dev handle error", "libusb_claim_interface");
    const usb_interface& itf = interfaces[wanted];
    if (handle_->claim_interface(itf.number) != usb_result::success) {
        throw dc_exception("dev handle error", "libusb_claim_interface");
    }
    interface_number_ = itf.number;

    in_pipe_ = no_pipe;
    out_pipe_ = no_pipe;
    // Bit 0x80 of an endpoint address marks IN. Only the first endpoint of each direction with the
    // chosen type is used, and a zero max packet size falls back to 64.
    for (const usb_endpoint& ep : itf.endpoints) {
        if (ep.type != pipe_type_) continue;
        if ((ep.address & 0x80) != 0) {
            if (in_pipe_ == no_pipe) {
                in_pipe_ = ep.address;
                in_packet_size_ = ep.max_packet_size != 0 ? ep.max_packet_size : 64;
            }
        } else if (out_pipe_ == no_pipe) {
            out_pipe_ = ep.address;
        }
    }
    if (in_pipe_ == no_pipe) throw dc_exception("Failed to find a valid input pipe", "query_pipe");
    if (out_pipe_ == no_pipe) throw dc_exception("Failed to find a valid output pipe", "query_pipe");
    // opened_ is set only after both pipes are found, so an exception above leaves it false.
    opened_ = true;
}

// The path names only the port: a device plugged in there after this one
// would otherwise be driven with this model's commands. Its ids (and release
// number, where the model is told apart by it) must be those of the model,
// and its serial number, when this connection knows one, that of the unit.
bool libusb_device_connection::is_same_device() const {
    const auto present = api_->list_devices();
    const auto here = std::find_if(present.begin(), present.end(),
                                   [&](const usb_device_summary& d) { return d.path == device_path_; });
    if (here == present.end() || !entry_matches(entry_, *here)) return false;
    if (descriptor_.serial_number.empty()) return true;
    // A device without a serial string is compared as "NA"; a serial that cannot be read fails the
    // check.
    std::string serial = "NA";
    if (here->serial_string_index != 0 && !read_usb_string(*handle_, here->serial_string_index, serial)) return false;
    return serial == descriptor_.serial_number;
}

std::uint64_t libusb_device_connection::write_timeout_ms(std::size_t length) {
    // Example: 6 bytes give (6 + 10) * 50 = 800 ms.
    return (static_cast<std::uint64_t>(length) + 10) * 50;
}

unsigned int libusb_device_connection::transfer_timeout(std::uint64_t wait_ms, bool& pipe_bound) const {
    // A pipe timeout from set_timeout caps the wait only when it is shorter. Example: a wait of
    // 800 with a pipe timeout of 200 gives 200 and sets pipe_bound; a pipe timeout of 0 or 1000
    // gives 800.
    pipe_bound = pipe_timeout_ms_ != 0 && pipe_timeout_ms_ < wait_ms;
    const std::uint64_t bound = pipe_bound ? pipe_timeout_ms_ : wait_ms;
    // A zero bound would mean "wait for ever" to the stack.
    return static_cast<unsigned int>(std::clamp<std::uint64_t>(bound, 1, UINT_MAX));
}

std::size_t libusb_device_connection::sendBytes(const char* data, std::size_t length) {
    if (!opened_ || handle_ == nullptr) {
        release();
        throw dc_exception(fmt::format("Failed to write to the USB pipe. error = {}", usb_result::error_no_device),
                           "sendBytes");
    }
    // transfer takes an int length, so longer buffers are refused before the copy.
    if (length > static_cast<std::size_t>(INT_MAX)) {
        throw dc_exception(fmt::format("Failed to write to the USB pipe. error = {}", usb_result::error_invalid_param),
                           "sendBytes");
    }
    bool pipe_bound = false;
    const unsigned int timeout = transfer_timeout(write_timeout_ms(length), pipe_bound);
    // The caller's const bytes are copied into a writable buffer for transfer.
    std::vector<unsigned char> bytes(data, data + length);
    int transferred = 0;
    const int rc = handle_->transfer(out_pipe_, pipe_type_, bytes.data(), static_cast<int>(length), transferred,
                                     timeout);
    if (rc == usb_result::error_timeout && !pipe_bound) {
        // The stack has cancelled the transfer; the connection stays usable.
        throw dc_exception("Timeout while writing to the USB pipe", "sendBytes");
    }
    // A timeout imposed by the pipe timeout lands here too and, unlike a plain timeout, releases
    // the connection.
    if (rc != usb_result::success) {
        release();
        if (refused(rc)) {
            throw dc_exception(fmt::format("Failed to write to the USB pipe. error = {}", rc), "sendBytes");
        }
        throw dc_exception("Failed to write to get overlapped result", "sendBytes");
    }
    // A short write throws but keeps the connection open.
    if (transferred < 0 || static_cast<std::size_t>(transferred) != length) {
        throw dc_exception(fmt::format("Short write to the USB pipe: {} of {} bytes", transferred, length),
                           "sendBytes");
    }
    return length;
}

std::size_t libusb_device_connection::read_pipe(unsigned char* buffer, std::size_t length, std::uint64_t timeout_ms) {
    bool pipe_bound = false;
    const unsigned int timeout = transfer_timeout(timeout_ms, pipe_bound);
    int transferred = 0;
    const int rc = handle_->transfer(in_pipe_, pipe_type_, buffer, static_cast<int>(length), transferred, timeout);
    // transferred is clamped at zero before the unsigned conversion.
    if (rc == usb_result::success) return static_cast<std::size_t>(std::max(transferred, 0));
    if (rc == usb_result::error_timeout && !pipe_bound) {
        // Packets that arrived before the wait ran out are kept.
        return static_cast<std::size_t>(std::max(transferred, 0));
    }
    // Any other result, including a timeout imposed by the pipe timeout, releases the connection
    // before throwing.
    release();
    if (refused(rc)) throw dc_exception("Failed to read from the USB pipe", "readBytes");
    throw dc_exception(fmt::format("Failed to write to get overlapped result. Error = {}", rc), "readBytes");
}

std::size_t libusb_device_connection::readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) {
    // Timeouts of 2^63 ms and above turn negative here and return 0 without a transfer.
    if (static_cast<std::int64_t>(timeout_ms) < 0) return 0;
    if (!has_input()) {
        release();
        throw dc_exception("Failed to read from the USB pipe", "readBytes");
    }
    if (capacity == 0) return 0;
    // Bytes left over from an earlier read are served first without touching the pipe, even when
    // there are fewer than capacity.
    if (!unread_.empty()) {
        const std::size_t n = std::min(capacity, unread_.size());
        std::memcpy(buffer, unread_.data(), n);
        unread_.erase(unread_.begin(), unread_.begin() + static_cast<std::ptrdiff_t>(n));
        return n;
    }
    // The stack transfers whole packets: read a whole number of them and keep
    // what does not fit the caller's buffer for the next read.
    const std::size_t packet = in_packet_size_;
    // Capping at INT_MAX - packet keeps the rounded-up length within the int that transfer takes.
    const std::size_t wanted = std::min<std::size_t>(capacity, INT_MAX - packet);
    // Example: with packet 64 and capacity 100 the length is 128; if 128 bytes arrive, 100 are
    // copied and 28 are kept in unread_. A capacity of 128 is already a whole number of packets
    // and is read straight into the buffer.
    const std::size_t length = (wanted + packet - 1) / packet * packet;
    if (length == capacity) return read_pipe(reinterpret_cast<unsigned char*>(buffer), capacity, timeout_ms);
    std::vector<unsigned char> scratch(length);
    const std::size_t got = read_pipe(scratch.data(), length, timeout_ms);
    const std::size_t n = std::min(got, capacity);
    std::memcpy(buffer, scratch.data(), n);
    unread_.assign(scratch.begin() + static_cast<std::ptrdiff_t>(n),
                   scratch.begin() + static_cast<std::ptrdiff_t>(got));
    return n;
}

std::size_t libusb_device_connection::read_interruptibly(char* buffer, std::size_t capacity, std::uint64_t timeout_ms,
                                                         const device_connection_interruption_hook& hook) {
    // With a pipe timeout set, or a wait no longer than one slice, the read is a single readBytes
    // that the hook cannot end.
    if (pipe_timeout_ms_ != 0 || timeout_ms <= read_slice_ms) {
        return libusb_device_connection::readBytes(buffer, capacity, timeout_ms);
    }
    // Shared with the function the hook holds, which may outlive the wait.
    const auto woken = std::make_shared<std::atomic<bool>>(false);
    std::size_t count = 0;
    run_interruptible(hook, [woken] { woken->store(true); }, [&] {
        using clock = std::chrono::steady_clock;
        const auto deadline = clock::now() + std::chrono::milliseconds(timeout_ms);
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock::now()).count();
            if (left <= 0 || woken->load()) return;
            // Each slice is a separate readBytes call. Leftover unread_ bytes or any new data end
            // the loop, and a wake from the hook is seen between slices.
            const auto slice = std::min<std::uint64_t>(static_cast<std::uint64_t>(left), read_slice_ms);
            count = libusb_device_connection::readBytes(buffer, capacity, slice);
            if (count > 0) return;
        }
    });
    // count stays 0 when the deadline passes or the hook wakes the wait first.
    return count;
}

bool libusb_device_connection::control_request(std::uint16_t value) {
    if (!opened_ || handle_ == nullptr) return false;
    // 0xC0 is a device-to-host vendor request to the device, sent here with request 0 and index 0.
    // Any non-negative result counts as success.
    return handle_->control_transfer(0xC0, 0, value, 0, control_timeout_ms) >= 0;
}

// Zero turns the pipe timeout off: transfer_timeout then uses the caller's wait, and
// read_interruptibly slices it.
void libusb_device_connection::set_timeout(std::uint32_t milliseconds) { pipe_timeout_ms_ = milliseconds; }

std::size_t renesas_usb_device_connection::readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) {
    const std::size_t n = libusb_device_connection::readBytes(buffer, capacity, timeout_ms);
    // After each read, drain_input reads one input packet and throws it away.
    drain_input();
    return n;
}

std::size_t renesas_usb_device_connection::read_interruptibly(char* buffer, std::size_t capacity,
                                                              std::uint64_t timeout_ms,
                                                              const device_connection_interruption_hook& hook) {
    const std::size_t n = libusb_device_connection::read_interruptibly(buffer, capacity, timeout_ms, hook);
    drain_input();
    return n;
}

void renesas_usb_device_connection::drain_input() {
    if (!has_input()) return;
    // A one-byte read is not possible here: the stack moves whole packets, so
    // one whole packet is read and discarded.
    std::vector<unsigned char> scratch(in_packet_size());
    int transferred = 0;
    // The result is not checked: whatever arrives within drain_timeout_ms is dropped, and no data
    // arriving is not treated as an error.
    handle()->transfer(in_pipe(), pipe_type(), scratch.data(), static_cast<int>(scratch.size()), transferred,
                       drain_timeout_ms);
}

}  // namespace vyk::mini_pals::discovery_and_connection
