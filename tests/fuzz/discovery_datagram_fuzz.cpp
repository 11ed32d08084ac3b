// The discovery datagram as anyone on the network may send it to the discovery port.

#include <cstring>

#include "fuzz_support.h"
#include "transport/dc_exception.h"
#include "transport/ndevice_descriptor.h"

using namespace vyk::mini_pals::discovery_and_connection;

namespace {

// Checks a trimmed field: never longer than its 16 bytes and, when not empty, no space first and
// no space, newline or NUL last.
void check_trimmed(const std::array<std::uint8_t, 16>& field, const std::string& text) {
    VYK_FUZZ_CHECK(text.size() <= field.size());
    if (text.empty()) return;
    VYK_FUZZ_CHECK(text.front() != ' ');
    const char last = text.back();
    VYK_FUZZ_CHECK(last != ' ' && last != '\n' && last != '\0');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto datagram = datagram_from_bytes(data, size);
    // Only input of exactly discovery_datagram_size bytes makes a datagram.
    VYK_FUZZ_CHECK(datagram.has_value() == (size == discovery_datagram_size));
    if (!datagram) return 0;
    const auto bytes = datagram_bytes(*datagram);
    // Written back, the datagram gives the input bytes unchanged.
    VYK_FUZZ_CHECK(std::memcmp(bytes.data(), data, bytes.size()) == 0);

    for (const auto* field : {&datagram->friendly_name, &datagram->model_code, &datagram->serial_number}) {
        check_trimmed(*field, trim_text_field(*field));
    }
    bool converted = false;
    try {
        const auto h = to_hdevice_descriptor(*datagram, "192.0.2.7", 3);
        converted = true;
        // The port is the low 16 bits of the big-endian port field; bytes 00 01 1F 90 give
        // 0x11F90, kept as 0x1F90 = 8080.
        VYK_FUZZ_CHECK(h.port == (get_u32_be(datagram->port) & 0xFFFFu));
        VYK_FUZZ_CHECK(h.address == "192.0.2.7" && h.finder_index == 3);
    } catch (const dc_exception&) {
    }
    // Conversion succeeds exactly when is_valid_answer accepts the datagram; a dc_exception counts
    // as refusal.
    VYK_FUZZ_CHECK(converted == is_valid_answer(*datagram));
    return 0;
}
