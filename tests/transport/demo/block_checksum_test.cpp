/*
 * Checks block_checksum over a 1024-word buffer, first all zeros and then with the first 32 words
 * set to multiples of 0x01020304, against fixed reference values.
 */
#include <gtest/gtest.h>

#include <array>

#include "transport/demo/block_checksum.h"

// Reference values: reference/gen_block_checksums.py.

TEST(block_checksum, buffers_of_words_in_little_endian_order) {
    std::array<std::uint32_t, 1024> words{};
    EXPECT_EQ(vyk::device_shim::block_checksum(words), 0x733EDAABu);
    for (std::uint32_t j = 0; j < 32; ++j) {
        words[j] = (j + 1) * 0x01020304u;
    }
    EXPECT_EQ(vyk::device_shim::block_checksum(words), 0xDA78CFDAu);
}
