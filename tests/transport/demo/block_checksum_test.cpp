#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "transport/demo/block_checksum.h"

// Reference values: reference/gen_block_checksums.py.

TEST(block_checksum, crc32_mpeg2_matches_the_catalogue_check_value) {
    constexpr std::string_view text = "123456789";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    EXPECT_EQ(vyk::device_shim::crc32_mpeg2({bytes, text.size()}), 0x0376E6E7u);
}

TEST(block_checksum, buffers_of_words_in_little_endian_order) {
    std::array<std::uint32_t, 1024> words{};
    EXPECT_EQ(vyk::device_shim::block_checksum(words), 0x733EDAABu);
    for (std::uint32_t j = 0; j < 32; ++j) {
        words[j] = (j + 1) * 0x01020304u;
    }
    EXPECT_EQ(vyk::device_shim::block_checksum(words), 0xDA78CFDAu);
}
