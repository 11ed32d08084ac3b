/*
 * In-memory USB layer for transport tests. fake_usb_api keeps shared fake_usb_device records, and
 * list_devices copies their summaries. open returns a fake_usb_handle bound to the record whose
 * path matches. The handle serves descriptors, interfaces and input packets from that record, and
 * logs each write, read, claim, release and control request back into it. Because the test holds
 * the same record, it can script results before or between calls and check the logs afterwards.
 * Destroying a handle logs a release for each interface still claimed, then "close".
 */
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "pals/usb/usb_api.h"

namespace vyk_test {

using namespace vyk::mini_pals;

/// A USB device in memory: descriptors, interfaces, and scripted transfers.
struct fake_usb_device {
    usb_device_summary summary;
    /// Raw string descriptors by index (length byte, type byte, UTF-16LE).
    std::map<std::uint8_t, std::vector<std::uint8_t>> strings;
    std::vector<usb_interface> interfaces;
    bool openable = true;
    // When nonzero, claim_interface returns this value without claiming or logging anything.
    int claim_result = 0;

    /// Packets the device sends, one per input transfer; empty: the transfer
    /// waits out its timeout (in real time when `waits` is set, else at once).
    std::deque<std::vector<std::uint8_t>> in_packets;
    bool waits = false;
    /// Result of the next output transfers; `write_accepts` bytes are taken
    /// (-1: all).
    int write_result = 0;
    // For example, with write_accepts 4, a 10-byte write reports 4 bytes transferred and result 0.
    int write_accepts = -1;
    /// Result of input transfers when packets are waiting: the packet arrives,
    /// then the transfer ends with this result.
    int read_result = 0;
    // Returned by each control request that passes the request check, after that request is
    // logged.
    int control_result = 0;

    struct transfer {
        std::uint8_t endpoint;
        usb_transfer_type type;
        int length;
        unsigned int timeout_ms;
        std::vector<std::uint8_t> data;  // written bytes (output transfers)
    };
    std::vector<transfer> transfers;
    std::vector<std::uint16_t> control_values;
    // Interface numbers currently claimed; the handle's destructor logs a release for each one
    // left here.
    std::vector<int> claimed;
    /// Everything in order: "open", "claim N", "release N", "close", "control V", "write", "read".
    std::vector<std::string> events;
};

// Builds a raw string descriptor: a length byte (2 plus 2 per code unit), type 3, then each code
// unit low byte first. For example, u"AB" gives {6, 3, 0x41, 0, 0x42, 0}.
inline std::vector<std::uint8_t> string_descriptor(const std::u16string& text) {
    std::vector<std::uint8_t> d{static_cast<std::uint8_t>(2 + 2 * text.size()), 3};
    for (const char16_t c : text) {
        d.push_back(static_cast<std::uint8_t>(c & 0xFF));
        d.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return d;
}

class fake_usb_handle final : public usb_device_handle {
public:
    explicit fake_usb_handle(std::shared_ptr<fake_usb_device> d) : d_(std::move(d)) { d_->events.push_back("open"); }
    ~fake_usb_handle() override {
        for (const int n : d_->claimed) d_->events.push_back("release " + std::to_string(n));
        d_->claimed.clear();
        d_->events.push_back("close");
    }

    int get_string_descriptor(std::uint8_t index, std::uint16_t language, unsigned char* data, int length) override {
        // Only language 0x0409 is served; an index with no stored descriptor gives error_pipe.
        if (language != 0x0409) return usb_result::error_invalid_param;
        const auto it = d_->strings.find(index);
        if (it == d_->strings.end()) return usb_result::error_pipe;
        // A short buffer gets the descriptor cut, and the result is the number of bytes copied,
        // not the descriptor's full length.
        const int n = std::min<int>(length, static_cast<int>(it->second.size()));
        std::copy_n(it->second.begin(), n, data);
        return n;
    }

    bool interfaces(std::vector<usb_interface>& out) override {
        out = d_->interfaces;
        return true;
    }

    int claim_interface(int number) override {
        if (d_->claim_result != 0) return d_->claim_result;
        d_->claimed.push_back(number);
        d_->events.push_back("claim " + std::to_string(number));
        return 0;
    }

    void release_interface(int number) override {
        // Removes every matching entry, and logs the release even if the number was never claimed.
        std::erase(d_->claimed, number);
        d_->events.push_back("release " + std::to_string(number));
    }

    int transfer(std::uint8_t endpoint, usb_transfer_type type, unsigned char* data, int length, int& transferred,
                 unsigned int timeout_ms) override {
        transferred = 0;
        fake_usb_device::transfer t{endpoint, type, length, timeout_ms, {}};
        // Endpoint bit 0x80 clear means an output transfer; set means an input transfer.
        if ((endpoint & 0x80) == 0) {
            // The bytes are recorded and "write" is logged before write_result is checked, so a
            // failing write still appears in transfers.
            t.data.assign(data, data + length);
            d_->transfers.push_back(t);
            d_->events.push_back("write");
            if (d_->write_result != 0) return d_->write_result;
            transferred = d_->write_accepts < 0 ? length : std::min(length, d_->write_accepts);
            return 0;
        }
        d_->transfers.push_back(t);
        d_->events.push_back("read");
        // An empty queue gives error_timeout, sleeping the full timeout first only when waits is
        // set.
        if (d_->in_packets.empty()) {
            if (d_->waits) std::this_thread::sleep_for(std::chrono::milliseconds(timeout_ms));
            return usb_result::error_timeout;
        }
        auto packet = std::move(d_->in_packets.front());
        d_->in_packets.pop_front();
        // An oversized packet is already popped, so it is lost; the result is error_overflow with
        // 0 bytes transferred.
        if (static_cast<int>(packet.size()) > length) return usb_result::error_overflow;
        // The packet arrives; an error result then ends the transfer.
        std::copy(packet.begin(), packet.end(), data);
        transferred = static_cast<int>(packet.size());
        return d_->read_result;
    }

    int control_transfer(std::uint8_t request_type, std::uint8_t request, std::uint16_t value, std::uint16_t index,
                         unsigned int) override {
        // Accepts only request type 0xC0 (vendor, device to host) with request 0 and index 0;
        // anything else is refused and not logged.
        if (request_type != 0xC0 || request != 0 || index != 0) return usb_result::error_invalid_param;
        d_->control_values.push_back(value);
        d_->events.push_back("control " + std::to_string(value));
        return d_->control_result;
    }

private:
    std::shared_ptr<fake_usb_device> d_;
};

class fake_usb_api final : public usb_api {
public:
    std::vector<std::shared_ptr<fake_usb_device>> devices;

    // Returns the shared record so the test can script it after registering.
    std::shared_ptr<fake_usb_device> add(usb_device_summary summary) {
        auto d = std::make_shared<fake_usb_device>();
        d->summary = std::move(summary);
        devices.push_back(d);
        return d;
    }

    std::vector<usb_device_summary> list_devices() override {
        std::vector<usb_device_summary> out;
        for (const auto& d : devices) out.push_back(d->summary);
        return out;
    }

    // The first device with a matching path wins; nullptr when none matches or the device is not
    // openable.
    std::unique_ptr<usb_device_handle> open(const std::string& path) override {
        for (const auto& d : devices) {
            if (d->summary.path == path) {
                if (!d->openable) return nullptr;
                return std::make_unique<fake_usb_handle>(d);
            }
        }
        return nullptr;
    }
};

}  // namespace vyk_test
