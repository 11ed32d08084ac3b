#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vyk::device_shim {

/// Checksum of a block of coefficient words as the receivers report it: the
/// CRC-32/MPEG-2 of the words' little-endian bytes, XORed with 0x04C11DB7.
std::uint32_t block_checksum(std::span<const std::uint32_t> words);

}  // namespace vyk::device_shim
