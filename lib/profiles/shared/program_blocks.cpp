/*
 * Turns a coefficient image into the command list that uploads it. coefficient_image collects
 * encoded sections under one framing and passes its bytes to program_block_commands. That function
 * checks the framing, queues the erase, and walks the image in 128-byte blocks while folding each
 * block into one running CRC. It then builds the header from that CRC and the total length, places
 * it ahead of the blocks, and ends with the finish command. crossover_sections produces biquads of
 * the kind append encodes, and make_prgs1_erase_commands is the bare erase on its own.
 */
#include "profiles/shared/program_blocks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "device/commands/basic_command.h"
#include "device/commands/crc32_mpeg2.h"
#include "device/commands/hex_text.h"
#include "device/filter_conversions.h"

namespace vyk {
namespace {

// The generator the framing fills: the header block is assigned over its
// placeholder once the image CRC is known.
class program_block_generator final : public basic_command_generator {
public:
    // Replaces the command at `index` in place. at() throws std::out_of_range for an index past
    // the list, so only a slot already added can be overwritten.
    void assign(std::size_t index, basic_command c) { commands_.at(index) = std::move(c); }
};

// Least significant byte first: 0x12345678 becomes 78 56 34 12.
void append_u32_le(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// One PRGB command: prefix, zone, an 8-digit hex address, a 4-digit hex byte count, the bytes as
// uppercase hex, then the block's own CRC. A full 128-byte block gives the count 0080; the 12-byte
// header gives 000C.
std::string block_text(const program_block_framing& framing, std::size_t address, std::span<const std::uint8_t> bytes) {
    return fmt::format("{}PRGB{}{:08X}{:04X}{}{:08X}", framing.prefix, framing.zone, address, bytes.size(),
                       hex_text::encode_upper(bytes), crc32_msb_first(bytes));
}

}  // namespace

// With k = 8388607.0, b0 = 0.5 gives about 4194303.5 and a2 = 0.25 gives about -2097151.75 before
// to_device_word turns each into a word.
std::array<std::int32_t, 5> encode_section_b(const biquad_t& section, double k) {
    return {to_device_word<std::int32_t>(section.b0 * k), to_device_word<std::int32_t>(section.b1 * k),
            to_device_word<std::int32_t>(section.b2 * k), to_device_word<std::int32_t>(section.a1 * -k),
            to_device_word<std::int32_t>(section.a2 * -k)};
}

coefficient_image::coefficient_image(program_block_framing framing, std::size_t expected_size)
    : framing_(std::move(framing)) {
    bytes_.reserve(expected_size);
}

void coefficient_image::append_word(std::int32_t word) { append_u32_le(bytes_, static_cast<std::uint32_t>(word)); }

void coefficient_image::append(const biquad_t& section) {
    // Encode completely first, so that a word out of range leaves no half section.
    const section_encoding& encoding = framing_.encoding;
    // Form A goes through biquad_to_fixed_point, which yields the words itself; `k` plays no part
    // in it.
    if (encoding.form == section_encoding::kind::a) {
        for (const auto word : biquad_to_fixed_point(section)) {
            append_word(word);
        }
        return;
    }
    for (const auto word : encode_section_b(section, encoding.k)) {
        append_word(word);
    }
}

std::unique_ptr<basic_command_generator> coefficient_image::commands() const {
    return program_block_commands(framing_, bytes_);
}

std::unique_ptr<basic_command_generator> program_block_commands(const program_block_framing& framing,
                                                                const std::vector<std::uint8_t>& image) {
    // The header length decides whether the third word is written and where the first image block
    // lands: address 8 or 12.
    if (framing.header_length != 8 && framing.header_length != 12) {
        throw std::invalid_argument("program block header must be 8 or 12 bytes");
    }
    // The zone is printed straight in front of hex fields, so a second digit would run into them.
    if (framing.zone < 0 || framing.zone > 9) {
        throw std::invalid_argument("program block zone must be one digit");
    }
    const std::size_t header_length = framing.header_length;
    // The total length goes into the header as a 32-bit word and into PRGF as eight hex digits, so
    // it must fit in 32 bits.
    const std::size_t total_length = image.size() + header_length;
    if (total_length > 0xFFFFFFFFu) {
        throw std::invalid_argument("program block image too large");
    }

    auto generator = std::make_unique<program_block_generator>();
    generator->add(basic_command(0, "Erasing old coefficients...", fmt::format("{}PRGS{}", framing.prefix, framing.zone),
                                 "1"));
    // This is the header slot, index 1, right after the erase; the dummy query holds it while the
    // blocks are framed.
    const std::size_t header_index = generator->size();
    if (framing.placeholder) {
        generator->add(basic_command(pure_query, 0, "dummy", ""));
    }

    // A single running CRC is fed the blocks in address order, so it covers the whole image. Each
    // block's own CRC in block_text is computed separately.
    std::uint32_t image_register = crc32_mpeg2_initial;
    const std::span<const std::uint8_t> all(image);
    std::size_t block_number = 1;
    std::vector<basic_command> blocks;
    // Example: a 300-byte image with a 12-byte header gives blocks 1 to 3 at addresses 12, 140 and
    // 268, holding 128, 128 and 44 bytes, and a total length of 312. An empty image makes no
    // blocks.
    for (std::size_t offset = 0; offset < image.size(); offset += program_block_size, ++block_number) {
        const auto block = all.subspan(offset, std::min(program_block_size, image.size() - offset));
        image_register = crc32_mpeg2_update(image_register, block);
        blocks.emplace_back(raw_setter, 0, fmt::format("Programming block {}", block_number),
                            block_text(framing, header_length + offset, block));
    }
    const std::uint32_t image_crc = crc32_msb_first_finish(image_register);

    // The header holds the image CRC, then the total length, then for a 12-byte header the
    // constant 2. Its size therefore equals header_length, which the block addresses above
    // assumed.
    std::vector<std::uint8_t> header;
    append_u32_le(header, image_crc);
    append_u32_le(header, static_cast<std::uint32_t>(total_length));
    if (header_length == 12) {
        append_u32_le(header, 2);
    }
    basic_command header_command(raw_setter, 0, "", block_text(framing, 0, header));
    // With a placeholder, the header overwrites the dummy at index 1. Without one, it is added
    // now, which still puts it ahead of the blocks because they were held back in `blocks`.
    if (framing.placeholder) {
        generator->assign(header_index, std::move(header_command));
    } else {
        generator->add(header_command);
    }
    for (const auto& block : blocks) {
        generator->add(block);
    }
    // For the 300-byte example with no prefix and zone 1, this is PRGF11, then 00000138, then the
    // image CRC in eight hex digits.
    generator->add(basic_command(raw_setter, 0, "Setting startup information...",
                                 fmt::format("{}PRGF{}1{:08X}{:08X}", framing.prefix, framing.zone, total_length,
                                             image_crc)));
    return generator;
}

std::array<biquad_t, 2> crossover_sections(bool subwoofer_combination, double fc, double fs) {
    // The Butterworth poles at 2π·fc·(-1 ± j)/√2, mapped by exp(p / fs), have radius exp(-theta)
    // and angle theta. a1 and a2 are then -2r·cos(theta) and r².
    const double theta = std::numbers::sqrt2 * std::numbers::pi * fc / fs;
    const double r = std::exp(-theta);
    const double a1 = -2.0 * r * std::cos(theta);
    const double a2 = r * r;
    if (subwoofer_combination) {
        // With this k, the numerator k(1 + 2 + 1) equals the denominator 1 + a1 + a2 at z = 1, so
        // each section, and so the cascade, passes 0 Hz at gain 1.
        const double k = (1.0 + a1 + a2) / 4.0;
        const biquad_t low_pass{k, 2.0 * k, k, a1, a2};
        return {low_pass, low_pass};
    }
    // At z = -1 the numerator k(1 + 2 + 1) meets the denominator 1 - a1 + a2, which gives unit
    // gain at fs / 2. The second section is a value-initialized biquad_t.
    const double k = (1.0 - a1 + a2) / 4.0;
    return {biquad_t{k, -2.0 * k, k, a1, a2}, biquad_t{}};
}

// Always zone 1 with no prefix: the same erase that program_block_commands sends first for such a
// framing.
std::unique_ptr<basic_command_generator> make_prgs1_erase_commands(std::string name) {
    auto generator = std::make_unique<basic_command_generator>();
    generator->add(basic_command(0, std::move(name), "PRGS1", "1"));
    return generator;
}

}  // namespace vyk
