#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "transport/hdevice_descriptor.h"

namespace vyk::mini_pals::discovery_and_connection {

/// The 64-byte discovery datagram: the host's broadcast request and each device's
/// answer. Multi-byte integers are big-endian; texts are 16 raw bytes, not terminated.
struct ndevice_descriptor_t {
    std::array<std::uint8_t, 4> magic{};  // "PVYK"
    std::uint8_t magic_terminator = 0;
    std::uint8_t reserved = 0;
    std::uint8_t query = 0;
    std::uint8_t withdrawn = 0;
    std::array<std::uint8_t, 4> version{};
    std::array<std::uint8_t, 4> port{};
    std::array<std::uint8_t, 16> friendly_name{};
    std::array<std::uint8_t, 16> model_code{};
    std::array<std::uint8_t, 16> serial_number{};
};
static_assert(sizeof(ndevice_descriptor_t) == 64, "the discovery datagram has no padding");

inline constexpr std::size_t discovery_datagram_size = 64;
inline constexpr std::uint16_t discovery_port = 14999;

/// The host's request: magic, query flag 1, version 1, everything else zero.
ndevice_descriptor_t make_discovery_request();

/// A datagram of exactly 64 bytes as received; anything of another length is refused.
std::optional<ndevice_descriptor_t> datagram_from_bytes(const void* data, std::size_t length);

/// The 64 bytes to put on the wire.
std::array<std::uint8_t, discovery_datagram_size> datagram_bytes(const ndevice_descriptor_t& d);

/// A device's answer: version 1, query flag 0, magic "PVYK" followed by 0.
bool is_valid_answer(const ndevice_descriptor_t& d);

/// One 16-byte text field: leading blanks dropped, trailing NUL, LF and blanks dropped.
std::string trim_text_field(const std::array<std::uint8_t, 16>& field);

/// Converts a valid answer from the given sender; throws dc_exception (where "ntoh")
/// when the datagram is not valid.
hdevice_descriptor_t to_hdevice_descriptor(const ndevice_descriptor_t& d, std::string address,
                                           std::uint64_t finder_index);

/// Writes a big-endian 32-bit value (used for the version and port fields).
void put_u32_be(std::array<std::uint8_t, 4>& field, std::uint32_t value);
std::uint32_t get_u32_be(const std::array<std::uint8_t, 4>& field);

}  // namespace vyk::mini_pals::discovery_and_connection
