/*
 * Recognises the pseudo-commands of the older subwoofers' adapter by prefix, maps whole VSR texts
 * to vendor control values, and parses the hexadecimal payload of a raw send into bytes or a
 * parser error.
 */
#include "transport/usb/old_dqs_subs_protocol.h"

#include "device/commands/hex_text.h"

namespace vyk::usb_devices {

using mini_pals::discovery_and_connection::decode_hex_bytes;

pseudo_command classify_pseudo_command(std::string_view text) {
    if (text.starts_with(send_vsr_prefix)) return pseudo_command::send_vsr;
    if (text.starts_with(send_with_fake_rx_lf_prefix)) return pseudo_command::send_with_fake_rx_lf;
    if (text.starts_with(raw_send_prefix)) return pseudo_command::raw_send;
    if (text.starts_with(get_prefix)) return pseudo_command::get;
    // This prefix is tested before "<GET_IGNORE_FAILURE>", which is its own start and would
    // otherwise claim it.
    if (text.starts_with(get_ignore_failure_but_read_500ms_prefix)) {
        return pseudo_command::get_ignore_failure_but_read_500ms;
    }
    if (text.starts_with(get_ignore_failure_prefix)) return pseudo_command::get_ignore_failure;
    return pseudo_command::plain;
}

std::optional<std::vector<std::uint16_t>> vsr_control_values(std::string_view text) {
    // Only the exact text, closing ";" included, matches.
    if (text == "<SEND_VSR_RESET_DSP>;") return std::vector<std::uint16_t>{0, 0x80, 0x280};
    if (text == "<SEND_VSR_READY_SIGNAL_HIGH>;") return std::vector<std::uint16_t>{0x80};
    if (text == "<SEND_VSR_CLEAR>;") return std::vector<std::uint16_t>{0};
    return std::nullopt;
}

raw_send_bytes parse_raw_send(std::string_view text) {
    raw_send_bytes result;
    if (text.size() < 2) {
        result.error = {"PARSER ERROR (bad length)", "read_uint16"};
        return result;
    }
    // A 2- or 3-character text passes only its short head to the count parser; the length check
    // below then rejects it.
    const auto count = hex_text::parse_lenient(text.substr(0, 4));
    if (!count) {
        result.error = {"PARSER ERROR (read uint16 failed)", "read_uint16"};
        return result;
    }
    // A count field cut short by the end of the text is a length error too.
    if (text.size() < 4) {
        result.error = {"PARSER ERROR (bad length)", "read_uint16"};
        return result;
    }
    // Example: "0002AB01;" gives n = 2 and data "AB01", whose 4 digits equal 2 x 2.
    const std::size_t n = *count & 0xFFFF;
    std::string_view data = text.substr(4);
    if (!data.empty() && data.back() == ';') data.remove_suffix(1);
    if (data.size() != 2 * n) {
        result.error = {"PARSER ERROR (bad total length)", "Perform_raw_send"};
        return result;
    }
    // On success the error is empty and the bytes are in result.bytes.
    result.error = decode_hex_bytes(data, result.bytes);
    return result;
}

}  // namespace vyk::usb_devices
