/*
 * Turns a failed lenient decode of hexadecimal pairs into the transport error of an unreadable
 * byte; success returns an empty error.
 */
#include "transport/usb/transport_error.h"

#include "device/commands/hex_text.h"

namespace vyk::mini_pals::discovery_and_connection {

transport_error decode_hex_bytes(std::string_view hex, std::vector<std::uint8_t>& out) {
    if (!hex_text::decode_pairs_lenient(hex, out)) return {"PARSER ERROR (read uint8 failed)", "read_uint8_t"};
    return {};
}

}  // namespace vyk::mini_pals::discovery_and_connection
