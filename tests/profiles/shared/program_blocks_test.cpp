/*
 * Checks the steps that turn filter sections into a programming command list. It covers the two
 * fixed-point section encodings, the MSB-first CRC-32 and the crossover section pair. It also
 * covers program_block_commands, which frames a byte image into an erase command, a header block,
 * 128-byte data blocks and a finish command, and coefficient_image, which collects encoded
 * sections under one framing. The helpers read back each command's setter text or name and split a
 * block text into its fields, so expected values can be recomputed here with the same CRC.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/commands/basic_command.h"
#include "device/commands/crc32_mpeg2.h"
#include "device/filter_conversions.h"
#include "profiles/shared/program_blocks.h"
#include "reference/program_blocks_reference.h"

namespace {

using vyk::biquad_t;
using words6 = std::array<std::int32_t, 6>;

// Rewinds before and after collecting, so it can be called repeatedly and leaves the generator
// ready for another walk, as names does too.
std::vector<std::string> setters(vyk::command_generator& g) {
    std::vector<std::string> texts;
    g.rewind();
    while (g.has_next()) texts.emplace_back(g.next().setter().text);
    g.rewind();
    return texts;
}

std::vector<std::string> names(vyk::command_generator& g) {
    std::vector<std::string> out;
    g.rewind();
    while (g.has_next()) out.emplace_back(g.next().name());
    g.rewind();
    return out;
}

// Byte i is i*7+3 truncated to 8 bits, so neighbouring blocks hold different bytes and a CRC taken
// over the wrong slice would not match.
std::vector<std::uint8_t> counting_image(std::size_t size) {
    std::vector<std::uint8_t> image(size);
    for (std::size_t i = 0; i < size; ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return image;
}

// Always eight upper-case hex digits with leading zeros; the nine-byte buffer leaves room for the
// terminator.
std::string hex32(std::uint32_t v) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08X", v);
    return buf;
}

// A block text's fields: address, count, data hex, CRC.
struct block_fields {
    std::string address, count, data, crc;
};

// After head and before the closing ';', the body is 8 address digits, 4 count digits, the data
// hex, then 8 CRC digits. The data is therefore everything from offset 12 up to the last 8
// characters.
block_fields fields(const std::string& text, const std::string& head) {
    EXPECT_TRUE(text.starts_with(head)) << text;
    EXPECT_TRUE(text.ends_with(";")) << text;
    const std::string body = text.substr(head.size(), text.size() - head.size() - 1);
    return {body.substr(0, 8), body.substr(8, 4), body.substr(12, body.size() - 20), body.substr(body.size() - 8)};
}

}  // namespace

TEST(section_encoding_a, the_known_sections_give_their_words) {
    const struct {
        biquad_t section;
        words6 words;
    } rows[] = {
        {{1, 0, 0, 0, 0}, {1073741824, 0, 0, 0, 0, 0}},
        {{3, 0, 0, 0, 0}, {1610612735, 0, 0, 1, 0, 0}},
        {{0.5, 0, 0, 0, 0}, {2147483647, 0, 0, -2, 0, 0}},
        {{2, -4, 1, 0, 0}, {1073741824, -2147483647, 536870912, 1, 0, 0}},
        {{0.3, 0.1, 0, -1.5, 0.5}, {1288490188, 429496729, 0, -2, 1610612735, -536870912}},
        // ln-based log2 of 0.125 lands just above -3, so the shift is -3, not -4.
        {{0.125, 0, 0, 0, 0}, {1073741824, 0, 0, -3, 0, 0}},
        {{0.25, 0, 0, 0, 0}, {2147483647, 0, 0, -3, 0, 0}},
        // Nothing to scale: shift 0 and zero numerator words.
        {{0, 0, 0, -1, 0.5}, {0, 0, 0, 0, 1073741824, -536870912}},
    };
    // Each row gives b0, b1, b2, a1, a2 and six expected words: three scaled numerators, a shift,
    // and the two scaled denominators, as the decode test below reads them.
    for (const auto& r : rows) {
        EXPECT_EQ(vyk::biquad_to_fixed_point(r.section), r.words) << r.section.b0 << " " << r.section.b1;
    }
}

TEST(section_encoding_a, random_sections_decode_within_one_step) {
    for (const auto& s : program_blocks_reference::random_sections) {
        const auto w = vyk::biquad_to_fixed_point({s.b0, s.b1, s.b2, s.a1, s.a2});
        // Word 3 is the shift, and a numerator word decodes by step = 2^(shift+1) / 2147483647.
        // For b0 = 3 the shift is 1, so the step is 4/2147483647 and the word 1610612735 decodes
        // to about 3.0.
        const double step = std::ldexp(1.0, w[3] + 1) / 2147483647.0;
        const double b[] = {s.b0, s.b1, s.b2};
        double largest = 0;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(w[static_cast<std::size_t>(i)] * step, b[i], step) << s.b0;
            largest = std::max(largest, std::fabs(b[i]));
        }
        // The shift keeps the largest coefficient in [0.5, 1] of the word range.
        EXPECT_GE(largest / std::ldexp(1.0, w[3] + 1), 0.5 - 1e-12) << s.b0;
        EXPECT_LE(largest / std::ldexp(1.0, w[3] + 1), 1.0 + 1e-12) << s.b0;
        // Denominator words carry -a scaled by 1073741823.5. In the fifth row, a1 = -1.5 is held
        // as 1610612735 and decodes back to -1.5 within one step.
        const double a_step = 1.0 / 1073741823.5;
        EXPECT_NEAR(w[4] * -a_step, s.a1, a_step);
        EXPECT_NEAR(w[5] * -a_step, s.a2, a_step);
    }
}

TEST(section_encoding_b, scales_every_coefficient_and_negates_the_denominator) {
    // Every coefficient is multiplied by the scale, and a1 and a2 are also negated. For example,
    // 0.5 × 8388607 = 4194303.5 rounds to 4194304, and -1.5 becomes 12582910.5, which rounds to
    // 12582911.
    EXPECT_EQ(vyk::encode_section_b({0.5, -0.25, 0.125, -1.5, 0.5}, 8388607.0),
              (std::array<std::int32_t, 5>{4194304, -2097152, 1048576, 12582911, -4194304}));
    EXPECT_EQ(vyk::encode_section_b({1, 0, 0, 0, 0}, 536870911.75),
              (std::array<std::int32_t, 5>{536870912, 0, 0, 0, 0}));
    // 4.1 × 536870911.75 is above the int32 range, so encoding throws out_of_range. a2 = 4.5 below
    // does the same through coefficient_image.
    EXPECT_THROW(vyk::encode_section_b({1, 0, 0, -4.1, 0}, 536870911.75), std::out_of_range);
    vyk::program_block_framing framing;
    framing.encoding = vyk::section_encoding::b(536870911.75);
    vyk::coefficient_image image(framing);
    EXPECT_THROW(image.append({1, 0, 0, 0, 4.5}), std::out_of_range);
    EXPECT_TRUE(image.bytes().empty()) << "a refused section leaves nothing behind";
    image.append({1, 0, 0, 0, 0});
    // Five 4-byte words make each section 20 bytes under encoding b.
    EXPECT_EQ(image.bytes().size(), 20u);
}

TEST(crc32_msb_first, matches_the_bitwise_reference) {
    for (const auto& c : program_blocks_reference::crcs) {
        std::vector<std::uint8_t> bytes;
        // A negative length in a reference row selects the 256 bytes 0 to 255 instead of the row's
        // text.
        if (c.length < 0) {
            for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
        } else {
            bytes.assign(c.text, c.text + c.length);
        }
        EXPECT_EQ(vyk::crc32_msb_first(bytes), c.crc) << c.name;
    }
}

TEST(crossover_sections, match_the_mapped_butterworth_poles_and_unity_gain) {
    for (const auto& c : program_blocks_reference::crossovers) {
        const auto s = vyk::crossover_sections(c.low_pass, c.fc, c.fs);
        const double tol = 1e-12;
        EXPECT_NEAR(s[0].a1, c.a1, tol) << c.fc << " " << c.fs;
        EXPECT_NEAR(s[0].a2, c.a2, tol);
        // Numerator tolerances are relative with a tiny absolute floor, so coefficients close to
        // zero are still compared meaningfully.
        EXPECT_NEAR(s[0].b0, c.b0, tol * std::fabs(c.b0) + 1e-15);
        EXPECT_NEAR(s[0].b1, c.b1, tol * std::fabs(c.b1) + 1e-15);
        EXPECT_NEAR(s[0].b2, c.b2, tol * std::fabs(c.b2) + 1e-15);
        // A low-pass returns two equal sections, while a high-pass returns one section followed by
        // a default biquad_t.
        if (c.low_pass) {
            EXPECT_EQ(s[1], s[0]) << "two identical low-pass sections";
        } else {
            EXPECT_EQ(s[1], biquad_t{}) << "the high-pass is followed by a pass-through";
        }
    }
}

TEST(program_block_commands, a_1632_byte_image_goes_out_in_13_blocks_after_a_12_byte_header) {
    const auto image = counting_image(1632);
    auto g = vyk::program_block_commands({}, image);
    const auto texts = setters(*g);
    // The list holds one erase, one header, 13 data blocks and one finish. Since 1632 = 12 × 128 +
    // 96, there are 12 full blocks and a last block of 96 (0x60) bytes.
    ASSERT_EQ(texts.size(), 1u + 1u + 13u + 1u);
    EXPECT_EQ(texts.front(), "PRGS11;");
    const auto header = fields(texts[1], "PRGB1");
    EXPECT_EQ(header.address, "00000000");
    EXPECT_EQ(header.count, "000C");
    const std::uint32_t image_crc = vyk::crc32_msb_first(image);
    const std::uint32_t total = 1632 + 12;
    // Writes a word's bytes low byte first, two hex digits each, taken from the last two digits of
    // hex32.
    auto le = [](std::uint32_t v) {
        std::string s;
        for (int i = 0; i < 4; ++i) s += hex32((v >> (8 * i)) & 0xFF).substr(6);
        return s;
    };
    // The header carries the image CRC, the total length including the 12 header bytes, and the
    // value 2, each as a little-endian word.
    EXPECT_EQ(header.data, le(image_crc) + le(total) + le(2));
    std::vector<std::uint8_t> header_bytes;
    for (std::uint32_t v : {image_crc, total, 2u})
        for (int i = 0; i < 4; ++i) header_bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    // The header block's own CRC covers its 12 header bytes, not the image.
    EXPECT_EQ(header.crc, hex32(vyk::crc32_msb_first(header_bytes)));

    const auto first = fields(texts[2], "PRGB1");
    // Data blocks start right after the header at 0x0C, so block k starts at 12 + 128 × k and the
    // thirteenth at 12 + 12 × 128.
    EXPECT_EQ(first.address, "0000000C");
    EXPECT_EQ(first.count, "0080");
    EXPECT_EQ(first.crc, hex32(vyk::crc32_msb_first(std::span(image).first(128))));
    const auto last = fields(texts[14], "PRGB1");
    EXPECT_EQ(last.address, hex32(12 + 12 * 128));
    EXPECT_EQ(last.count, "0060");
    // The data holds two hex digits per byte, so 0x60 bytes give 192 digits.
    EXPECT_EQ(last.data.size(), 2u * 0x60);
    // The finish covers the image only, its length includes the header.
    EXPECT_EQ(texts.back(), "PRGF11" + hex32(total) + hex32(image_crc) + ";");

    // A separate walk reads the names: the erase and finish names are fixed, and each data block
    // is numbered from 1.
    const auto n = names(*g);
    EXPECT_EQ(n[0], "Erasing old coefficients...");
    EXPECT_EQ(n[1], "") << "the placeholder is replaced before the list is handed out";
    EXPECT_EQ(n[2], "Programming block 1");
    EXPECT_EQ(n[14], "Programming block 13");
    EXPECT_EQ(n.back(), "Setting startup information...");
}

TEST(program_block_commands, block_counts_follow_the_image_size) {
    const struct {
        std::size_t size;
        std::size_t header;
        std::vector<std::string> counts;
    } rows[] = {
        {240, 8, {"0080", "0070"}},
        {256, 12, {"0080", "0080"}},  // a multiple of 128 ends with a full block
        {0, 12, {}},
    };
    // 240 = 128 + 112 gives the counts 0x80 and 0x70. An empty image leaves only erase, header and
    // finish, which is why the expected size is 3 plus the number of blocks.
    for (const auto& r : rows) {
        vyk::program_block_framing framing;
        framing.header_length = r.header;
        auto g = vyk::program_block_commands(framing, counting_image(r.size));
        const auto texts = setters(*g);
        ASSERT_EQ(texts.size(), 3 + r.counts.size()) << r.size;
        const auto header = fields(texts[1], "PRGB1");
        // The header count and the header data length follow header_length: 8 or 12 bytes.
        EXPECT_EQ(header.count, r.header == 8 ? "0008" : "000C");
        EXPECT_EQ(header.data.size(), 2 * r.header);
        for (std::size_t i = 0; i < r.counts.size(); ++i) {
            const auto block = fields(texts[2 + i], "PRGB1");
            EXPECT_EQ(block.count, r.counts[i]) << r.size << " block " << i;
            // Block i starts at header_length + 128 × i.
            EXPECT_EQ(block.address, hex32(static_cast<std::uint32_t>(r.header + 128 * i)));
        }
    }
}

TEST(program_block_commands, the_framing_states_prefix_zone_and_placeholder) {
    vyk::program_block_framing framing;
    framing.prefix = "F1";
    framing.zone = 3;
    framing.header_length = 8;
    const auto image = counting_image(20);
    auto with = vyk::program_block_commands(framing, image);
    framing.placeholder = false;
    // Turning the placeholder off must change no setter text, which the comparison below checks.
    auto without = vyk::program_block_commands(framing, image);
    const auto texts = setters(*with);
    EXPECT_EQ(texts, setters(*without));
    ASSERT_EQ(texts.size(), 4u);
    // The prefix comes first, and the zone digit follows PRGS, PRGB and PRGF.
    EXPECT_EQ(texts[0], "F1PRGS31;");
    EXPECT_TRUE(texts[1].starts_with("F1PRGB300000000" "0008")) << texts[1];
    EXPECT_TRUE(texts[2].starts_with("F1PRGB300000008" "0014")) << texts[2];
    // The finish length 28 is the 20 image bytes plus the 8-byte header.
    EXPECT_TRUE(texts[3].starts_with("F1PRGF31" + hex32(28))) << texts[3];

    framing.header_length = 10;
    // A header length other than 8 or 12 is refused with invalid_argument, and so is a two-digit
    // zone such as 10.
    EXPECT_THROW(vyk::program_block_commands(framing, image), std::invalid_argument);
    framing.header_length = 8;
    framing.zone = 10;
    EXPECT_THROW(vyk::program_block_commands(framing, image), std::invalid_argument);
}

TEST(program_block_commands, every_command_awaits_both_replies_for_5000_ms) {
    // 130 bytes give one full block and one 2-byte block, so a short block is checked as well.
    auto g = vyk::program_block_commands({}, counting_image(130));
    while (g->has_next()) {
        // A reference dynamic_cast throws bad_cast, so any command that is not a basic_command
        // fails the test.
        auto& c = dynamic_cast<vyk::basic_command&>(g->next());
        EXPECT_EQ(c.reply_mode(), 0) << c.name();
        EXPECT_EQ(c.timeout_ms(), 5000) << c.name();
    }
}

TEST(coefficient_image, encodes_and_frames_with_the_one_framing_it_was_built_for) {
    const biquad_t section{0.5, -0.25, 0.125, -1.5, 0.5};
    const auto le_hex = [](auto words) {
        std::string s;
        for (const auto w : words)
            for (int i = 0; i < 4; ++i) s += hex32((static_cast<std::uint32_t>(w) >> (8 * i)) & 0xFF).substr(6);
        return s;
    };
    struct row {
        vyk::section_encoding encoding;
        std::string data;
    };
    // Runs both encodings through the same framing (prefix F1, 8-byte header). The expected data
    // is the little-endian hex of each encoder's own words.
    for (const auto& r : {row{vyk::section_encoding::a(), le_hex(vyk::biquad_to_fixed_point(section))},
                          row{vyk::section_encoding::b(8388607.0), le_hex(vyk::encode_section_b(section, 8388607.0))}}) {
        vyk::program_block_framing framing;
        framing.prefix = "F1";
        framing.header_length = 8;
        framing.encoding = r.encoding;
        vyk::coefficient_image image(framing);
        image.append(section);
        EXPECT_EQ(image.bytes().size(), r.encoding.section_bytes());
        EXPECT_EQ(image.framing().header_length, 8u);
        const auto texts = setters(*image.commands());
        ASSERT_EQ(texts.size(), 4u);
        // texts[2] is the first data block, after the erase and the header, and it starts right
        // after the 8 header bytes.
        const auto block = fields(texts[2], "F1PRGB1");
        EXPECT_EQ(block.address, "00000008");
        EXPECT_EQ(block.data, r.data) << "the block carries the words of the framing's encoding";
    }
}
