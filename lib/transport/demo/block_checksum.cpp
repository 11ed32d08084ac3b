#include "transport/demo/block_checksum.h"

#include <array>

namespace vyk::device_shim {
namespace {

constexpr std::uint32_t polynomial = 0x04C11DB7u;

constexpr std::array<std::uint32_t, 256> make_table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i << 24;
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 0x80000000u) ? (c << 1) ^ polynomial : c << 1;
        }
        table[i] = c;
    }
    return table;
}

constexpr auto table = make_table();

constexpr std::uint32_t update(std::uint32_t crc, std::uint8_t byte) {
    return (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFFu];
}

}  // namespace

std::uint32_t crc32_mpeg2(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const auto byte : bytes) {
        crc = update(crc, byte);
    }
    return crc;
}

std::uint32_t block_checksum(std::span<const std::uint32_t> words) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const auto word : words) {
        for (int shift = 0; shift < 32; shift += 8) {
            crc = update(crc, static_cast<std::uint8_t>(word >> shift));
        }
    }
    return crc ^ polynomial;
}

}  // namespace vyk::device_shim
