/*
 * Adapts a USB connection so the older subwoofers behave like a text device. sendBytes sorts each
 * text by its leading pseudo-command, carries it out on the inner connection (control requests,
 * raw bytes, or a send with the prefix removed) and queues synthesized replies in
 * pending_replies_; readBytes serves that queue before it reads the device. last_sent_ and
 * last_reply_ hold the state a later "<GET>" answers from. reconnect clears all three, opens the
 * inner connection and runs the start sequence; close sends control value 0 before closing.
 */
#include "transport/usb/old_dqs_subs_connection.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

#include "pals/common/logger.h"
#include "transport/usb/old_dqs_subs_protocol.h"

namespace vyk::usb_devices {
namespace {

constinit vyk::logger_handle old_dqs_subs_connection_log{"USB_DEVICES"};

using mini_pals::discovery_and_connection::dc_exception;

/// The text of a device read: what arrived, up to the first zero byte.
std::string text_of(const char* data, std::size_t length) {
    // memchr finds the first zero byte, and without one the whole length is kept: "OK;\0\0" with
    // length 5 gives "OK;".
    const auto* end = static_cast<const char*>(std::memchr(data, 0, length));
    return std::string(data, end != nullptr ? static_cast<std::size_t>(end - data) : length);
}

}  // namespace

old_dqs_subs_connection::old_dqs_subs_connection(std::shared_ptr<usb_device_connection> inner, sleep_function sleep)
    : inner_(std::move(inner)), sleep_(std::move(sleep)) {
    // An empty sleep function is replaced by a real thread sleep, so the pause in reconnect always
    // takes place.
    if (!sleep_) sleep_ = [](std::chrono::milliseconds d) { std::this_thread::sleep_for(d); };
}

hdevice_descriptor_t old_dqs_subs_connection::info() { return inner_->info(); }

bool old_dqs_subs_connection::is_open() { return inner_->is_open(); }

std::size_t old_dqs_subs_connection::sendBytes(const char* data, std::size_t length) {
    const std::string text(data, length);
    switch (classify_pseudo_command(text)) {
        case pseudo_command::send_vsr:
            perform_vsr(text);
            // The reply is queued only after perform_vsr returns; an unknown VSR text throws and
            // queues nothing.
            pending_replies_.emplace_back("<SEND_VSR_OK>;");
            return length;
        case pseudo_command::send_with_fake_rx_lf: {
            last_sent_ = text;
            // Only the text after the prefix reaches the device, while last_sent_ keeps the whole
            // text, prefix included.
            const std::string rest = text.substr(send_with_fake_rx_lf_prefix.size());
            const std::size_t written = inner_->sendBytes(rest.data(), rest.size());
            // The device does not answer this command; the empty reply stands in.
            pending_replies_.emplace_back(";");
            return written;
        }
        case pseudo_command::raw_send:
            perform_raw_send(text);
            return length;
        case pseudo_command::get:
            // readBytes strips "<FWD>" and leaves last_reply_ alone, so after a device reply
            // "!E1;" has read as ";", a "<GET>" reads as "!;", and the next "<GET>" does too.
            pending_replies_.push_back(last_reply_.starts_with('!') ? std::string("<FWD>!;") : last_sent_);
            return length;
        case pseudo_command::get_ignore_failure:
            pending_replies_.push_back(last_sent_);
            return length;
        case pseudo_command::get_ignore_failure_but_read_500ms:
            pending_replies_.push_back(last_sent_);
            // The send reports the byte count of the drain's last read, which is 0 when the drain
            // stopped on an empty read.
            return drain();
        case pseudo_command::plain:
            break;
    }
    last_sent_ = text;
    return inner_->sendBytes(data, length);
}

void old_dqs_subs_connection::perform_vsr(const std::string& text) {
    const auto values = vsr_control_values(text);
    if (!values) throw dc_exception("Unknown VSR command", "Perform_vsr");
    for (const std::uint16_t value : *values) inner_->control_request(value);
}

void old_dqs_subs_connection::perform_raw_send(const std::string& text) {
    // A parse failure throws with the parser's message and step; last_sent_ changes only after the
    // bytes were sent.
    const auto parsed = parse_raw_send(std::string_view(text).substr(raw_send_prefix.size()));
    if (parsed.error) throw dc_exception(parsed.error.message, parsed.error.where);
    inner_->sendBytes(reinterpret_cast<const char*>(parsed.bytes.data()), parsed.bytes.size());
    last_sent_ = text;
}

std::size_t old_dqs_subs_connection::readBytes(char* buffer, std::size_t capacity, std::uint64_t timeout_ms) {
    std::string text;
    if (!pending_replies_.empty()) {
        text = std::move(pending_replies_.front());
        pending_replies_.pop_front();
    } else {
        // The zeroed array lets text_of stop at the end of what arrived; min keeps a reported
        // count larger than the array inside it.
        std::array<char, device_read_size> raw{};
        const std::size_t n = inner_->readBytes(raw.data(), raw.size(), timeout_ms);
        // An empty device read returns 0 and leaves last_reply_ unchanged.
        if (n == 0) return 0;
        text = text_of(raw.data(), std::min(n, raw.size()));
    }

    if (text.starts_with(forward_prefix)) {
        const std::size_t n = std::min(capacity, text.size() - forward_prefix.size());
        std::memcpy(buffer, text.data() + forward_prefix.size(), n);
        return n;
    }
    // A refusal is stored in last_reply_ before it is replaced by the empty reply ";".
    last_reply_ = text;
    if (text.starts_with('!')) text = ";";
    // The overflow goes to the back of the queue: capacity 4 and "ABCDEFG;" return "ABCD" and
    // queue "EFG;" behind any replies already waiting.
    if (text.size() > capacity) pending_replies_.push_back(text.substr(capacity));
    const std::size_t n = std::min(text.size(), capacity);
    std::memcpy(buffer, text.data(), n);
    return n;
}

std::size_t old_dqs_subs_connection::drain() {
    std::size_t last = 0;
    // Only reads that returned bytes are counted, so the loop ends on the first empty read or
    // after drain_max_reads reads of stale input.
    for (int reads = 0; reads < drain_max_reads;) {
        std::array<char, device_read_size> raw{};
        last = inner_->readBytes(raw.data(), raw.size(), drain_read_timeout_ms);
        if (last == 0) break;
        VYK_LOG_INFO(old_dqs_subs_connection_log, "Dropped {}", text_of(raw.data(), std::min(last, raw.size())));
        ++reads;
    }
    return last;
}

void old_dqs_subs_connection::close(const device_connection_interruption_hook& hook) {
    // Control value 0 is sent only while the device is open.
    if (inner_->is_open()) inner_->control_request(0);
    inner_->close(hook);
}

void old_dqs_subs_connection::reconnect(const device_connection_interruption_hook& hook) {
    // Queued and remembered texts are cleared first, so nothing from the previous session is
    // served after reopening.
    last_reply_.clear();
    last_sent_.clear();
    pending_replies_.clear();
    inner_->reconnect(hook);
    // When the inner connection did not open, the start sequence is skipped.
    if (!inner_->is_open()) return;
    // Control values 0, then 0x80 after 100 ms, then a drain of stale input make up the start
    // sequence.
    inner_->set_timeout(pipe_timeout_ms);
    inner_->control_request(0);
    sleep_(std::chrono::milliseconds(100));
    inner_->control_request(0x80);
    drain();
}

std::shared_ptr<device_connection> make_old_dqs_subs_connection(std::shared_ptr<usb_device_connection> inner,
                                                                 old_dqs_subs_connection::sleep_function sleep) {
    return std::make_shared<old_dqs_subs_connection>(std::move(inner), std::move(sleep));
}

}  // namespace vyk::usb_devices
