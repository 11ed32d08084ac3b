/*
 * Checks crc32_mpeg2 against the CRC-32/MPEG-2 check value for "123456789", its piecewise form,
 * and crc32_msb_first.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "device/commands/crc32_mpeg2.h"

namespace {

std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

TEST(crc32_mpeg2, matches_the_catalogue_check_value) {
    EXPECT_EQ(vyk::crc32_mpeg2(bytes_of("123456789")), 0x0376E6E7u);
    // With no input the register stays at its initial 0xFFFFFFFF; no final XOR is applied.
    EXPECT_EQ(vyk::crc32_mpeg2({}), 0xFFFFFFFFu);
}

TEST(crc32_mpeg2, a_running_register_fed_in_pieces_equals_the_whole) {
    std::uint32_t crc = vyk::crc32_mpeg2_initial;
    crc = vyk::crc32_mpeg2_update(crc, bytes_of("1234"));
    // An empty piece leaves the register unchanged.
    crc = vyk::crc32_mpeg2_update(crc, bytes_of(""));
    crc = vyk::crc32_mpeg2_update(crc, bytes_of("56789"));
    EXPECT_EQ(crc, 0x0376E6E7u);
}

TEST(crc32_msb_first, is_the_check_value_xored_with_the_polynomial) {
    // 0x0376E6E7 ^ 0x04C11DB7 = 0x07B7FB50, and for empty input 0xFFFFFFFF ^ 0x04C11DB7 =
    // 0xFB3EE248.
    EXPECT_EQ(vyk::crc32_msb_first(bytes_of("123456789")), 0x07B7FB50u);
    EXPECT_EQ(vyk::crc32_msb_first({}), 0xFB3EE248u);
}
