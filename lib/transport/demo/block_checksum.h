#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vyk::device_shim {

/// CRC-32/MPEG-2 (polynomial 0x04C11DB7, most significant bit first, initial
/// register 0xFFFFFFFF, no final XOR) over a byte sequence.
std::uint32_t crc32_mpeg2(std::span<const std::uint8_t> bytes);

/// Checksum of a block of coefficient words as the receivers report it: the
/// CRC-32/MPEG-2 of the words' little-endian bytes, XORed with 0x04C11DB7.
std::uint32_t block_checksum(std::span<const std::uint32_t> words);

}  // namespace vyk::device_shim
