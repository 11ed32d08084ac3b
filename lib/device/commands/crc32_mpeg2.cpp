/*
 * Computes CRC-32/MPEG-2 from a 256-entry table built at compile time. crc32_mpeg2_update lets a
 * checksum be fed in pieces, and crc32_msb_first finishes it for the devices.
 */
#include "device/commands/crc32_mpeg2.h"

#include <array>

namespace vyk {
namespace {

constexpr std::array<std::uint32_t, 256> make_table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        // The index goes into the top 8 bits because the register is shifted out most significant
        // bit first.
        std::uint32_t c = i << 24;
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 0x80000000u) ? (c << 1) ^ crc32_mpeg2_polynomial : c << 1;
        }
        table[i] = c;
    }
    return table;
}

constexpr auto table = make_table();

}  // namespace

std::uint32_t crc32_mpeg2_update(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    for (const auto byte : bytes) {
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFFu];
    }
    return crc;
}

std::uint32_t crc32_mpeg2(std::span<const std::uint8_t> bytes) {
    return crc32_mpeg2_update(crc32_mpeg2_initial, bytes);
}

std::uint32_t crc32_msb_first(std::span<const std::uint8_t> bytes) { return crc32_msb_first_finish(crc32_mpeg2(bytes)); }

}  // namespace vyk
