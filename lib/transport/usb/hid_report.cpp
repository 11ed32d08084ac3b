/*
 * Converts between command text, raw payload bytes and 64-byte HID reports laid out as report id,
 * payload length, then payload.
 */
#include "transport/usb/hid_report.h"

#include <algorithm>

#include "device/commands/hex_text.h"

namespace vyk::mini_pals::discovery_and_connection {

hid_command_bytes parse_hid_command(std::string_view text) {
    hid_command_bytes result;
    if (!text.empty() && text.back() == ';') text.remove_suffix(1);
    // The limit is 62 bytes, that is 124 digits: "0A0B;" passes as 2 bytes, while 126 digits fail.
    // Empty text passes with no bytes.
    if (text.size() % 2 != 0 || text.size() / 2 > hid_max_payload) {
        result.error = {"bad tx length", "sendBytes"};
        return result;
    }
    result.error = decode_hex_bytes(text, result.bytes);
    return result;
}

hid_report encode_hid_report(const std::uint8_t* payload, std::size_t length) {
    hid_report report{};
    // Payload beyond 62 bytes is dropped, and the length byte records only what was copied.
    const std::size_t n = std::min(length, hid_max_payload);
    report[0] = hid_report_id;
    report[1] = static_cast<std::uint8_t>(n);
    if (n > 0) std::copy_n(payload, n, report.begin() + 2);
    return report;
}

std::optional<std::vector<std::uint8_t>> decode_hid_report(const hid_report& report, int read_result) {
    if (read_result <= 0 || read_result > static_cast<int>(hid_report_size)) return std::nullopt;
    const std::size_t n = report[1];
    // Byte 1 must give 1 to 62 payload bytes; a report claiming zero bytes yields no payload.
    if (n < 1 || n > hid_max_payload) return std::nullopt;
    return std::vector<std::uint8_t>(report.begin() + 2, report.begin() + 2 + static_cast<std::ptrdiff_t>(n));
}

std::string hid_reply_text(const std::vector<std::uint8_t>& payload) {
    return hex_text::encode_upper(payload) + ';';
}

}  // namespace vyk::mini_pals::discovery_and_connection
