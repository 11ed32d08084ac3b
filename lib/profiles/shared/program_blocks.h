#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "device/commands/command_generators.h"
#include "model/biquad.h"

namespace vyk {

// The coefficient upload that most speaker, subwoofer and amplifier families
// share: an image of encoded sections written into the device's coefficient
// memory with three program commands. PRGS erases the region, PRGB writes one
// block with its CRC, PRGF finishes with the total length and the image CRC.
// The families differ only in the image they build and in the shape of the
// commands, which `program_block_framing` states.

/// How a section becomes words. A: six words, the numerator scaled by a
/// power of two that the fourth word carries. B: five words, every
/// coefficient times `k` (8388607.0 for Q1.23, 536870911.75 for Q2.29), the
/// denominator negated.
struct section_encoding {
    enum class kind { a, b };
    kind form = kind::a;
    double k = 0.0;

    static section_encoding a() { return {}; }
    static section_encoding b(double scale) { return {kind::b, scale}; }
    /// Bytes one section takes in an image.
    std::size_t section_bytes() const noexcept { return form == kind::a ? 24 : 20; }
};

/// The five words of encoding B. Throws std::out_of_range for a word that
/// does not fit (nothing is saturated).
std::array<std::int32_t, 5> encode_section_b(const biquad_t& section, double k);

/// The command shapes of one family.
struct program_block_framing {
    /// Put in front of every mnemonic ("F1" for the second speaker of a pair).
    std::string prefix;
    /// The digit after PRGS, PRGB and PRGF (a zone or memory number).
    int zone = 1;
    /// 8: CRC and total length; 12: a third word, the constant 2.
    std::size_t header_length = 12;
    /// Whether the header block's place is held by a "dummy" query while the
    /// image is framed (the families that build the header last keep it; the
    /// query is always replaced before the list is handed out).
    bool placeholder = true;
    /// How the image's sections are encoded; `coefficient_image` reads it, so
    /// a family states it here and nowhere else.
    section_encoding encoding;
};

/// Block size of every program block.
inline constexpr std::size_t program_block_size = 128;

/// An image being built for one framing: sections are appended as
/// little-endian words in the framing's encoding, and the image is framed
/// with the same framing, so the two cannot disagree.
class coefficient_image {
public:
    explicit coefficient_image(program_block_framing framing, std::size_t expected_size = 0);

    /// Encodes one section and appends its bytes. Throws std::out_of_range
    /// when a word does not fit; the image is then left as it was.
    void append(const biquad_t& section);
    void append_word(std::int32_t word);

    const program_block_framing& framing() const noexcept { return framing_; }
    const std::vector<std::uint8_t>& bytes() const noexcept { return bytes_; }
    std::vector<std::uint8_t> take() && { return std::move(bytes_); }

    /// The framed upload of the image as it stands (program_block_commands).
    std::unique_ptr<basic_command_generator> commands() const;

private:
    program_block_framing framing_;
    std::vector<std::uint8_t> bytes_;
};

/// The framed upload of a finished image, in this order: the erase command,
/// the header block (address 0), the image blocks of 128 bytes (the last one
/// shorter when the size is not a multiple), the finish command. Every command
/// has reply mode 0 and the 5000 ms timeout. Throws std::invalid_argument for
/// a header length other than 8 or 12 or a zone outside 0 to 9, before any
/// command exists. The bytes go out as they are: their encoding was settled
/// when the image was built (coefficient_image).
std::unique_ptr<basic_command_generator> program_block_commands(const program_block_framing& framing,
                                                                const std::vector<std::uint8_t>& image);

/// The two crossover sections of one speaker combination at one rate: the
/// second-order Butterworth poles of `fc` mapped by exp(p / fs). A subwoofer
/// combination gets two identical low-pass sections (unity gain at 0 Hz),
/// any other a high-pass section (unity gain at fs / 2) and a pass-through
/// section.
std::array<biquad_t, 2> crossover_sections(bool subwoofer_combination, double fc, double fs);

/// The single "PRGS1" erase that several families send to remove a
/// correction, under the name they show.
std::unique_ptr<basic_command_generator> make_prgs1_erase_commands(std::string name);

}  // namespace vyk
