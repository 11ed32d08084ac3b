/*
 * Builds, reads and checks the 64-byte discovery datagram, and converts a valid answer into a host
 * descriptor. Datagram bytes are copied as a whole into and out of the padding-free struct. The
 * multi-byte numbers are packed and unpacked by hand in big-endian order, so the result does not
 * depend on the host's byte order.
 */
#include "transport/ndevice_descriptor.h"

#include <cstring>
#include <utility>

#include "transport/dc_exception.h"

namespace vyk::mini_pals::discovery_and_connection {

void put_u32_be(std::array<std::uint8_t, 4>& field, std::uint32_t value) {
    // Most significant byte first: the value 1 becomes {0, 0, 0, 1}.
    field = {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
             static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

std::uint32_t get_u32_be(const std::array<std::uint8_t, 4>& field) {
    // Each byte is widened to 32 bits before shifting, so field[0] << 24 is not done in a promoted
    // int, where 0xFF would shift into the sign bit.
    return (std::uint32_t{field[0]} << 24) | (std::uint32_t{field[1]} << 16) | (std::uint32_t{field[2]} << 8) |
           std::uint32_t{field[3]};
}

ndevice_descriptor_t make_discovery_request() {
    ndevice_descriptor_t d;
    d.magic = {'P', 'V', 'Y', 'K'};
    d.query = 1;
    put_u32_be(d.version, 1);
    return d;
}

std::optional<ndevice_descriptor_t> datagram_from_bytes(const void* data, std::size_t length) {
    // By the static_assert, sizeof d equals discovery_datagram_size, so the copy below reads
    // exactly the checked length.
    if (data == nullptr || length != discovery_datagram_size) return std::nullopt;
    ndevice_descriptor_t d;
    std::memcpy(&d, data, sizeof d);
    return d;
}

std::array<std::uint8_t, discovery_datagram_size> datagram_bytes(const ndevice_descriptor_t& d) {
    std::array<std::uint8_t, discovery_datagram_size> out{};
    std::memcpy(out.data(), &d, sizeof d);
    return out;
}

bool is_valid_answer(const ndevice_descriptor_t& d) {
    return get_u32_be(d.version) == 1 && d.query == 0 && d.magic == std::array<std::uint8_t, 4>{'P', 'V', 'Y', 'K'} &&
           d.magic_terminator == 0;
}

// For example, two blanks, then "AV-1", then ten NULs give "AV-1". Only the end drops NUL and LF,
// so a NUL inside the text is kept; an all-blank or all-NUL field gives an empty string.
std::string trim_text_field(const std::array<std::uint8_t, 16>& field) {
    std::size_t begin = 0;
    while (begin < field.size() && field[begin] == ' ') ++begin;
    std::size_t end = field.size();
    while (end > begin && (field[end - 1] == 0 || field[end - 1] == '\n' || field[end - 1] == ' ')) --end;
    return std::string(reinterpret_cast<const char*>(field.data()) + begin, end - begin);
}

hdevice_descriptor_t to_hdevice_descriptor(const ndevice_descriptor_t& d, std::string address,
                                           std::uint64_t finder_index) {
    if (!is_valid_answer(d)) {
        throw dc_exception("Can't convert an invalid ndevice_descriptor_t to a hdevice_descriptor_t", "ntoh");
    }
    hdevice_descriptor_t h;
    h.finder_index = finder_index;
    // Only the value 1 marks withdrawal; any other nonzero byte reads as present.
    h.withdrawn = d.withdrawn == 1;
    // Only the low 16 bits of the 32-bit field are kept: 0x00013A98 gives port 0x3A98 (15000).
    h.port = static_cast<std::uint16_t>(get_u32_be(d.port) & 0xFFFFu);
    h.address = std::move(address);
    h.friendly_name = trim_text_field(d.friendly_name);
    h.model_code = trim_text_field(d.model_code);
    h.serial_number = trim_text_field(d.serial_number);
    // connection_kind is not set and keeps its default, network.
    return h;
}

}  // namespace vyk::mini_pals::discovery_and_connection
