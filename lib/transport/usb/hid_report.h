#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "transport/usb/transport_error.h"

namespace vyk::mini_pals::discovery_and_connection {

/// HID subwoofer reports: report id, payload length n, n payload bytes, zeros.
inline constexpr std::size_t hid_report_size = 64;
inline constexpr std::size_t hid_max_payload = 62;
inline constexpr std::uint8_t hid_report_id = 1;
inline constexpr int hid_read_timeout_ms = 1000;

using hid_report = std::array<std::uint8_t, hid_report_size>;

/// The bytes of a command text: hexadecimal digit pairs, optionally ending in
/// ";". A text with an odd number of digits, or one whose bytes would not fit
/// one report, fails with "bad tx length"; a pair that is not a hexadecimal
/// number fails with "PARSER ERROR (read uint8 failed)".
struct hid_command_bytes {
    std::vector<std::uint8_t> bytes;
    transport_error error;
};
hid_command_bytes parse_hid_command(std::string_view text);

/// The report that carries `payload` (at most the first 62 bytes of it).
hid_report encode_hid_report(const std::uint8_t* payload, std::size_t length);

/// The payload of a received report; no value unless 1 <= n <= 62 and the read
/// result is a report of at most 64 bytes.
std::optional<std::vector<std::uint8_t>> decode_hid_report(const hid_report& report, int read_result);

/// The reply text of a payload: two upper-case hexadecimal digits per byte,
/// then ";".
std::string hid_reply_text(const std::vector<std::uint8_t>& payload);

}  // namespace vyk::mini_pals::discovery_and_connection
