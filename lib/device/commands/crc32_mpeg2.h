#pragma once

#include <cstdint>
#include <span>

namespace vyk {

/// CRC-32/MPEG-2: polynomial 0x04C11DB7, most significant bit first, initial
/// register 0xFFFFFFFF, no final XOR. The check value of "123456789" is
/// 0x0376E6E7.
inline constexpr std::uint32_t crc32_mpeg2_polynomial = 0x04C11DB7u;
inline constexpr std::uint32_t crc32_mpeg2_initial = 0xFFFFFFFFu;

/// Feeds `bytes` into a running register (start from `crc32_mpeg2_initial`).
std::uint32_t crc32_mpeg2_update(std::uint32_t crc, std::span<const std::uint8_t> bytes);

/// The CRC of one byte sequence.
std::uint32_t crc32_mpeg2(std::span<const std::uint8_t> bytes);

/// The checksum the devices compare: a finished register XORed with the
/// polynomial. Running checksums (resume points) stay unfinished.
constexpr std::uint32_t crc32_msb_first_finish(std::uint32_t crc) noexcept { return crc ^ crc32_mpeg2_polynomial; }

/// crc32_mpeg2 of the bytes, finished as the devices expect.
std::uint32_t crc32_msb_first(std::span<const std::uint8_t> bytes);

}  // namespace vyk
