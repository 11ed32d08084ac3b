#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "transport/usb/transport_error.h"

namespace vyk::usb_devices {

/// The pseudo-commands that the older USB subwoofers' adapter recognises at the
/// start of a text from the command layer; `plain` is any other text, which
/// goes to the device unchanged.
enum class pseudo_command {
    send_vsr,
    send_with_fake_rx_lf,
    raw_send,
    get,
    get_ignore_failure,
    get_ignore_failure_but_read_500ms,
    plain,
};

inline constexpr std::string_view send_vsr_prefix = "<SEND_VSR";
inline constexpr std::string_view send_with_fake_rx_lf_prefix = "<SEND_WITH_FAKE_RX_LF>";
inline constexpr std::string_view raw_send_prefix = "<RAW_SEND>";
inline constexpr std::string_view get_prefix = "<GET>";
inline constexpr std::string_view get_ignore_failure_prefix = "<GET_IGNORE_FAILURE>";
inline constexpr std::string_view get_ignore_failure_but_read_500ms_prefix = "<GET_IGNORE_FAILURE_BUT_READ_500ms>";
/// A queued reply with this prefix reaches the caller without the prefix and
/// without being remembered as the device's last reply.
inline constexpr std::string_view forward_prefix = "<FWD>";

/// Which pseudo-command `text` begins with.
pseudo_command classify_pseudo_command(std::string_view text);

/// The vendor control request values of a whole VSR text, in order; no value
/// for an unknown VSR text.
std::optional<std::vector<std::uint16_t>> vsr_control_values(std::string_view text);

/// The bytes of a raw send: a 4-digit hexadecimal count N, then 2 x N
/// hexadecimal digits, optionally followed by one ";".
struct raw_send_bytes {
    std::vector<std::uint8_t> bytes;
    mini_pals::discovery_and_connection::transport_error error;
};
raw_send_bytes parse_raw_send(std::string_view text);

}  // namespace vyk::usb_devices
