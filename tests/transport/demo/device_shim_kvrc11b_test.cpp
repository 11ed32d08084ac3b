/*
 * Drives the receiver demo shim in its three variants with setter and query strings. VYKBLK writes
 * 32-word blocks into a word buffer, VYKBCK reports that buffer's checksum, VYKBWR commits it into
 * a numbered slot, and VYKFCK reads a slot's checksum. The checksum constants are fixed reference
 * values compared as eight-hex-digit text. Further tests cover the processor's upload start and
 * finish keys, what reset clears, and the input names each variant reports.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <sstream>

#include "shim_test_support.h"
#include "transport/demo/device_shim_kvrc11b.h"

using shim_test::send_and_read;
using vyk::device_shim::device_shim_kvrc11b;

namespace {

// Checksums from reference/gen_block_checksums.py.
constexpr const char* zero_sum = "733EDAAB";
constexpr const char* pattern_at_0_sum = "DA78CFDA";
constexpr const char* pattern_at_992_sum = "AEBBB786";
constexpr const char* five_pattern_words_sum = "90FBE145";

enum class variant { receiver, processor, compact };

// The two constructor flags come from variant: the first is set for processor and compact, the
// second only for compact.
std::unique_ptr<device_shim_kvrc11b> receiver(variant v = variant::receiver) {
    return std::make_unique<device_shim_kvrc11b>("", std::istringstream("{}"), v != variant::receiver,
                                                 v == variant::compact);
}

// "VYKBLK" setter text: start index, then 32 words; word j is (j + 1) * 0x01020304, or 0.
std::string block(unsigned start, bool pattern) {
    // For example, block(32, true) gives "VYKBLK0020" followed by 01020304, 02040608, ... up to
    // 20406080, then ';'. That is 6 + 4 + 256 characters before the semicolon.
    std::string text = fmt::format("VYKBLK{:04X}", start);
    for (std::uint32_t j = 0; j < 32; ++j) {
        text += fmt::format("{:08X}", pattern ? (j + 1) * 0x01020304u : 0u);
    }
    return text + ";";
}

}  // namespace

// Thirty-two zero blocks fill the buffer, and each is answered with ';'. Slot 00000013 is accepted
// while 00000014 is refused. VYKFCK also refuses a short index (13) and a non-hex one (0000001G).
TEST(device_shim_kvrc11b, zero_buffer_checksum_and_commit_into_the_last_slot) {
    auto dev = receiver();
    std::string blocks;
    std::string accepted;
    for (unsigned start = 0; start < 1024; start += 32) {
        blocks += block(start, false);
        accepted += ";";
    }
    EXPECT_EQ(send_and_read(*dev, blocks), accepted);
    EXPECT_EQ(send_and_read(*dev, "VYKBCK?;"), fmt::format("VYKBCK{};", zero_sum));
    EXPECT_EQ(send_and_read(*dev, "VYKBWR00000014;VYKBWR00000013;VYKBWR?;"), "!VYKBWR00000014;;VYKBWR00000013;");
    EXPECT_EQ(send_and_read(*dev, "VYKFCK00000013?;"), fmt::format("VYKFCK00000013{};", zero_sum));
    EXPECT_EQ(send_and_read(*dev, "VYKFCK00000014?;VYKFCK13?;VYKFCK0000001G?;"),
              "!VYKFCK00000014;!VYKFCK13;!VYKFCK0000001G;");
}

// VYKBWR stores the checksum at commit time. After block 0 is overwritten with zeros and the
// pattern is written at 992, the buffer checksum changes while slot 0 keeps the first value.
TEST(device_shim_kvrc11b, committed_slot_keeps_its_checksum_when_the_buffer_changes) {
    auto dev = receiver(variant::processor);
    EXPECT_EQ(send_and_read(*dev, block(0, true) + "VYKBWR00000000;VYKBCK?;VYKFCK00000000?;"),
              fmt::format(";;VYKBCK{0};VYKFCK00000000{0};", pattern_at_0_sum));
    EXPECT_EQ(send_and_read(*dev, block(0, false) + block(992, true) + "VYKBCK?;VYKFCK00000000?;"),
              fmt::format(";;VYKBCK{};VYKFCK00000000{};", pattern_at_992_sum, pattern_at_0_sum));
}

TEST(device_shim_kvrc11b, malformed_blocks_are_refused) {
    auto dev = receiver();
    const std::string good = block(0, true);
    const std::string body = good.substr(6, good.size() - 7);  // the 260-character value
    // Each case is refused as a whole, and the final check shows none of them wrote anything. 03E1
    // is 993, and 993 plus 32 words passes the 1024-word end.
    const std::string cases[] = {
        "VYKBLK" + body.substr(0, 259) + ";",           // too short
        "VYKBLK" + body + "0;",                         // too long
        "VYKBLK03E1" + body.substr(4) + ";",            // reaches past the buffer's end
        "VYKBLKFFFF" + body.substr(4) + ";",            // starts past the buffer's end
        "VYKBLK00x0" + body.substr(4) + ";",            // start index is no number
    };
    for (const auto& text : cases) {
        EXPECT_EQ(send_and_read(*dev, text), "!" + text) << text;
    }
    EXPECT_EQ(send_and_read(*dev, "VYKBCK?;"), fmt::format("VYKBCK{};", zero_sum)) << "nothing was written";

    // A bad word refuses the block after the words before it were written.
    std::string bad_word = good;
    // The offset 6 + 4 skips the key and the start index, and 8 * 5 skips the first five words, so
    // word 5 becomes 0000000Z. The five words before it are already written, which gives
    // five_pattern_words_sum.
    bad_word.replace(6 + 4 + 8 * 5, 8, "0000000Z");
    EXPECT_EQ(send_and_read(*dev, bad_word + "VYKBCK?;"),
              "!" + bad_word + fmt::format("VYKBCK{};", five_pattern_words_sum));
    EXPECT_EQ(send_and_read(*dev, "VYKBLK?;"), "VYKBLK;") << "the block text is not stored";
    // 03E0 is 992, so this block ends exactly at word 1024.
    EXPECT_EQ(send_and_read(*dev, "VYKBLK03E0" + body.substr(4) + ";"), ";") << "the last block that fits";
}

// Z1VYKVAL starts at 0 and stays 0 after PRGS01. Finishing with PRGF0, even with the value x, sets
// it to 1. PRGS00 leaves it at 1, and PRGS01 sets it back to 0.
TEST(device_shim_kvrc11b, upload_start_and_finish_on_the_processor) {
    auto dev = receiver(variant::processor);
    EXPECT_EQ(send_and_read(*dev, "Z1VYKVAL?;PRGS01;Z1VYKVAL?;"), "Z1VYKVAL0;;Z1VYKVAL0;");
    EXPECT_EQ(send_and_read(*dev, "PRGF0x;Z1VYKVAL?;PRGF0?;"), ";Z1VYKVAL1;PRGF01;");
    EXPECT_EQ(send_and_read(*dev, "PRGS00;Z1VYKVAL?;PRGS0?;"), ";Z1VYKVAL1;PRGS00;");
    EXPECT_EQ(send_and_read(*dev, "PRGS01;Z1VYKVAL?;"), ";Z1VYKVAL0;");
}

// The plain receiver refuses PRGS0 and PRGF0. VYKVAL reads 1 and Z1VYK reads 0.
TEST(device_shim_kvrc11b, receiver_has_no_upload_start_keys) {
    auto dev = receiver();
    EXPECT_EQ(send_and_read(*dev, "PRGS01;PRGF01;VYKVAL?;Z1VYK?;"), "!PRGS01;!PRGF01;VYKVAL1;Z1VYK0;");
}

// reset empties VYKBWR and VYKBLK, sets VYKREQ and VYKMEN to 0, and makes a bare VYKFCK query
// refused. The buffer still holds block 0, so its checksum is unchanged.
TEST(device_shim_kvrc11b, connection_reset_empties_the_upload_keys_but_keeps_the_buffer) {
    auto dev = receiver();
    EXPECT_EQ(send_and_read(*dev, block(0, true) + "VYKBWR00000002;VYKREQ1;VYKMEN1;"), ";;;;");
    dev->reset();
    EXPECT_EQ(send_and_read(*dev, "VYKBWR?;VYKBLK?;VYKFCK?;VYKREQ?;VYKMEN?;VYKBCK?;"),
              fmt::format("VYKBWR;VYKBLK;!VYKFCK;VYKREQ0;VYKMEN0;VYKBCK{};", pattern_at_0_sum));
}

// The compact variant answers the input names and GCDN as hex digits. The processor answers plain
// names for inputs 1 and 30. The plain receiver refuses GCDN.
TEST(device_shim_kvrc11b, input_names_by_variant) {
    EXPECT_EQ(send_and_read(*receiver(variant::compact), "IS1IN?;IS10IN?;GCDN?;"),
              "IS1IN496E7075742031;IS10IN496E707574203A;GCDN44656D6F5F4D4E49;");
    EXPECT_EQ(send_and_read(*receiver(variant::processor), "IS1IN?;IS30IN?;"), "IS1INInput 1;IS30INInput 30;");
    EXPECT_EQ(send_and_read(*receiver(), "IS1IN?;GCDN?;"), "IS1INInput 1;!GCDN;");
}
