/*
 * Drives a HID subwoofer through one open hid_device_handle. sendBytes turns command text into a
 * report, writes it and at once reads the reply report into rx_payload_; readBytes hands that
 * buffered reply out once as hexadecimal text. rx_ready_ marks whether a buffered reply is
 * waiting, and close drops it along with the handle. The device is opened through open_same_device
 * at construction and on reconnect, which checks the device behind the path before it is used.
 */
#include "transport/usb/hid_device_connection.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include "pals/to_utf8.h"
#include "transport/usb/hid_device_finder.h"
#include "transport/usb/hid_report.h"

namespace vyk::mini_pals::discovery_and_connection {

bool write_report(hid_device_handle& device, const std::uint8_t* bytes, std::size_t length) {
    const hid_report report = encode_hid_report(bytes, length);
    // Success needs the full 64-byte report written; a shorter count or an error value is failure.
    return device.write(report.data(), report.size()) == static_cast<int>(report.size());
}

bool read_report(hid_device_handle& device, std::vector<std::uint8_t>& payload) {
    hid_report report{};
    // The read result goes to decode_hid_report unchanged, and that function rejects any result of
    // zero or below.
    const int n = device.read_timeout(report.data(), report.size(), hid_read_timeout_ms);
    auto decoded = decode_hid_report(report, n);
    if (!decoded) return false;
    payload = std::move(*decoded);
    return true;
}

hid_device_connection::hid_device_connection(hdevice_descriptor_t descriptor, std::shared_ptr<hid_api> api)
    : descriptor_(std::move(descriptor)), api_(std::move(api)) {
    device_ = open_same_device("open_dev");
}

// The kernel hands a freed hidraw node to the next device: what is opened
// there must be the device this connection was made for before it is driven
// with that model's commands. A descriptor of the finder (it carries the
// model code) names the interface, the serial number and the model code.
std::shared_ptr<hid_device_handle> hid_device_connection::open_same_device(const char* where) const {
    std::shared_ptr<hid_device_handle> device = api_->open_path(descriptor_.address);
    if (device == nullptr) throw dc_exception("failed to open hid device on path", where);
    // A descriptor without a model code is not checked: the opened device is used as it is.
    if (descriptor_.model_code.empty()) return device;
    bool listed = false;
    for (const hid_device_summary& entry : api_->enumerate(hid_subwoofer_vendor_id, 0)) {
        if (entry.path != descriptor_.address) continue;
        listed = entry.interface_number == static_cast<int>(descriptor_.port) &&
                 wide_to_utf8(entry.serial_number).value_or(std::string()) == descriptor_.serial_number;
        break;
    }
    // A model-code query that gets no answer yields no value, which never equals the descriptor's
    // code, so it throws too.
    if (!listed || query_text(*device, hid_query_model_code) != descriptor_.model_code) {
        throw dc_exception("another device is connected in place of this one", where);
    }
    return device;
}

hdevice_descriptor_t hid_device_connection::info() { return descriptor_; }

bool hid_device_connection::is_open() { return device_ != nullptr; }

void hid_device_connection::close(const device_connection_interruption_hook&) {
    device_.reset();
    rx_ready_ = false;
    rx_payload_.clear();
}

void hid_device_connection::reconnect(const device_connection_interruption_hook& hook) {
    close(hook);
    // If the check throws, device_ stays null after the close above and is_open reports false.
    device_ = open_same_device("sendBytes");
}

std::size_t hid_device_connection::sendBytes(const char* data, std::size_t length) {
    const auto command = parse_hid_command(std::string_view(data, length));
    // A parse error carries its own message and step, for example "bad tx length" for "0A0" with
    // its odd digit count.
    if (command.error) throw dc_exception(command.error.message, command.error.where);
    if (device_ == nullptr || !write_report(*device_, command.bytes.data(), command.bytes.size())) {
        throw dc_exception("hid_write failed", "sendBytes");
    }
    // The device answers at once; the reply waits here for the next read.
    rx_ready_ = read_report(*device_, rx_payload_);
    // The count returned is of command characters, not payload bytes: "0A0B;" returns 5 for a
    // 2-byte payload. A failed reply read only leaves rx_ready_ false, and readBytes then tries
    // once more.
    return length;
}

std::size_t hid_device_connection::readBytes(char* buffer, std::size_t capacity, std::uint64_t) {
    if (!rx_ready_) {
        if (device_ == nullptr) return 0;
        rx_ready_ = read_report(*device_, rx_payload_);
        if (!rx_ready_) return 0;
    }
    const std::string text = hid_reply_text(rx_payload_);
    const std::size_t n = std::min(capacity, text.size());
    std::memcpy(buffer, text.data(), n);
    // The reply is handed out once, and text beyond capacity is not kept. Example: payload {0x0A,
    // 0xFF} gives "0AFF;", and capacity 3 copies "0AF".
    rx_ready_ = false;
    return n;
}

std::size_t hid_device_connection::read_interruptibly(char* buffer, std::size_t capacity, std::uint64_t timeout_ms,
                                                      const device_connection_interruption_hook& hook) {
    if (rx_ready_ || device_ == nullptr) return readBytes(buffer, capacity, timeout_ms);
    // Shared with the function the hook holds, which may outlive the wait.
    const auto woken = std::make_shared<std::atomic<bool>>(false);
    hid_report report{};
    int n = 0;
    run_interruptible(hook, [woken] { woken->store(true); }, [&] {
        using clock = std::chrono::steady_clock;
        // The deadline is hid_read_timeout_ms from now, whatever timeout_ms the caller gave.
        const auto deadline = clock::now() + std::chrono::milliseconds(hid_read_timeout_ms);
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock::now()).count();
            if (left <= 0 || woken->load()) return;
            // Each slice waits at most read_slice_ms, for example ten 100 ms slices across the
            // whole second. Any nonzero result, data or error, ends the loop.
            n = device_->read_timeout(report.data(), report.size(),
                                      static_cast<int>(std::min<long long>(left, read_slice_ms)));
            if (n != 0) return;
        }
    });
    auto decoded = decode_hid_report(report, n);
    if (!decoded) return 0;
    rx_payload_ = std::move(*decoded);
    rx_ready_ = true;
    // The payload is buffered first so that readBytes formats it and clears rx_ready_ just as it
    // does for a reply read in sendBytes.
    return readBytes(buffer, capacity, 0);
}

}  // namespace vyk::mini_pals::discovery_and_connection
