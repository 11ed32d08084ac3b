/*
 * Tests the upload path of one device family: biquad sections encoded as fixed-point words, a
 * profile image paged into block commands with check values, and the whole command sequence of an
 * upload, from entering the mode through pages, flash checks and settings to leaving it. Most
 * tests fill an upload_inputs for a profile type and adjust a few entries. They run the upload
 * into a flat list of golden commands. They then parse the block setters back into image words and
 * data words so that single numerator words can be checked per rate and speaker. Formatter tests
 * instead drive kvr_q2_upload_formatter directly on a command vector and read it back through
 * read. Bad input is expected to raise out_of_range with a message naming the profile and speaker,
 * or logic_error when a word count does not match.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "device/commands/crc32_mpeg2.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/harness/golden_list.h"
#include "profiles/kvr_q2/kvr_q2.h"
#include "profiles/kvr_q2/kvr_q2_measurement_context.h"
#include "profiles/kvr_q2/kvr_q2_test_support.h"
#include "profiles/kvr_q2/kvr_q2_upload.h"
#include "reference/upload_page_reference.h"

namespace {

using kvr_q2_test::profile_of_type;

namespace s = vyk::speakers;
namespace c = vyk::speaker_combinations;
namespace p = vyk::speaker_profiles;
namespace f = vyk::sampling_frequencies;
using vyk::biquad_t;
using vyk::filter_set_t;
using vyk::test::golden_command;
using vyk::kvr_q2::kvr_q2_upload_formatter;
using commands = std::vector<std::shared_ptr<vyk::command>>;
using VGR = vyk::command::VGR;

/// Everything an upload takes, filled so that it runs: every profile enabled,
/// named, at the nominal reference level, with an empty customization and no
/// calculated filter sets (so every speaker gets the default set).
struct upload_inputs {
    // Builds a complete input for profile type t. Each speaker profile of the type gets a level
    // entry, an empty customization, an enable flag and a name numbered from one ("Room 1", "Room
    // 2", …) by the pre-increment of n. The measurement context is built from the same type, so
    // tests that change context values change what the upload sends.
    explicit upload_inputs(int t) : type(t), context(t) {
        int n = 0;
        for (const auto* profile : profile_of_type(t).dsp_parameters().speaker_profiles) {
            // A reference of 75 with a zero offset is the value that the levels test maps to a
            // calibration setting of 0, so untouched profiles send no calibration shift.
            levels.find_or_insert(profile).reference_level = {75.0, 0.0};
            customizations.find_or_insert(profile);
            enables.find_or_insert(profile) = true;
            names.find_or_insert(profile) = fmt::format("Room {}", ++n);
        }
    }

    // Returns a reference into the nested profile → speaker → rate table, creating the entries on
    // the way, so a test can assign a whole set or fill gain and sections in place. A profile,
    // speaker and rate with no entry here falls back to the default set.
    filter_set_t& filter(const vyk::speaker_profile* profile, const vyk::speaker* spkr,
                         const vyk::sampling_frequency* rate) {
        return filters.find_or_insert(profile).find_or_insert(spkr).find_or_insert(rate);
    }

    // Builds a fresh generator on every call from the current fields, so a test can change a field
    // and upload again, as the overflow test does. "Evening" is the upload name that later appears
    // in the VYKNAM setter.
    std::unique_ptr<vyk::command_generator> upload() const {
        return profile_of_type(type).upload_commands(context,
            {"Evening", levels, 0, {}, {}, customizations, filters, enables, names});
    }

    // Drains a new generator into golden commands. It is called again whenever the inputs change,
    // because it keeps no copy of earlier output.
    std::vector<golden_command> list() const { return vyk::test::read_list(*upload()); }

    int type;
    // Holds the selections (height, amp) that the settings part of the upload reads; tests change
    // them through values() before uploading.
    vyk::kvr_q2::kvr_measurement_context context;
    vyk::profile_levels levels;
    vyk::profile_customizations customizations;
    vyk::profile_filter_sets filters;
    vyk::profile_flags enables;
    vyk::profile_texts names;
};

// Formatter tests push commands straight into a vector, so it is wrapped in a shared generator to
// be read like a full upload.
std::vector<golden_command> read(commands& list) {
    vyk::shared_command_generator generator(list);
    return vyk::test::read_list(generator);
}

/// The image words of every block command in the list, in order.
std::vector<std::uint32_t> image_words(const std::vector<golden_command>& list) {
    // Concatenates the words of every VYKBLK setter in list order. With 32 words per block, a
    // 1024-word page comes from 32 consecutive blocks.
    std::vector<std::uint32_t> words;
    for (const auto& cmd : list) {
        if (!cmd.setter.starts_with("VYKBLK")) continue;
        // A block setter is "VYKBLK", four hex digits of block offset, then 8-digit hex words and
        // a closing ';'. The bound i + 8 < size keeps the ';' out: for a 267-character setter, i
        // runs 10, 18, …, 258, which gives 32 words.
        for (std::size_t i = 10; i + 8 < cmd.setter.size(); i += 8) {
            words.push_back(static_cast<std::uint32_t>(std::stoul(cmd.setter.substr(i, 8), nullptr, 16)));
        }
    }
    return words;
}

/// The data words of the image that starts at `start`: the group headers and
/// the length word taken out.
std::vector<std::uint32_t> data_words(const std::vector<std::uint32_t>& image, std::size_t start = 0) {
    // The word at start is the image length; the groups end after that many words. In the compact
    // test image[0] is 498, so the groups fill words 1 to 498.
    std::vector<std::uint32_t> data;
    const std::size_t end = start + 1 + image.at(start);
    for (std::size_t i = start + 1; i < end;) {
        // Each group opens with a header whose bits 16 to 23 hold the word count minus one. For
        // example, 0xF51F0000 gives 0x1F + 1 = 32 data words and 0xF50101E0 gives 2. The low half
        // of the shown headers matches the group's offset in the data (0, 0x20, 0x1E0).
        const std::uint32_t header = image.at(i++);
        const std::size_t n = ((header >> 16) & 0xFF) + 1;
        data.insert(data.end(), image.begin() + static_cast<std::ptrdiff_t>(i),
                    image.begin() + static_cast<std::ptrdiff_t>(i + n));
        // Skips over the copied words to the next header. The function trusts the header counts,
        // and image.at throws if a count runs past the image.
        i += n;
    }
    return data;
}

/// The b0 word of each of the eight sections that speaker `speaker_index`
/// uploads at rate `rate_index`.
std::vector<std::uint32_t> numerators(const std::vector<std::uint32_t>& data, std::size_t rate_index,
                                      std::size_t speaker_index, std::size_t speaker_count) {
    std::vector<std::uint32_t> b0;
    // The data holds two leading words, then for each rate each speaker's eight sections of five
    // words, with b0 first. For example, rate 1, speaker 3 of 6 starts at 2 + (1·6 + 3)·40 = 362,
    // and the b0 words sit at 362, 367, …, 397.
    const std::size_t first = 2 + (rate_index * speaker_count + speaker_index) * 8 * 5;
    for (std::size_t k = 0; k < 8; ++k) b0.push_back(data.at(first + 5 * k));
    return b0;
}

// Counts the commands whose setter begins with the prefix; getter-only commands have empty setters
// and never match.
std::size_t count_prefix(const std::vector<golden_command>& list, std::string_view prefix) {
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [&](const golden_command& c) { return c.setter.starts_with(prefix); }));
}

// Returns the first command whose setter begins with the prefix, or nullptr. Some tests
// dereference the result without a check and so rely on a match being present.
const golden_command* find_setter(const std::vector<golden_command>& list, std::string_view prefix) {
    for (const auto& cmd : list) {
        if (cmd.setter.starts_with(prefix)) return &cmd;
    }
    return nullptr;
}

// Feeds the word to the CRC least significant byte first, starting from the initial register, then
// passes the result through the device's page check, giving the check value that a one-word image
// would carry.
std::uint32_t word_check(std::uint32_t word) {
    const std::array<std::uint8_t, 4> bytes{static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                                            static_cast<std::uint8_t>(word >> 16),
                                            static_cast<std::uint8_t>(word >> 24)};
    return vyk::kvr_q2::kvr_q2_page_check(vyk::crc32_mpeg2_update(vyk::crc32_mpeg2_initial, bytes));
}

}  // namespace

// ---- image format -------------------------------------------------------------

TEST(kvr_q2_upload_format, words_are_q2_29_numerators_and_negated_q1_30_denominators) {
    using vyk::kvr_q2::encode_q2_section;
    // b0 of 1.0 becomes 2^29 (Q2.29), while a1 of -1.0 becomes +2^30: the denominator words are
    // stored negated in Q1.30.
    EXPECT_EQ(encode_q2_section({1.0, 0.0, 0.0, -1.0, 0.0}), (std::array<std::int32_t, 5>{0x20000000, 0, 0, 0x40000000, 0}));
    // a1 of +1.0 is negated to -2^30, whose two's-complement word is 0xC0000000.
    EXPECT_EQ(static_cast<std::uint32_t>(encode_q2_section({-1.0, 0.0, 0.0, 1.0, 0.0})[3]), 0xC0000000u);
    // b0 of -1.0 is -2^29, seen as the unsigned word 0xE0000000.
    EXPECT_EQ(static_cast<std::uint32_t>(encode_q2_section({-1.0, 0.0, 0.0, 0.0, 0.0})[0]), 0xE0000000u);
    // 4.0 and -2.0 still land on the largest words; a little more does not fit.
    EXPECT_EQ(encode_q2_section({4.0, -4.0, 0.0, 2.0, -2.0}),
              (std::array<std::int32_t, 5>{2147483647, -2147483647, 0, -2147483647, 2147483647}));
    // Just past each limit, whether 4.0 on a numerator or 2.0 on a denominator in either sign,
    // throws instead of saturating. The limit values themselves map to ±2147483647, never -2^31. A
    // NaN coefficient is refused the same way.
    for (const biquad_t bad : {biquad_t{4.000001, 0, 0, 0, 0}, biquad_t{1.0, -4.000001, 0, 0, 0},
                               biquad_t{1.0, 0, 0, 2.000001, 0}, biquad_t{1.0, 0, 0, 0, -2.000001},
                               biquad_t{1.0, 0, std::nan(""), 0, 0}}) {
        EXPECT_THROW(encode_q2_section(bad), std::out_of_range);
    }
}

// Fixed values pin down the byte order and the check transform used by word_check, so a change in
// either shows up here.
TEST(kvr_q2_upload_format, one_word_check_values) {
    EXPECT_EQ(word_check(1), 0x1FA85A7Bu);
    EXPECT_EQ(word_check(0), 0xC3C5C0CCu);
}

// Builds one page from 480 data words counting up from 1, bypassing a full upload, so the paging
// and the check commands can be read exactly.
TEST(kvr_q2_upload_format, a_compact_image_is_one_page_of_blocks_checks_and_one_flash_verification) {
    commands list;
    kvr_q2_upload_formatter formatter(list);
    formatter.start_profile_image(480);
    for (std::uint32_t i = 0; i < 480; ++i) formatter.add_data_word(i + 1);
    formatter.finish_profile_image();
    const auto golden = read(list);
    // 32 blocks each followed by a dummy query make 64 commands; the buffer check and the page
    // write bring the total to 66.
    ASSERT_EQ(golden.size(), 66u);
    for (std::size_t b = 0; b < 32; ++b) {
        // Block offsets count words, so block b starts at word b·32, written as four hex digits.
        EXPECT_EQ(golden[2 * b].setter.substr(0, 10), fmt::format("VYKBLK{:04X}", b * 32)) << b;
        // 10 characters of prefix and offset plus 32 words of 8 hex digits give 266, plus the ';'.
        EXPECT_EQ(golden[2 * b].setter.size(), 266u + 1u);
        EXPECT_EQ(golden[2 * b].getter, "");
        EXPECT_EQ(golden[2 * b].name, "");
        // The query between blocks asks for the mode reply with a 5000 ms timeout, so each block
        // is paced by a round trip.
        EXPECT_EQ(golden[2 * b + 1], (golden_command{"VYKREQ1;", "VYKREQ?;", "Dummy query", 0, 5000}));
    }
    // The first block opens with the length 0x1F2 = 498, the first group header, two zero words,
    // and then the first data word, 1.
    EXPECT_EQ(golden[0].setter.substr(0, 10 + 5 * 8), "VYKBLK0000000001F2F51F0000000000000000000000000001");
    // The buffer check has only a getter: it reads back the page's check value without sending
    // anything.
    EXPECT_EQ(golden[64], (golden_command{"", "VYKBCK?;", "", 0, 5000}));
    // Pages are written by index from 0, but the name counts from 1.
    EXPECT_EQ(golden[65], (golden_command{"VYKBWR00000000;", "VYKBWR?;", "Writing block #1 of VYK coefficients", 0,
                                          5000}));
    const auto image = image_words(golden);
    ASSERT_EQ(image.size(), 1024u);
    // The 480 data words plus the two leading words make 482. That is 15 full groups of 32 and one
    // group of 2, so 16 headers, and 482 + 16 = 498.
    EXPECT_EQ(image[0], 498u);
    EXPECT_EQ(image[1], 0xF51F0000u);
    // The second header follows 1 + 32 data words; its low half 0x20 is the 32 words that came
    // before it.
    EXPECT_EQ(image[1 + 33], 0xF51F0020u);
    // The last group holds the remaining 2 words at data offset 0x1E0 = 480.
    EXPECT_EQ(image[496], 0xF50101E0u);
    EXPECT_EQ(image[497], 479u);  // the last two data words
    EXPECT_EQ(image[498], 480u);
    // The page is padded with zero words up to 1024.
    EXPECT_TRUE(std::all_of(image.begin() + 499, image.end(), [](std::uint32_t w) { return w == 0; }));
    // The flash check is not in the list: the formatter holds it back, and in a full upload the
    // flash checks follow all page writes. Its timeout is 30 s, longer than the 5 s used
    // elsewhere.
    ASSERT_EQ(formatter.verifications().size(), 1u);
    auto& flash = *formatter.verifications()[0];
    EXPECT_EQ(flash.getter().text, "VYKFCK00000000?;");
    EXPECT_EQ(flash.getter().timeout_ms, 30000);
    EXPECT_EQ(flash.name(), "Verifying coefficients...");
    // The page counter has moved past the one page written, so the next image would start at page
    // 1.
    EXPECT_EQ(formatter.page_number(), 1u);
}

TEST(kvr_q2_upload_format, the_page_value_is_checked_against_an_independent_reference) {
    // Front Left at 48 kHz of a compact model carries the sections that
    // gen_upload_page.py put into its page (Surround Left borrows them).
    upload_inputs in(4);
    // Eight distinct sections on Front Left at 48 kHz; on this compact type Surround Left borrows
    // them, so the reference page covers both.
    auto& set = in.filter(p::profile_1(), s::front_left(), f::khz_48());
    for (int i = 0; i < 8; ++i) {
        set.sections.push_back({0.9 + 0.01 * i, -1.2 + 0.05 * i, 0.3, -1.5 + 0.02 * i, 0.6 - 0.01 * i});
    }
    auto generator = in.upload();
    const auto list = vyk::test::read_list(*generator);
    ASSERT_EQ(count_prefix(list, "VYKBLK"), 32u);
    // The first two commands of an upload are mode entry and preparation, so list[2] is the first
    // block.
    EXPECT_EQ(list[2].setter, std::string(kvr_q2_reference::compact_first_block) + ";");
    // The buffer check and the flash check accept exactly the reference value.
    std::size_t judged = 0;
    // Walks the generator's own commands instead of golden copies, because only they can judge a
    // reply with verify_getter.
    generator->rewind();
    while (generator->has_next()) {
        auto& cmd = generator->next();
        const std::string getter(cmd.getter().text);
        // Only the buffer check and the flash check of page 0 carry the page value; every other
        // command is skipped.
        if (getter != "VYKBCK?;" && getter != "VYKFCK00000000?;") continue;
        // Drops the trailing "?;", for example "VYKBCK?;" becomes "VYKBCK", to form the reply the
        // device would send.
        const std::string mnemonic = getter.substr(0, getter.size() - 2);
        EXPECT_EQ(cmd.verify_getter(mnemonic + "00000000"), VGR::rejected) << getter;
        EXPECT_EQ(cmd.verify_getter(mnemonic + kvr_q2_reference::compact_page_check), VGR::verified) << getter;
        ++judged;
    }
    // One page gives exactly one buffer check and one flash check.
    EXPECT_EQ(judged, 2u);
}

TEST(kvr_q2_upload_format, word_counts_must_match_the_announced_count) {
    commands list;
    kvr_q2_upload_formatter formatter(list);
    formatter.start_profile_image(3);
    for (int i = 0; i < 3; ++i) formatter.add_data_word(1);
    // A fourth word after announcing three throws at once, without waiting for the finish.
    EXPECT_THROW(formatter.add_data_word(1), std::logic_error);
    // A new image can be started after the throw; finishing it after one of three words throws
    // instead.
    formatter.start_profile_image(3);
    formatter.add_data_word(1);
    EXPECT_THROW(formatter.finish_profile_image(), std::logic_error);
}

// ---- upload sequence ------------------------------------------------------------

TEST(kvr_q2_upload, pages_run_on_across_the_four_profiles_of_a_type_1_upload) {
    // Type 1 has four profiles and 20 pages, five per profile. Page indices continue from one
    // profile image to the next instead of starting again at 0.
    upload_inputs in(1);
    const auto list = in.list();
    std::vector<std::string> writes;
    std::vector<std::string> flash;
    for (const auto& cmd : list) {
        if (cmd.setter.starts_with("VYKBWR")) writes.push_back(cmd.setter);
        if (cmd.getter.starts_with("VYKFCK")) flash.push_back(cmd.getter);
    }
    ASSERT_EQ(writes.size(), 20u);
    ASSERT_EQ(flash.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(writes[i], fmt::format("VYKBWR{:08X};", i));
        EXPECT_EQ(flash[i], fmt::format("VYKFCK{:08X}?;", i));
    }
    // The flash checks all come after the last page write, before any setting.
    const auto last_write = std::find_if(list.rbegin(), list.rend(),
                                         [](const golden_command& c) { return c.setter.starts_with("VYKBWR"); });
    EXPECT_EQ(last_write.base()->getter, "VYKFCK00000000?;");
    // The upload is framed by entering the mode and preparing, and at the end by enabling for all
    // inputs, finalizing and leaving the mode.
    EXPECT_EQ(list.front().setter, "VYKREQ1;");
    EXPECT_EQ(list[1], (golden_command{"VYKVAL0;", "VYKVAL?;", "Preparing for upload", 0, 5000}));
    EXPECT_EQ(list.back().setter, "VYKREQ0;");
    EXPECT_EQ(list[list.size() - 2], (golden_command{"VYKVAL1;", "VYKVAL?;", "Finalizing upload", 0, 5000}));
    EXPECT_EQ(list[list.size() - 3], (golden_command{"VYKENS991;", "", "Enabling VYK for all inputs", 0, 5000}));
}

// Type 2, profile 1, Front Left at 48 kHz, with eight pass-through sections and only the gain
// varied. The first section's b0 is halved for headroom. The gain is then placed from the last
// section backwards, at most 2.0 per section. For example, 4.0 gives 2.0 and 2.0 on the last two
// sections, for a net 0.5·2·2 = 2.0.
TEST(kvr_q2_upload, the_gain_is_spread_from_the_last_section_after_the_headroom_halving) {
    struct gain_case {
        double gain;
        std::vector<std::uint32_t> b0;  // of the eight sections
    };
    // Q2.29 words for 0.5, 1.0 and 2.0.
    constexpr std::uint32_t half = 0x10000000, one = 0x20000000, two = 0x40000000;
    const std::vector<gain_case> cases{
        {4.0, {half, one, one, one, one, one, two, two}},      // net 2.0
        {1024.0, {one, two, two, two, two, two, two, two}},   // 2.0 on each, the rest dropped
        {0.5, {half, one, one, one, one, one, one, half}},     // whole on the last section
        {1.005, {half, one, one, one, one, one, one, one}},    // within 1 %: not applied
        {3.0, {half, one, one, one, one, one, 0x30000000, two}},  // 2.0, then 1.5
    };
    for (const auto& [gain, expected] : cases) {
        upload_inputs in(2);
        auto& set = in.filter(p::profile_1(), s::front_left(), f::khz_48());
        set.gain = gain;
        set.sections.assign(8, biquad_t{});
        const auto data = data_words(image_words(in.list()));
        // For this upload rate index 0 holds 48 kHz, and Front Left is speaker 0 of the twelve.
        EXPECT_EQ(numerators(data, 0, 0, 12), expected) << gain;
    }
}

TEST(kvr_q2_upload, levels_and_calibration_are_rounded_and_limited) {
    struct level_case {
        double offset;
        double reference;
        std::string level;
        std::string calibration;
    };
    const std::vector<level_case> cases{
        {2.4, 72.4, "2", "3"},   {2.5, 90.0, "3", "-12"}, {12.5, 75.0, "12", "0"},
        {-12.6, 60.0, "-12", "12"}, {-2.5, 75.4, "-3", "0"},
    };
    for (const auto& cs : cases) {
        upload_inputs in(2);
        auto& levels = in.levels.at(p::profile_1());
        levels.reference_level = {cs.reference, 0.0};
        levels.speaker_level.find_or_insert(s::height_2_left()).db_offset = cs.offset;
        const auto list = in.list();
        // The setter prefix chosen here is profile 1's Height 2 Left level setter, as the name
        // check below confirms.
        const auto* level = find_setter(list, "VYKSLS0A");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->setter, "VYKSLS0A" + cs.level + ";") << cs.offset;
        EXPECT_EQ(level->name, "Profile 1: Setting the Height 2 Left level to " + cs.level + " dB");
        const auto* calibration = find_setter(list, "VYKCLS0");
        ASSERT_NE(calibration, nullptr);
        EXPECT_EQ(calibration->setter, "VYKCLS0" + cs.calibration + ";") << cs.reference;
        EXPECT_EQ(calibration->name,
                  "Profile 1: Setting the 'Dolby Offset'/'Calibration Level' to " + cs.calibration + " dB");
    }
}

TEST(kvr_q2_upload, a_coefficient_beyond_the_word_range_refuses_the_upload_naming_where) {
    // The last elevation section at 192 kHz is scaled up by the height
    // filter's DC correction; a gain of 4.0 doubles it past the Q2.29 range.
    upload_inputs in(2);
    // This selection makes Height 1 Left a speaker that gets the extra elevation sections.
    in.context.values().height1_selection = 1;  // Front Dolby
    auto& set = in.filter(p::profile_2(), s::height_1_left(), f::khz_192());
    set.gain = 4.0;
    // Six sections, so the two elevation sections complete the eight, and the gain of 4.0 is
    // spread over them.
    set.sections.assign(6, biquad_t{});
    try {
        (void)in.upload();
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        // The message names the profile, speaker and rate, so the user can find which filter
        // failed.
        EXPECT_STREQ(e.what(), "Profile 2: a correction coefficient of the Height 1 Left at 192 kHz does not fit the "
                               "device's word");
    }
    // At unity gain the same filter fits.
    set.gain = 1.0;
    // The same filter at gain 1.0 encodes, showing that the refusal came from the gain and not
    // from the selection.
    EXPECT_NO_THROW((void)in.upload());
}

// b1, the second word of each section, tells a pass-through section (zero) apart from an elevation
// section (non-zero).
TEST(kvr_q2_upload, height_sections_only_for_a_dolby_speaker_with_its_own_filter_set) {
    upload_inputs in(2);
    in.context.values().height1_selection = 1;
    const std::size_t h1l = 8;  // index of Height 1 Left among the twelve speakers
    auto b1_words = [&](const upload_inputs& inputs) {
        const auto data = data_words(image_words(inputs.list()));
        std::vector<std::uint32_t> b1;
        // Profile 1's image at rate index 0, so the speaker's sections start right after the two
        // leading words and eight earlier speakers.
        const std::size_t first = 2 + h1l * 8 * 5;
        for (std::size_t k = 0; k < 8; ++k) b1.push_back(data.at(first + 5 * k + 1));
        return b1;
    };
    // Without a filter set of its own: the default eight pass-through sections.
    const auto defaults = b1_words(in);
    EXPECT_TRUE(std::all_of(defaults.begin(), defaults.end(), [](std::uint32_t w) { return w == 0; }));
    // The default sections still get the headroom halving on the first b0.
    EXPECT_EQ(numerators(data_words(image_words(in.list())), 0, h1l, 12),
              (std::vector<std::uint32_t>{0x10000000, 0x20000000, 0x20000000, 0x20000000, 0x20000000, 0x20000000,
                                          0x20000000, 0x20000000}));
    // With one: its six sections, then the two elevation sections.
    in.filter(p::profile_1(), s::height_1_left(), f::khz_48()).sections.assign(6, biquad_t{});
    const auto own = b1_words(in);
    EXPECT_TRUE(std::all_of(own.begin(), own.begin() + 6, [](std::uint32_t w) { return w == 0; }));
    EXPECT_NE(own[6], 0u);
    EXPECT_NE(own[7], 0u);
}

TEST(kvr_q2_upload, compact_types_substitute_surrounds_and_fold_levels_into_the_gain) {
    // Type 4: Front Left, Center, Front Right, Surround Left, Surround Right, Subwoofer.
    upload_inputs in(4);
    // -6.02 dB, that is an amplitude factor of exactly 0.5 once converted back.
    const double minus_6 = 20.0 * std::log10(0.5);
    // Every section has b0 = 0.5 at gain 1.0, so Front Left's level of -6 dB turns the last b0
    // into 0.25.
    in.filter(p::profile_1(), s::front_left(), f::khz_48()) = {1.0, std::vector<biquad_t>(8, biquad_t{0.5})};
    // Surround Left has its own set only at 44.1 kHz, with gain 2.0; at 48 kHz it borrows Front
    // Left's.
    in.filter(p::profile_1(), s::surround_left(), f::khz_44_1()) = {2.0, std::vector<biquad_t>(8, biquad_t{})};
    auto& levels = in.levels.at(p::profile_1()).speaker_level;
    levels.find_or_insert(s::front_left()).db_offset = minus_6;
    levels.find_or_insert(s::center()).db_offset = minus_6;
    // The room gain level is applied to the Subwoofer, speaker 5 here.
    in.customizations.at(p::profile_1()).room_curve.room_gain_level = minus_6;
    const auto data = data_words(image_words(in.list()));
    constexpr std::uint32_t quarter = 0x08000000, half = 0x10000000, one = 0x20000000;
    using words = std::vector<std::uint32_t>;
    const words halves_then_quarter{half, half, half, half, half, half, half, quarter};
    const words ones_then_half{one, one, one, one, one, one, one, half};
    const words ones(8, one);
    // 48 kHz. No headroom halving on the compact models: the level lands on
    // the last section. Surround Left borrows Front Left's filters and level
    // and is spread like it; Surround Right borrows Front Right's (none) and
    // gains nothing.
    EXPECT_EQ(numerators(data, 0, 0, 6), halves_then_quarter);
    EXPECT_EQ(numerators(data, 0, 1, 6), ones_then_half);
    EXPECT_EQ(numerators(data, 0, 2, 6), ones);
    EXPECT_EQ(numerators(data, 0, 3, 6), halves_then_quarter);
    EXPECT_EQ(numerators(data, 0, 4, 6), ones);
    EXPECT_EQ(numerators(data, 0, 5, 6), ones_then_half);  // the room gain
    // 44.1 kHz: a surround with its own filter set and a gain of 1.0 or more
    // gets no gain at all.
    EXPECT_EQ(numerators(data, 1, 3, 6), ones);
    // At 44.1 kHz Front Left has no set of its own, yet its -6 dB level still halves its last
    // section.
    EXPECT_EQ(numerators(data, 1, 0, 6), ones_then_half);
}

TEST(kvr_q2_upload, a_compact_surround_that_borrows_a_front_set_is_spread_by_that_sets_gain) {
    // Type 4: Front Left, Center, Front Right, Surround Left, Surround Right,
    // Subwoofer. A surround that takes its front's filters is no surround any
    // more: its gain of 1.0 or more lands on its last section as the front's does.
    constexpr std::uint32_t one = 0x20000000;
    struct row {
        double front_gain;
        std::uint32_t last_b0;
    };
    // Each row pairs a front gain with the last b0 it should give: 2.0 and 1.5 placed as they are,
    // 1.005 dropped as within 1 %, and 0.5 placed whole.
    for (const row r : {row{2.0, 0x40000000}, row{1.5, 0x30000000}, row{1.005, one}, row{0.5, 0x10000000}}) {
        upload_inputs in(4);
        in.filter(p::profile_1(), s::front_left(), f::khz_48()) = {r.front_gain, std::vector<biquad_t>(8, biquad_t{})};
        in.filter(p::profile_1(), s::front_right(), f::khz_48()) = {r.front_gain, std::vector<biquad_t>(8, biquad_t{})};
        const auto data = data_words(image_words(in.list()));
        std::vector<std::uint32_t> expected(8, one);
        expected.back() = r.last_b0;
        // Fronts 0 and 2 and the surrounds 3 and 4 that borrow them must all match; the Center,
        // index 1, is left out.
        for (const std::size_t speaker : {0u, 2u, 3u, 4u}) {
            EXPECT_EQ(numerators(data, 0, speaker, 6), expected) << "gain " << r.front_gain << ", speaker " << speaker;
        }
    }
}

TEST(kvr_q2_upload, compact_uploads_send_no_settings) {
    upload_inputs in(5);
    const auto list = in.list();
    // base() of the last flash check's reverse iterator is the command right after it, so the tail
    // holds only what follows the checks.
    const auto last_flash = std::find_if(list.rbegin(), list.rend(),
                                         [](const golden_command& c) { return c.getter.starts_with("VYKFCK"); });
    const std::vector<golden_command> tail(last_flash.base(), list.end());
    // A compact upload ends straight after its checks with the three closing commands: no names,
    // levels or crossovers.
    ASSERT_EQ(tail.size(), 3u);
    EXPECT_EQ(tail[0].setter, "VYKENS991;");
    EXPECT_EQ(tail[1].setter, "VYKVAL1;");
    EXPECT_EQ(tail[2].setter, "VYKREQ0;");
    // A compact image still needs its profile's customization.
    in.customizations = {};
    EXPECT_THROW((void)in.upload(), std::out_of_range);
}

TEST(kvr_q2_upload, settings_of_a_type_2_profile) {
    upload_inputs in(2);
    auto& custom = in.customizations.at(p::profile_1());
    custom.speaker_combination_infos.find_or_insert(c::centers()).fx = 80;
    custom.speaker_combination_infos.find_or_insert(c::surrounds()).fx = 100;
    // With this order ordinal set, the Surrounds are expected at full range (000) despite their
    // 100 Hz crossover.
    custom.speaker_combination_infos.at(c::surrounds()).high_pass_order_ordinal =
        vyk::speaker_info_t::order_t{2};
    custom.subwoofer_combination_infos.find_or_insert(c::subwoofers()).fx = 90;
    // Spaces are dropped from the name, so VYKPNM carries "ABCDEF".
    in.names.at(p::profile_1()) = "A B C D E F";
    // Neither this selection nor height1_selection below produces a command on type 2 (see the
    // VYKBAS and VYKH1S counts), while the Height 2 amp and selection do.
    in.context.values().back_amp_selection = 3;
    in.context.values().height2_amp_selection = 1;
    in.context.values().height1_selection = 10;
    in.context.values().height2_selection = 4;
    const auto list = in.list();
    // The settings start at the first command after the run of flash checks.
    auto first_flash = std::find_if(list.begin(), list.end(),
                                    [](const golden_command& c) { return c.getter.starts_with("VYKFCK"); });
    auto settings = std::find_if(first_flash, list.end(),
                                 [](const golden_command& c) { return !c.getter.starts_with("VYKFCK"); });
    const std::vector<golden_command> expected{
        {"VYKH2A1;", "VYKH2A?;", "Setting the 'Height 2 Amp' selection", 0, 5000},
        {"VYKH2S4;", "VYKH2S?;", "Setting the 'Height 2' selection", 0, 5000},
        {"VYKPNM0ABCDEF;", "VYKPNM0?;", "Profile 1: Setting the profile name to ABCDEF", 0, 5000},
        {"VYKXOS00000;", "VYKXOS00?;", "Profile 1: Setting the Fronts to full range", 0, 5000},
        {"VYKSES011;", "VYKSES01?;", "Profile 1: Enabling the Centers", 0, 5000},
        {"VYKXOS01080;", "VYKXOS01?;", "Profile 1: Setting the X-Over for the Centers to 80 Hz", 0, 5000},
        {"VYKSES021;", "VYKSES02?;", "Profile 1: Enabling the Surrounds", 0, 5000},
        {"VYKXOS02000;", "VYKXOS02?;", "Profile 1: Setting the Surrounds to full range", 0, 5000},
        {"VYKSES030;", "VYKSES03?;", "Profile 1: Disabling the Backs", 0, 5000},
        {"VYKXOS03000;", "VYKXOS03?;", "Profile 1: Setting the Backs to full range", 0, 5000},
        {"VYKSES041;", "VYKSES04?;", "Profile 1: Enabling the Subwoofers", 0, 5000},
        {"VYKXOS04120;", "VYKXOS04?;", "Profile 1: Setting the LFE low pass filter for the Subwoofers to 120 Hz", 0,
         5000},
    };
    // Makes sure the list is long enough before indexing settings.
    ASSERT_GE(static_cast<std::size_t>(list.end() - settings), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(settings[static_cast<std::ptrdiff_t>(i)], expected[i]);
    EXPECT_EQ(count_prefix(list, "VYKBAS"), 0u);
    EXPECT_EQ(count_prefix(list, "VYKH1S"), 0u);
    // Four profiles of twelve speakers each send one level setter per speaker.
    EXPECT_EQ(count_prefix(list, "VYKSLS"), 4u * 12u);
    EXPECT_EQ(count_prefix(list, "VYKUPL"), 1u);
    EXPECT_EQ(find_setter(list, "VYKNAM")->setter, "VYKNAMEvening;");
}

// A full-range crossover accepts both the echoed value and a reply with '?' in the first digit;
// '?' with any other value is refused.
TEST(kvr_q2_upload, full_range_takes_the_alternative_reply) {
    commands list;
    kvr_q2_upload_formatter formatter(list);
    formatter.set_crossover(p::profile_1(), c::surrounds(), 0);
    auto& cmd = *list.front();
    EXPECT_EQ(cmd.setter().text, "VYKXOS02000;");
    EXPECT_EQ(cmd.verify_getter("VYKXOS02000"), VGR::verified);
    EXPECT_EQ(cmd.verify_getter("VYKXOS02?00"), VGR::verified);
    EXPECT_NE(cmd.verify_getter("VYKXOS02?01"), VGR::verified);
}

TEST(kvr_q2_upload, names_are_fitted_so_that_they_cannot_break_the_command) {
    commands list;
    kvr_q2_upload_formatter formatter(list);
    // ';' is removed so that the name cannot end the command early, and the rest is cut to eight
    // characters: "DenVYKVAL1" becomes "DenVYKVA".
    formatter.set_profile_name(p::profile_2(), "Den;VYKVAL1");
    // '?' is removed as well, leaving "Cinema". Profile 2 takes index 1 in the mnemonic.
    formatter.set_profile_name(p::profile_2(), "Cinema?");
    EXPECT_EQ(list[0]->setter().text, "VYKPNM1DenVYKVA;");
    EXPECT_EQ(list[1]->setter().text, "VYKPNM1Cinema;");
}

TEST(kvr_q2_upload, a_disabled_profile_carries_the_first_profiles_data_under_its_own_index) {
    // Type 0 with profile 2 disabled. The name is the profile's own; levels and image come from
    // profile 1.
    upload_inputs in(0);
    in.enables.at(p::profile_2()) = false;
    in.names.at(p::profile_2()) = "Late";
    in.levels.at(p::profile_1()).speaker_level.find_or_insert(s::back_left()).db_offset = 4.0;
    in.levels.at(p::profile_2()).speaker_level.find_or_insert(s::back_left()).db_offset = -7.0;
    in.filter(p::profile_1(), s::front_left(), f::khz_48()) = {0.5, std::vector<biquad_t>(8, biquad_t{})};
    const auto list = in.list();
    EXPECT_EQ(find_setter(list, "VYKPNM1")->setter, "VYKPNM1Late;");
    // Profile 1's Back Left level of 4 appears under profile 2's index 1 as well, and profile 2's
    // own -7 is not used.
    EXPECT_EQ(find_setter(list, "VYKSLS05")->setter, "VYKSLS054;");
    EXPECT_EQ(find_setter(list, "VYKSLS15")->setter, "VYKSLS154;");
    EXPECT_EQ(find_setter(list, "VYKSLS16")->setter, "VYKSLS160;");
    // Type 0 uploads eight channels: three pages per profile; both images alike.
    const auto image = image_words(list);
    // Four profiles of three 1024-word pages each.
    ASSERT_EQ(image.size(), 4u * 3u * 1024u);
    // Profile 2's image, at page 3, equals profile 1's. Profile 3's, at page 6, does not, because
    // only profile 1 has the 0.5-gain set on Front Left.
    EXPECT_EQ(data_words(image, 0), data_words(image, 3 * 1024));
    EXPECT_NE(data_words(image, 0), data_words(image, 6 * 1024));
}

TEST(kvr_q2_upload, types_0_and_8_upload_the_back_speakers_before_the_subwoofer) {
    // Neither offers back speakers, yet both upload eight channels: the backs
    // (device channels 5 and 6) come between the surrounds and the subwoofer.
    for (int type : {0, 8}) {
        upload_inputs in(type);
        // One image of three pages is expected for each speaker profile of the type.
        const std::size_t profiles = profile_of_type(type).dsp_parameters().speaker_profiles.size();
        in.filter(p::profile_1(), s::back_left(), f::khz_48()) = {0.5, std::vector<biquad_t>(8, biquad_t{})};
        in.levels.at(p::profile_1()).speaker_level.find_or_insert(s::back_right()).db_offset = 5.0;
        const auto list = in.list();
        const auto image = image_words(list);
        ASSERT_EQ(image.size(), profiles * 3u * 1024u) << type;
        const auto data = data_words(image);
        // Two leading words, then nine rate blocks of eight channels, each with eight five-word
        // sections.
        ASSERT_EQ(data.size(), 2u + 9u * 8u * 8u * 5u) << type;
        constexpr std::uint32_t half = 0x10000000, one = 0x20000000;
        // Back Left, channel 5, is halved first and then gets the set's 0.5 gain on its last
        // section.
        EXPECT_EQ(numerators(data, 0, 5, 8), (std::vector<std::uint32_t>{half, one, one, one, one, one, one, half}))
            << type;
        // Back Right's +5 dB level is not folded into the image on these types; it goes out as a
        // level setter instead.
        EXPECT_EQ(numerators(data, 0, 6, 8), (std::vector<std::uint32_t>{half, one, one, one, one, one, one, one}))
            << type;
        EXPECT_EQ(count_prefix(list, "VYKSLS"), profiles * 8u) << type;
        EXPECT_EQ(find_setter(list, "VYKSLS05")->setter, "VYKSLS050;") << type;
        EXPECT_EQ(find_setter(list, "VYKSLS06")->setter, "VYKSLS065;") << type;
        EXPECT_EQ(find_setter(list, "VYKSLS06")->name, "Profile 1: Setting the Back Right level to 5 dB") << type;
    }
}

// Driven on the formatter directly, the setter's own limit of ±15 applies, rounding half away from
// zero: 14.6 gives 15 and -14.5 gives -15. Profile 3 takes index 2.
TEST(kvr_q2_upload, the_calibration_level_is_limited_to_15_db) {
    // Through an upload the reference level range already stops at 12 dB, so
    // the setter's own limit is reached directly.
    struct calibration_case {
        double db;
        const char* value;
    };
    for (const auto& [db, value] : {calibration_case{14.6, "15"}, calibration_case{15.4, "15"},
                                    calibration_case{20.0, "15"}, calibration_case{-15.5, "-15"},
                                    calibration_case{-1.0e9, "-15"}, calibration_case{-14.5, "-15"}}) {
        commands list;
        kvr_q2_upload_formatter formatter(list);
        formatter.set_calibration_level(p::profile_3(), db);
        EXPECT_EQ(list.front()->setter().text, fmt::format("VYKCLS2{};", value)) << db;
    }
}

TEST(kvr_q2_upload, a_crossover_beyond_three_digits_refuses_the_upload) {
    // Values of four digits and above, up to the largest 32-bit ones, are refused with the value
    // in the message instead of being wrapped or cut.
    for (const vyk::freq_t fx : {1000u, 4000u, 0x80000000u, 0xFFFFFFFFu}) {
        upload_inputs in(2);
        in.customizations.at(p::profile_3()).speaker_combination_infos.find_or_insert(c::centers()).fx = fx;
        try {
            (void)in.upload();
            ADD_FAILURE() << fx;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()),
                      fmt::format("Profile 3: the crossover of the Centers ({} Hz) does not fit three digits", fx));
        }
    }
    upload_inputs in(2);
    in.customizations.at(p::profile_3()).speaker_combination_infos.find_or_insert(c::centers()).fx = 999;
    // 999 still fits three digits; the mnemonic carries profile index 2 and combination 1
    // (Centers).
    EXPECT_EQ(find_setter(in.list(), "VYKXOS21")->setter, "VYKXOS21999;");
    commands list;
    kvr_q2_upload_formatter formatter(list);
    EXPECT_THROW(formatter.set_crossover(p::profile_1(), c::centers(), -1), std::out_of_range);
    EXPECT_THROW(formatter.set_crossover(p::profile_1(), c::centers(), 1000), std::out_of_range);
    // Refused crossovers add no command to the list.
    EXPECT_TRUE(list.empty());
}

TEST(kvr_q2_upload, a_level_or_gain_that_is_not_a_number_refuses_the_upload) {
    const double nan = std::nan("");
    // HUGE_VAL is positive infinity for double, so it stands in for an infinite level, gain or
    // reference.
    const double inf = HUGE_VAL;
    struct bad_case {
        int type;
        std::function<void(upload_inputs&)> spoil;
        std::string message;
    };
    // Spoiled in the second profile where there is one, else in the first.
    auto level = [](const vyk::speaker_profile* q, const vyk::speaker* spkr, double db) {
        return [=](upload_inputs& in) { in.levels.at(q).speaker_level.find_or_insert(spkr).db_offset = db; };
    };
    auto gain = [](const vyk::speaker_profile* q, const vyk::speaker* spkr, double g) {
        return [=](upload_inputs& in) {
            in.filter(q, spkr, f::khz_44_1()) = {g, std::vector<biquad_t>(8, biquad_t{})};
        };
    };
    auto reference = [](double db_spl, double db_offset) {
        return [=](upload_inputs& in) { in.levels.at(p::profile_2()).reference_level = {db_spl, db_offset}; };
    };
    auto room_gain = [](const vyk::speaker_profile* q, double db) {
        return [=](upload_inputs& in) { in.customizations.at(q).room_curve.room_gain_level = db; };
    };
    const auto* p1 = p::profile_1();
    const auto* p2 = p::profile_2();
    // A NaN room gain is reported as the Subwoofer's level, the speaker it is applied to. A
    // non-finite reference offset is refused like a non-finite reference level.
    const std::vector<bad_case> cases{
        {2, level(p2, s::center(), nan), "Profile 2: the level of the Center is not a finite number"},
        {2, level(p2, s::height_2_left(), -inf), "Profile 2: the level of the Height 2 Left is not a finite number"},
        {2, room_gain(p2, nan), "Profile 2: the level of the Subwoofer is not a finite number"},
        {2, gain(p2, s::center(), nan), "Profile 2: the gain of the Center is not a finite number"},
        {9, gain(p2, s::front_right(), inf), "Profile 2: the gain of the Front Right is not a finite number"},
        {2, reference(nan, 0.0), "Profile 2: the reference level is not a finite number"},
        {2, reference(75.0, inf), "Profile 2: the reference level is not a finite number"},
        // The compact models fold the level into the gain.
        {4, level(p1, s::center(), nan), "Profile 1: the level of the Center is not a finite number"},
        {4, room_gain(p1, -inf), "Profile 1: the level of the Subwoofer is not a finite number"},
        {4, gain(p1, s::front_left(), nan), "Profile 1: the gain of the Front Left is not a finite number"},
    };
    // Each case gets fresh inputs, so only one value is spoiled at a time.
    for (const auto& cs : cases) {
        upload_inputs in(cs.type);
        cs.spoil(in);
        try {
            (void)in.upload();
            ADD_FAILURE() << cs.message;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), cs.message);
        }
    }
    commands list;
    kvr_q2_upload_formatter formatter(list);
    EXPECT_THROW(formatter.set_level(p::profile_1(), s::center(), nan), std::out_of_range);
    EXPECT_THROW(formatter.set_calibration_level(p::profile_1(), nan), std::out_of_range);
    EXPECT_THROW(formatter.set_calibration_level(p::profile_1(), -inf), std::out_of_range);
    // The refused formatter calls leave no partial command behind.
    EXPECT_TRUE(list.empty());
}

TEST(kvr_q2_upload, first_series_models_send_no_assignments) {
    // Type 9 sends no assignment or selection commands, even with a selection set in the context.
    upload_inputs in(9);
    in.context.values().back_amp_selection = 0;
    const auto list = in.list();
    for (const char* m : {"VYKBAS", "VYKH2A", "VYKH1S", "VYKH2S"}) EXPECT_EQ(count_prefix(list, m), 0u) << m;
    // Type 9 has two profiles, and each sends one name.
    EXPECT_EQ(count_prefix(list, "VYKPNM"), 2u);
}

TEST(kvr_q2_upload, missing_tables_refuse_the_upload) {
    upload_inputs no_enable(2);
    // Emptying any one of the per-profile tables refuses the upload as a lookup failure.
    no_enable.enables = {};
    EXPECT_THROW((void)no_enable.upload(), std::out_of_range);
    upload_inputs no_name(2);
    no_name.names = {};
    EXPECT_THROW((void)no_name.upload(), std::out_of_range);
    upload_inputs no_levels(2);
    no_levels.levels = {};
    EXPECT_THROW((void)no_levels.upload(), std::out_of_range);
    upload_inputs short_set(2);
    // A set with seven sections instead of eight is refused as a logic_error, not as a lookup
    // failure.
    short_set.filter(p::profile_1(), s::center(), f::khz_32()).sections.assign(7, biquad_t{});
    EXPECT_THROW((void)short_set.upload(), std::logic_error);
}

TEST(kvr_q2_erase, marks_the_correction_invalid_inside_vyk_mode) {
    // Erasing sends only three commands: enter the mode, mark the correction invalid, leave the
    // mode.
    auto generator = profile_of_type(2).erase_commands();
    vyk::test::expect_golden_list(generator.get(), {
                                                       {"VYKREQ1;", "VYKREQ?;", "enter VYK mode", 0, 5000},
                                                       {"VYKVAL0;", "VYKVAL?;", "Erasing VYK", 0, 5000},
                                                       {"VYKREQ0;", "VYKREQ?;", "exit VYK mode", 0, 5000},
                                                   });
}
