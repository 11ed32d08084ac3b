/*
 * Computes a 32-bit checksum of a word block. Each word is fed to the CRC-32/MPEG-2 update as four
 * little-endian bytes, and crc32_msb_first_finish produces the final value.
 */
#include "transport/demo/block_checksum.h"

#include <array>

#include "device/commands/crc32_mpeg2.h"

namespace vyk::device_shim {

std::uint32_t block_checksum(std::span<const std::uint32_t> words) {
    std::uint32_t crc = crc32_mpeg2_initial;
    for (const auto word : words) {
        // Lowest byte first: 0x11223344 is fed as 44 33 22 11.
        const std::array<std::uint8_t, 4> bytes{static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                                                static_cast<std::uint8_t>(word >> 16),
                                                static_cast<std::uint8_t>(word >> 24)};
        crc = crc32_mpeg2_update(crc, bytes);
    }
    return crc32_msb_first_finish(crc);
}

}  // namespace vyk::device_shim
