/*
 * Tests how the q4 coefficient image is built and how the upload command stream is formed. The
 * full image is 131076 bytes: four 32768-byte blocks and a closing zero word. The compact image is
 * 50404 bytes with its own CRC stored last. Both are checked against reference tables by a FNV-1a
 * digest, CRC and chosen word runs. The stream marks the unit invalid, erases, sends the image in
 * program blocks with periodic stats queries, then startup information, profile settings and
 * names, and finally marks it valid. The helpers build complete inputs per model type, flatten a
 * generator into (text, name) pairs and cut that list by text prefix.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "device/commands/basic_command.h"
#include "device/commands/crc32_mpeg2.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/q4/q4.h"
#include "profiles/q4/q4_measurement_context.h"
#include "profiles/q4/q4_model.h"
#include "profiles/q4/q4_upload.h"
#include "reference/coefficient_image_reference.h"

namespace s = vyk::speakers;
namespace g = vyk::speaker_combinations;
namespace q4_priv = vyk::q4_priv;
using bytes = std::vector<std::uint8_t>;
using strings = std::vector<std::string>;

namespace {

// Numbers are 1-based; only 1 to 4 are valid, since anything else indexes past the four-entry
// list.
const vyk::speaker_profile* profile(int number) {
    const vyk::speaker_profile* list[] = {vyk::speaker_profiles::profile_1(), vyk::speaker_profiles::profile_2(),
                                          vyk::speaker_profiles::profile_3(), vyk::speaker_profiles::profile_4()};
    return list[number - 1];
}

// Everything an upload reads, with the model type's profiles all present.
struct inputs {
    // Each field is passed into upload_request in this order by request().
    vyk::profile_levels levels;
    // One unit by default, so a profile with distances gets a units command.
    int units = 1;
    vyk::profile_distances distances;
    vyk::profile_phase_filters phase;
    vyk::profile_customizations customizations;
    vyk::profile_filter_sets filters;
    vyk::profile_flags enables;
    vyk::profile_texts names;

    // Every profile of the model type gets an entry: only profile 1 is enabled, names come from
    // the profiles, customizations are empty and the reference level is 75 with no offset. Tests
    // that need a missing flag remove it explicitly.
    explicit inputs(int model_type) {
        for (const auto* p : q4_priv::q4_profiles_for(model_type)) {
            enables.insert_or_assign(p, p == profile(1));
            names.insert_or_assign(p, std::string(p->name()));
            customizations.insert_or_assign(p, {});
            levels.insert_or_assign(p, {{75.0, 0.0}, {}});
        }
    }

    // The braces must follow upload_request's member order.
    vyk::upload_request request(const std::string& name) const {
        return {name, levels, units, distances, phase, customizations, filters, enables, names};
    }
};

vyk::dictionary<const vyk::sampling_frequency*, vyk::filter_set_t> at_all_rates(const vyk::filter_set_t& filter) {
    vyk::dictionary<const vyk::sampling_frequency*, vyk::filter_set_t> out;
    // Model type 0's rate list is used for every model. The image tests below index seven rates
    // per channel.
    for (const auto* rate : q4_priv::q4_make_parameters(0).sampling_frequencies) out.insert_or_assign(rate, filter);
    return out;
}

vyk::filter_set_t filter_of(const q4_reference::reference_filter& r) {
    vyk::filter_set_t f{r.gain, {}};
    // Sections are read five values at a time, and a trailing partial group is dropped: 12 values
    // give two sections and the last two are ignored.
    for (std::size_t i = 0; i + 5 <= r.sections.size(); i += 5) {
        f.sections.push_back({r.sections[i], r.sections[i + 1], r.sections[i + 2], r.sections[i + 3],
                              r.sections[i + 4]});
    }
    return f;
}

template <std::size_t N>
vyk::profile_filter_sets filters_of(const q4_reference::reference_filter (&list)[N]) {
    vyk::profile_filter_sets out;
    for (const auto& r : list) {
        // find_or_insert creates the profile's map on first use, so several reference rows of one
        // profile share it.
        out.find_or_insert(profile(r.profile)).insert_or_assign(vyk::basic_speaker::lookup(r.speaker),
                                                                at_all_rates(filter_of(r)));
    }
    return out;
}

vyk::filter_set_t plain_filter(std::size_t sections, double gain = 1.0) {
    // Every section is the same biquad with b0 = 1. The gain defaults to 1.
    return {gain, std::vector<vyk::biquad_t>(sections, vyk::biquad_t{1.0, 0.5, 0.25, -0.5, 0.125})};
}

std::uint32_t word_at(const bytes& image, std::size_t offset) {
    std::uint32_t w = 0;
    // Little-endian: the byte at offset+3 ends up most significant, so bytes 00 00 80 3F read as
    // 0x3F800000. at() throws out_of_range when the word runs past the image.
    for (int i = 3; i >= 0; --i) w = (w << 8) | image.at(offset + static_cast<std::size_t>(i));
    return w;
}

std::vector<std::uint32_t> words_at(const bytes& image, std::size_t offset, std::size_t count) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < count; ++i) out.push_back(word_at(image, offset + 4 * i));
    return out;
}

std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }
// The double is narrowed to float first (round to nearest), so expected words go through the same
// conversion as the image.
std::uint32_t f32(double d) { return bits(static_cast<float>(d)); }

// An independent digest of a whole image (64-bit FNV-1a), matched against the
// reference script's.
std::uint64_t fnv1a64(const bytes& data) {
    // This is the standard 64-bit FNV-1a offset basis; the prime below is the matching FNV prime.
    std::uint64_t h = 0xCBF29CE484222325u;
    for (const auto b : data) {
        h ^= b;
        // XOR then multiply for each byte; the product wraps modulo 2^64.
        h *= 0x100000001B3u;
    }
    return h;
}

bool contains_bytes(const bytes& image, std::size_t offset, std::initializer_list<std::uint8_t> expected) {
    // There is no bounds check: the caller must keep offset plus the expected length within the
    // image.
    return std::equal(expected.begin(), expected.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
}

bytes image_of(int model_type, const q4_priv::kvr_q4_measurement_context& context, const inputs& in) {
    // Parameters are made fresh for the model type given, which may differ from the context's own
    // type (as the refusal test relies on).
    return q4_priv::q4_coefficient_image(model_type, q4_priv::q4_make_parameters(model_type), context, in.filters,
                                    in.enables);
}

struct sent {
    // Query-only commands have an empty setter, so their getter text stands for them, e.g.
    // "IDS?;".
    std::string text;  ///< the setter text, or the getter text of a query
    std::string name;
    // The default == compares both text and name, so a name mismatch fails too.
    bool operator==(const sent&) const = default;
    // gtest uses PrintTo to show a sent in failure messages instead of raw bytes.
    friend void PrintTo(const sent& c, std::ostream* os) { *os << '"' << c.text << "\" (" << c.name << ')'; }
};

std::vector<sent> sent_list(vyk::command_generator& generator) {
    std::vector<sent> out;
    // rewind first, so the whole stream is listed even if the generator was already read.
    generator.rewind();
    while (generator.has_next()) {
        auto& c = generator.next();
        const auto text = c.setter().text.empty() ? c.getter().text : c.setter().text;
        out.push_back({std::string(text), std::string(c.name())});
    }
    return out;
}

// The commands from the first whose text begins with `from` up to, not
// including, the first after it that begins with `to` (or the end).
std::vector<sent> slice(const std::vector<sent>& all, std::string_view from, std::string_view to) {
    // If `from` is never found, first is end and the result is empty.
    auto first = std::find_if(all.begin(), all.end(), [&](const sent& c) { return c.text.starts_with(from); });
    // The search for `to` starts after first, so a `to` that also matches the first command (such
    // as "SSSP" after "SSSP10") does not end the slice at once. An empty `to` never matches, so
    // the slice runs to the end.
    auto last = std::find_if(first == all.end() ? first : first + 1, all.end(),
                             [&](const sent& c) { return !to.empty() && c.text.starts_with(to); });
    return {first, last};
}

std::vector<sent> starting_with(const std::vector<sent>& all, std::string_view prefix) {
    std::vector<sent> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [&](const sent& c) { return c.text.starts_with(prefix); });
    return out;
}

strings texts(const std::vector<sent>& list) {
    strings out;
    for (const auto& c : list) out.push_back(c.text);
    return out;
}

std::unique_ptr<vyk::basic_command_generator> upload(int model_type, const q4_priv::kvr_q4_measurement_context& context,
                                                     const inputs& in, const std::string& name = "Evening") {
    return q4_priv::q4_upload_commands(model_type, q4_priv::q4_make_parameters(model_type), context, in.request(name));
}

}  // namespace

// --- the image ------------------------------------------------------------

TEST(q4_coefficient_image, the_full_form_matches_the_reference_built_from_the_format) {
    // Model type 3 uses the full form.
    q4_priv::kvr_q4_measurement_context context(3);
    context.configuration().height1 = q4_priv::Sound3DHeight1Selection::front_dolby;
    inputs in(3);
    in.filters = filters_of(q4_reference::full_filters);
    // Profile 2 is disabled here, so its block is built from other data than its own filters.
    in.enables = {{profile(1), true}, {profile(2), false}, {profile(3), true}};

    const bytes image = image_of(3, context, in);
    ASSERT_EQ(image.size(), q4_priv::q4_full_image_size);
    // 131076 = 4 × 32768 + 4: four blocks and a trailing word.
    ASSERT_EQ(image.size(), 131076u);
    EXPECT_EQ(fnv1a64(image), q4_reference::full_fnv1a64);
    EXPECT_EQ(vyk::crc32_msb_first(image), q4_reference::full_crc);
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k + 1);
        // Each block is 32768 bytes: 8 marker bytes, a checksum word at +8, the word 1 at +12,
        // records from +16, 8 trailer bytes at 32468, and zeros from 32476 to the end (292 bytes).
        const std::size_t at = k * 32768;
        EXPECT_TRUE(contains_bytes(image, at, {0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11}));
        EXPECT_EQ(word_at(image, at + 8), q4_reference::full_block_checksums[k]);
        EXPECT_EQ(word_at(image, at + 8),
                  vyk::crc32_msb_first(std::span(image).subspan(at + 16, 32476 - 16)));
        EXPECT_EQ(word_at(image, at + 12), 1u);
        EXPECT_TRUE(contains_bytes(image, at + 32468, {0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x20, 0x21}));
        EXPECT_TRUE(std::all_of(image.begin() + static_cast<std::ptrdiff_t>(at + 32476),
                                image.begin() + static_cast<std::ptrdiff_t>(at + 32768),
                                [](std::uint8_t b) { return b == 0; }));
    }
    // The final word after the four blocks is zero.
    EXPECT_EQ(word_at(image, 131072), 0u);
    // 61 words = 1 gain + 15 sections × 4 values, which is one 244-byte record; the first one
    // starts right after the 16-byte header.
    EXPECT_EQ(words_at(image, 16, 61),
              std::vector<std::uint32_t>(std::begin(q4_reference::full_front_left_32k),
                                         std::end(q4_reference::full_front_left_32k)));
    EXPECT_EQ(words_at(image, q4_reference::full_height_48k_offset, 61),
              std::vector<std::uint32_t>(std::begin(q4_reference::full_height_48k),
                                         std::end(q4_reference::full_height_48k)));
}

TEST(q4_coefficient_image, the_compact_form_matches_the_reference_built_from_the_format) {
    q4_priv::kvr_q4_measurement_context context(5);
    context.configuration().height_1h_mni = q4_priv::Sound3DHeightSelection_1H_MNI::front_dolby;
    inputs in(5);
    in.filters = filters_of(q4_reference::compact_filters);
    in.enables = {{profile(1), true}, {profile(2), true}, {profile(3), false}};

    const bytes image = image_of(5, context, in);
    ASSERT_EQ(image.size(), q4_priv::q4_compact_image_size);
    // 50404 = 50400 bytes of records + one CRC word. 50400 = 4 profiles × 12600, and 12600 = 7
    // rates × 6 channels × 300 bytes.
    ASSERT_EQ(image.size(), 50404u);
    EXPECT_EQ(fnv1a64(image), q4_reference::compact_fnv1a64);
    EXPECT_EQ(vyk::crc32_msb_first(image), q4_reference::compact_crc);
    EXPECT_EQ(word_at(image, 50400), q4_reference::compact_stored_crc);
    // The stored CRC covers everything before it, i.e. the first 50400 bytes.
    EXPECT_EQ(word_at(image, 50400), vyk::crc32_msb_first(std::span(image).first(50400)));
    // 75 words = 15 sections × 5 values = one 300-byte compact record.
    EXPECT_EQ(words_at(image, q4_reference::compact_height_192k_offset, 75),
              std::vector<std::uint32_t>(std::begin(q4_reference::compact_height_192k),
                                         std::end(q4_reference::compact_height_192k)));
    EXPECT_EQ(words_at(image, q4_reference::compact_surround_32k_offset, 75),
              std::vector<std::uint32_t>(std::begin(q4_reference::compact_surround_32k),
                                         std::end(q4_reference::compact_surround_32k)));
    // Profiles 3 (disabled) and 4 (no flag) carry profile 1's records.
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 12600, image.begin() + 2 * 12600));
    // Profile 4's bytes start at 3 × 12600 = 37800.
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 12600, image.begin() + 3 * 12600));
}

TEST(q4_coefficient_image, a_channel_without_filters_is_neutral_with_negative_zero_denominators) {
    // Full form: gain 1, then 0, 0, -0, -0 per section; compact: 1, 0, 0, -0, -0.
    const std::uint32_t one = 0x3F800000u, minus_zero = 0x80000000u;
    for (const int type : {0, 3, 5, 6}) {
        SCOPED_TRACE(type);
        q4_priv::kvr_q4_measurement_context context(type);
        const inputs in(type);
        const bytes image = image_of(type, context, in);
        if (q4_priv::q4_is_compact(type)) {
            // Every 20-byte section of every compact record must be the neutral five words, with
            // no exceptions.
            for (std::size_t at = 0; at < 50400; at += 20) {
                ASSERT_EQ(words_at(image, at, 5), (std::vector<std::uint32_t>{one, 0, 0, minus_zero, minus_zero}))
                    << at;
            }
            // The same values checked byte by byte at the second section show the little-endian
            // order in the image.
            EXPECT_TRUE(contains_bytes(image, 20, {0x00, 0x00, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0,
                                                   0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x80}));
            continue;
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // 7 rates × 19 channels = 133 records of 244 bytes. 16 + 133 × 244 = 32468, which is
            // exactly where the trailer begins.
            for (std::size_t record = 0; record < 7 * 19; ++record) {
                const std::size_t at = k * 32768 + 16 + record * 244;
                ASSERT_EQ(word_at(image, at), one) << at;
                for (std::size_t section = 0; section < 15; ++section) {
                    // Each full-form section has four words after the gain, with both denominators
                    // at -0.
                    ASSERT_EQ(words_at(image, at + 4 + 16 * section, 4),
                              (std::vector<std::uint32_t>{0, 0, minus_zero, minus_zero}))
                        << at;
                }
            }
        }
    }
}

TEST(q4_coefficient_image, parsed_back_it_gives_the_filter_floats) {
    // With b0 = 2 in every section the full form halves b1 and b2 and doubles
    // the gain once per section, all exactly; the compact form scales only the
    // last section by the gain.
    const vyk::filter_set_t filter{0.75, std::vector<vyk::biquad_t>(15, vyk::biquad_t{2.0, 0.3, -0.7, -1.1, 0.45})};
    for (const int type : {1, 5}) {
        SCOPED_TRACE(type);
        q4_priv::kvr_q4_measurement_context context(type);
        inputs in(type);
        in.filters.find_or_insert(profile(1)).insert_or_assign(s::center(), at_all_rates(filter));
        const bytes image = image_of(type, context, in);
        for (std::size_t rate = 0; rate < 7; ++rate) {
            if (!q4_priv::q4_is_compact(type)) {
                // Records run channel by channel within each rate, 19 per rate, and the centre is
                // channel 1.
                const std::size_t at = 16 + (rate * 19 + 1) * 244;  // the centre is second
                EXPECT_EQ(word_at(image, at), f32(0.75 * 32768.0));
                const std::vector<std::uint32_t> halved{f32(0.15), f32(-0.35), f32(1.1), f32(-0.45)};
                for (std::size_t k = 0; k < 15; ++k) {
                    EXPECT_EQ(words_at(image, at + 4 + 16 * k, 4), halved);
                }
                continue;
            }
            // Compact records hold six channels per rate, 300 bytes each, with the centre at index
            // 1.
            const std::size_t at = (rate * 6 + 1) * 300;
            for (std::size_t k = 0; k < 15; ++k) {
                // Only section 14, the last, carries the gain. Its a1 and a2 are negated like the
                // rest.
                const double scale = k == 14 ? 0.75 : 1.0;
                EXPECT_EQ(words_at(image, at + 20 * k, 5),
                          (std::vector<std::uint32_t>{f32(2.0 * scale), f32(0.3 * scale), f32(-0.7 * scale), f32(1.1),
                                                      f32(-0.45)}));
            }
        }
    }
}

TEST(q4_coefficient_image, coefficients_that_are_no_float_fail_the_image) {
    // Round to nearest: just below half a step past the largest float stays
    // the largest float and goes out; from the half step on it would be an
    // infinity, which the device must never get, and neither NaN.
    const double halfway = 0x1.ffffffp127;
    // The largest double below the halfway point still rounds down to the largest float,
    // 0x7F7FFFFF.
    const double below = std::nextafter(halfway, 0.0);
    const auto image_with = [](int type, const vyk::biquad_t& last) {
        vyk::filter_set_t filter = plain_filter(15);
        filter.sections.back() = last;
        q4_priv::kvr_q4_measurement_context context(type);
        inputs in(type);
        in.filters.find_or_insert(profile(1)).insert_or_assign(s::center(), at_all_rates(filter));
        return image_of(type, context, in);
    };
    // 300 + 14 × 20 is the last section of the centre record at the first rate. a2 = -below is
    // stored negated, so the largest positive float comes out.
    EXPECT_EQ(words_at(image_with(5, {1.0, -1.0, below, 0.5, -below}), 300 + 14 * 20, 5),
              (std::vector<std::uint32_t>{0x3F800000u, 0xBF800000u, 0x7F7FFFFFu, 0xBF000000u, 0x7F7FFFFFu}));
    struct row {
        const char* what;
        int type;
        vyk::biquad_t section;
    };
    // Each row is a value the conversion must refuse with out_of_range rather than write out.
    const row rows[] = {
        {"beyond the float range", 5, {1e300, 0.0, 0.0, 0.0, 0.0}},
        {"half a step past the largest float", 5, {1.0, 0.0, halfway, 0.0, 0.0}},
        {"not a number", 5, {1.0, std::nan(""), 0.0, 0.0, 0.0}},
        {"b0 = 0, which the full form divides by", 3, {0.0, 1.0, 0.5, 0.1, 0.2}},
        {"an infinite denominator", 3, {1.0, 0.0, 0.0, HUGE_VAL, 0.0}},
    };
    for (const auto& r : rows) {
        EXPECT_THROW(image_with(r.type, r.section), std::out_of_range) << r.what;
    }
}

TEST(q4_coefficient_image, a_section_count_off_the_capability_is_a_critical_error) {
    // Returns true only for a runtime_error with this exact message; any other exception leaves
    // the lambda and fails the test.
    const auto mismatch = [](int type, const vyk::speaker* spkr, std::size_t sections) {
        q4_priv::kvr_q4_measurement_context context(type);
        context.configuration().height1 = q4_priv::Sound3DHeight1Selection::middle_dolby;
        // On model type 6, channel 1 has to be a speaker before channel_1_speaker has a filter
        // slot.
        if (type == 6) context.configuration().profiles.at(0).ch1_type = q4_priv::ChannelType::speaker;
        inputs in(type);
        in.filters.find_or_insert(profile(1)).insert_or_assign(spkr, at_all_rates(plain_filter(sections)));
        try {
            image_of(type, context, in);
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Critical internal error, EQ capability mismatch");
            return true;
        }
        return false;
    };
    // With this height setting, height 1 expects 13 sections (15 minus 2), so 13 passes and 15 is
    // refused. Height 2 expects the plain 15.
    EXPECT_FALSE(mismatch(2, s::height_1_right(), 13)) << "a Dolby height gets two elevation sections";
    EXPECT_TRUE(mismatch(2, s::height_1_right(), 15));
    EXPECT_FALSE(mismatch(2, s::height_2_left(), 15)) << "height 2 is not at a Dolby location";
    EXPECT_TRUE(mismatch(2, s::height_2_left(), 13));
    // The type-6 channel and the compact front left reject 14 and 16 sections respectively.
    EXPECT_TRUE(mismatch(6, s::channel_1_speaker(), 14));
    EXPECT_TRUE(mismatch(5, s::front_left(), 16));
}

TEST(q4_coefficient_image, a_context_of_another_model_type_is_refused) {
    // The compact layout holds six channels per rate; a full model's nineteen
    // would not fit.
    const q4_priv::kvr_q4_measurement_context context(3);
    // The model type given is 5 (compact) but the context was made for type 3.
    EXPECT_THROW(image_of(5, context, inputs(5)), std::runtime_error);
}

// --- the command stream ---------------------------------------------------

TEST(q4_upload, the_image_goes_out_in_program_blocks_closed_by_length_and_checksum) {
    struct form {
        int type;
        std::size_t blocks;
        std::string last_block_head;
        std::size_t last_block_digits;
    };
    // Type 3: 131076 bytes need 513 blocks of up to 256, and the last is at 0x20000 = 131072 with
    // 4 bytes (8 hex digits). Type 6: 197 blocks, the last at 0xC400 = 50176 with 0xE4 = 228 bytes
    // (456 digits).
    for (const auto& f : {form{3, 513, "PRGB0000200000004", 8}, form{6, 197, "PRGB00000C40000E4", 456}}) {
        SCOPED_TRACE(f.type);
        q4_priv::kvr_q4_measurement_context context(f.type);
        context.configuration().profiles.at(0).ch1_type = q4_priv::ChannelType::speaker;
        inputs in(f.type);
        in.filters.find_or_insert(profile(1)).insert_or_assign(
            f.type == 6 ? s::channel_1_speaker() : s::front_left(), at_all_rates(plain_filter(15, 0.5)));
        const bytes image = image_of(f.type, context, in);
        auto generator = upload(f.type, context, in);
        const auto all = sent_list(*generator);

        ASSERT_GE(all.size(), 3u);
        EXPECT_EQ(all[0], (sent{"Z1VYKVAL0;", "Marking vyk as invalid..."}));
        EXPECT_EQ(all[1], (sent{"PRGS01;", "Erasing old coefficients..."}));
        std::size_t blocks = 0, checks = 0;
        std::size_t i = 2;
        for (; i < all.size() && all[i].text.starts_with("PRGB0"); ++i) {
            const auto& block = all[i];
            // Each block carries up to 256 bytes; only the last can be shorter.
            const std::size_t offset = blocks * 256, length = std::min<std::size_t>(256, image.size() - offset);
            // Head: "PRGB0", the offset in 8 hex digits and the length in 4, making 17 characters.
            // Then two hex digits per byte and a closing ';'.
            ASSERT_EQ(block.text.substr(0, 17), fmt::format("PRGB0{:08X}{:04X}", offset, length));
            ASSERT_EQ(block.text.size(), 17 + 2 * length + 1);
            bytes decoded;
            for (std::size_t k = 0; k < length; ++k) {
                decoded.push_back(static_cast<std::uint8_t>(std::stoul(block.text.substr(17 + 2 * k, 2), nullptr, 16)));
            }
            ASSERT_TRUE(
                std::equal(decoded.begin(), decoded.end(), image.begin() + static_cast<std::ptrdiff_t>(offset)));
            // Blocks 0, 20, 40 and so on carry a name and are followed by a stats query; the rest
            // are unnamed.
            const bool checked = blocks % 20 == 0;
            EXPECT_EQ(block.name, checked ? fmt::format("Programming block {}", blocks + 1) : "");
            ++blocks;
            if (checked) {
                ASSERT_EQ(all[i + 1], (sent{"IDS?;", "check stats"}));
                ++i;
                ++checks;
            }
        }
        EXPECT_EQ(blocks, f.blocks);
        // One check per twenty blocks, rounded up: 513 blocks give 26.
        EXPECT_EQ(checks, (f.blocks + 19) / 20);
        // When the last block was a checked one, its IDS query sits between it and position i, so
        // the block is two back.
        const auto& last_block = all[i - 1].text.starts_with("PRGB") ? all[i - 1] : all[i - 2];
        EXPECT_EQ(last_block.text.substr(0, 17), f.last_block_head);
        EXPECT_EQ(last_block.text.size(), 17 + f.last_block_digits + 1);
        ASSERT_LT(i, all.size());
        // The startup command carries the image size and its CRC, each as 8 hex digits.
        EXPECT_EQ(all[i], (sent{fmt::format("PRGF0{:08X}{:08X};", image.size(), vyk::crc32_msb_first(image)),
                                "Setting startup information..."}));
        EXPECT_EQ(all.back(), (sent{"Z1VYKVAL1;", "Marking vyk as valid..."}));
    }
}

TEST(q4_upload, commands_are_read_back_and_the_long_ones_wait_thirty_seconds) {
    q4_priv::kvr_q4_measurement_context context(0);
    auto generator = upload(0, context, inputs(0));
    generator->rewind();
    std::vector<const vyk::basic_command*> commands;
    while (generator->has_next()) commands.push_back(dynamic_cast<const vyk::basic_command*>(&generator->next()));
    for (const auto* c : commands) {
        SCOPED_TRACE(c->mnemonic());
        EXPECT_EQ(c->reply_mode(), 1);
        // Erase and startup allow 30000 ms; every other command allows 5000.
        const bool slow = c->mnemonic() == "PRGS0" || c->mnemonic() == "PRGF0";
        EXPECT_EQ(c->timeout_ms(), slow ? 30000 : 5000);
        if (c->mnemonic().starts_with("PRGB")) {
            // Program blocks go out without waiting for a reply and have no getter to read back.
            EXPECT_FALSE(c->setter().wait_for_reply);
            EXPECT_TRUE(c->getter().text.empty());
        }
    }
}

TEST(q4_upload, the_startup_reply_must_end_in_one) {
    const std::string setter = "PRGF00002000412345678;";
    // Accepted replies here start with "PRGF0" and end in "1". "PRGF11" ends in 1 but fails, and
    // "1" alone fails.
    EXPECT_TRUE(q4_priv::q4_startup_reply_checker("PRGF01", setter));
    EXPECT_TRUE(q4_priv::q4_startup_reply_checker("PRGF0000200041", setter));
    EXPECT_FALSE(q4_priv::q4_startup_reply_checker("PRGF00", setter));
    EXPECT_FALSE(q4_priv::q4_startup_reply_checker("PRGF11", setter));
    EXPECT_FALSE(q4_priv::q4_startup_reply_checker("1", setter));

    vyk::basic_command command(1, "startup", "PRGF0", "0002000412345678", q4_priv::q4_startup_reply_checker, 30000);
    // An unfinished "PRGF00" reply makes the command ask again instead of failing.
    EXPECT_EQ(command.verify_getter("PRGF00"), vyk::command::VGR::query_again) << "not done yet: asked again";
    EXPECT_EQ(command.verify_getter("PRGF01"), vyk::command::VGR::verified);
}

TEST(q4_upload, the_worked_example_of_one_profile) {
    q4_priv::kvr_q4_measurement_context context(0);
    context.configuration().height1 = q4_priv::Sound3DHeight1Selection::off;
    inputs in(0);
    auto& custom = in.customizations.at(profile(1));
    using order = vyk::speaker_info_t::order_t;
    // Order 2 on the surrounds turns their 60 Hz into full range, sent as 30.
    custom.speaker_combination_infos = {{g::fronts(), {80, order{0}}},
                                        {g::centers(), {80, order{0}}},
                                        {g::surrounds(), {60, order{2}}}};
    custom.subwoofer_combination_infos = {{g::subwoofer_1(), {80}}};
    custom.room_curve.room_gain_level = 2.0;
    auto& levels = in.levels.at(profile(1));
    levels.reference_level = {80.0, 0.0};
    auto& distances = in.distances.find_or_insert(profile(1));
    // Worked values: levels round to half decibels within ±12 (-13.3 gives -12.0, 2.26 gives 2.5,
    // 0.74 gives 0.5). Distances come out divided by five and rounded (300 gives 60, 455 gives 91,
    // 123 gives 25), and 1000 gives 180.
    const std::pair<const vyk::speaker*, std::pair<double, double>> rows[] = {
        {s::front_left(), {-13.3, 300}},    {s::center(), {2.26, 250}},          {s::front_right(), {0.0, 301}},
        {s::surround_left(), {-1.2, 455}},  {s::surround_right(), {0.74, 1000}}, {s::back_left(), {1.0, 200}},
        {s::back_right(), {1.0, 200}},      {s::height_1_left(), {1.0, 200}},    {s::height_1_right(), {1.0, 200}},
        {s::subwoofer_1(), {1.0, 123}},
    };
    for (const auto& [spkr, value] : rows) {
        levels.speaker_level.insert_or_assign(spkr, {0.0, value.first});
        distances.insert_or_assign(spkr, value.second);
    }
    // Phase 270 is sent as 90 with polarity 1, and the frequency of 30 as 40.
    in.phase.find_or_insert(profile(1)).insert_or_assign(g::subwoofer_1(), {30, 270.0});
    // Sent as "LivingRo": the space is dropped and the name is cut to eight characters.
    in.names.at(profile(1)) = "Living Room";

    auto generator = upload(0, context, in);
    const auto all = sent_list(*generator);
    EXPECT_EQ(slice(all, "GCDU", "SSSP1"), (std::vector<sent>{{"GCDU1;", "Setting the units to 1"}}));
    const std::vector<sent> expected{
        {"SSSP10LivingRo;", "Profile 1: Setting the profile name to LivingRo"},
        {"BMSP1580;", "Profile 1: Setting the crossover for the Fronts to 80 Hz"},
        {"SSSP171;", "Profile 1: Enabling the Centers"},
        {"BMSP1780;", "Profile 1: Setting the crossover for the Centers to 80 Hz"},
        {"SSSP181;", "Profile 1: Enabling the Surrounds"},
        {"BMSP1830;", "Profile 1: Setting the Surrounds to full range"},
        {"SSSP190;", "Profile 1: Disabling the Backs"},
        {"SSSP111;", "Profile 1: Settings the subwoofer count to 1"},
        {"BMSP10120;", "Profile 1: Setting the crossover for the Subwoofers to 120 Hz"},
        {"BMSP11040;", "Setting frequency to 40"},
        {"BMSP11190;", "Setting phase to 90"},
        {"BMSP1121;", "Setting polarity to 1"},
        {"LCSP15-12.0;", "Profile 1: Setting the Front Left level to -12 dB"},
        {"LPSP1560;", "Profile 1: Setting the Front Left distance to 60"},
        {"LCSP192.5;", "Profile 1: Setting the Center level to 2.5 dB"},
        {"LPSP1950;", "Profile 1: Setting the Center distance to 50"},
        {"LCSP160.0;", "Profile 1: Setting the Front Right level to 0 dB"},
        {"LPSP1660;", "Profile 1: Setting the Front Right distance to 60"},
        {"LCSP1A-1.0;", "Profile 1: Setting the Surround Left level to -1 dB"},
        {"LPSP1A91;", "Profile 1: Setting the Surround Left distance to 91"},
        {"LCSP1B0.5;", "Profile 1: Setting the Surround Right level to 0.5 dB"},
        {"LPSP1B180;", "Profile 1: Setting the Surround Right distance to 180"},
        {"LCSP113.0;", "Profile 1: Setting the Subwoofer 1 level to 3 dB"},
        {"LPSP1125;", "Profile 1: Setting the Subwoofer 1 distance to 25"},
        {"LCSP10-5.0;", "Profile 1: Setting the 'Calibration Level' to -5.0 dB"},
    };
    EXPECT_EQ(slice(all, "SSSP10", "SSSP20"), expected);
}

TEST(q4_upload, the_whole_stream_in_order) {
    q4_priv::kvr_q4_measurement_context context(0);
    context.configuration().height_1h = q4_priv::Sound3DHeightSelection_1H::height_atmos;
    context.configuration().height1 = q4_priv::Sound3DHeight1Selection::off;
    inputs in(0);
    in.distances.find_or_insert(profile(2));  // a profile without speakers sends no units
    const auto now = std::chrono::system_clock::now();
    // `now` is passed explicitly; the "Z1VYKUPL" command is skipped below along with the blocks
    // and queries.
    auto generator = q4_priv::q4_upload_commands(0, q4_priv::q4_make_parameters(0), context, in.request("Evening; late"), now);
    strings heads;
    for (const auto& c : sent_list(*generator)) {
        if (c.text.starts_with("PRGB") || c.text.starts_with("IDS") || c.text.starts_with("Z1VYKUPL")) continue;
        heads.push_back(c.text.starts_with("PRGF0") ? "PRGF0" : c.text);
    }
    // Profiles 2 to 4 are disabled: profile 1's (empty) customization under their own numbers.
    strings expected{"Z1VYKVAL0;", "PRGS01;", "PRGF0", "SS3DHL0;", "SS3DH18;"};
    for (int p = 1; p <= 4; ++p) {
        for (const auto& t : {"SSSP{0}0Profile{0};", "SSSP{0}70;", "SSSP{0}80;", "SSSP{0}90;", "SSSP{0}10;"}) {
            expected.push_back(fmt::format(fmt::runtime(t), p));
        }
    }
    // The ';' in "Evening; late" is left out of the name command, while the space stays.
    expected.insert(expected.end(), {"Z1VYKNAMEvening late;", "Z1VYKVAL1;"});
    EXPECT_EQ(heads, expected);
}

TEST(q4_upload, the_compact_models_send_names_in_hexadecimal) {
    q4_priv::kvr_q4_measurement_context context(5);
    inputs in(5);
    in.names.at(profile(1)) = "Den";
    auto all = sent_list(*upload(5, context, in, "Hi;"));
    // Compact models send each byte of the name as two uppercase hex digits: "Den" goes out as
    // 44656E.
    EXPECT_EQ(slice(all, "SSSP10", "SSSP")[0],
              (sent{"SSSP1044656E;", "Profile 1: Setting the profile name to 44656E"}));
    ASSERT_GE(all.size(), 3u);
    EXPECT_TRUE(all[all.size() - 3].text.starts_with("Z1VYKUPL")) << all[all.size() - 3].text;
    // The upload name's ';' is kept here, as 3B, unlike on the full form.
    EXPECT_EQ(all[all.size() - 2], (sent{"Z1VYKNAM48693B;", "Setting the VYK name to Hi;"}));

    q4_priv::kvr_q4_measurement_context two(6);
    two.configuration().profiles.at(0).ch1_type = q4_priv::ChannelType::speaker;
    all = sent_list(*upload(6, two, inputs(6)));
    // An empty slice from "SSSP" means no profile command is sent at all.
    EXPECT_TRUE(slice(all, "SSSP", "").empty()) << "the two-channel unit stores no profile name";
}

TEST(q4_upload, levels_are_rounded_to_half_decibels_and_limited_to_twelve) {
    struct row {
        double offset;
        const char* sent;
    };
    // The values round to the nearest half, with ties away from zero (±0.25 give ±0.5), and are
    // limited to ±12. -0.2 goes out as "0.0", without a sign.
    const row rows[] = {{-13.3, "-12.0"}, {2.26, "2.5"}, {12.4, "12.0"}, {-0.2, "0.0"}, {0.25, "0.5"}, {-0.25, "-0.5"}};
    for (const auto& r : rows) {
        q4_priv::kvr_q4_measurement_context context(3);
        inputs in(3);
        // A 90 Hz crossover enables the centers, so their level is sent at all.
        in.customizations.at(profile(1)).speaker_combination_infos = {{g::centers(), {90, {}}}};
        in.levels.at(profile(1)).speaker_level = {{s::center(), {0.0, r.offset}}};
        const auto all = sent_list(*upload(3, context, in));
        EXPECT_EQ(texts(starting_with(all, "LCSP19")), strings{fmt::format("LCSP19{};", r.sent)}) << r.offset;
    }
}

TEST(q4_upload, the_calibration_level_is_sent_only_off_the_nominal_level) {
    struct row {
        double spl, offset;
        strings sent;
    };
    // 75 with no offset is the nominal level and sends nothing. 99 is limited to -12.0.
    const row rows[] = {{75.0, 0.0, {}},
                        {70.0, 4.0, {"LCSP100.0;"}},
                        {80.0, 1.2, {"LCSP10-6.0;"}},
                        {99.0, 0.0, {"LCSP10-12.0;"}}};
    for (const auto& r : rows) {
        q4_priv::kvr_q4_measurement_context context(1);
        inputs in(1);
        in.levels.at(profile(1)).reference_level = {r.spl, r.offset};
        const auto all = sent_list(*upload(1, context, in));
        EXPECT_EQ(texts(slice(all, "LCSP10", "SSSP20")), r.sent) << r.spl;
    }
}

TEST(q4_upload, crossovers_of_zero_or_full_range_are_sent_as_thirty) {
    struct row {
        vyk::speaker_info_t centers;
        strings sent;
    };
    using order = vyk::speaker_info_t::order_t;
    // 250 Hz with order 3 goes out as full range (30), while 0 only disables the group and sends
    // no crossover.
    const row rows[] = {{{80, order{0}}, {"SSSP171;", "BMSP1780;"}},
                        {{250, order{3}}, {"SSSP171;", "BMSP1730;"}},
                        {{0, order{0}}, {"SSSP170;"}}};
    for (const auto& r : rows) {
        q4_priv::kvr_q4_measurement_context context(2);
        inputs in(2);
        in.customizations.at(profile(1)).speaker_combination_infos = {{g::centers(), r.centers}};
        const auto all = sent_list(*upload(2, context, in));
        EXPECT_EQ(texts(slice(all, "SSSP17", "SSSP18")), r.sent);
    }
    auto generator = vyk::make_basic_command_generator();
    // The writer used directly with profile 3: 0 Hz is also sent as full range (30).
    q4_priv::q4_upload_writer(*generator, 4).set_crossover(profile(3), g::heights_2(), 0);
    q4_priv::q4_upload_writer(*generator, 4).set_crossover(profile(3), g::wides(), 100);
    const std::vector<sent> expected{{"BMSP3B30;", "Profile 3: Setting the Heights 2 to full range"},
                                     {"BMSP36100;", "Profile 3: Setting the crossover for the Wides to 100 Hz"}};
    EXPECT_EQ(sent_list(*generator), expected);
}

TEST(q4_upload, the_two_channel_unit_crosses_its_subwoofer_over_at_the_speaker) {
    struct row {
        vyk::speaker_info_t speaker;
        strings sent;
    };
    using order = vyk::speaker_info_t::order_t;
    // An 80 Hz speaker puts the subwoofer at 80 too. 60 Hz with order 1 makes the speaker full
    // range and the subwoofer 120, and 0 makes both 30.
    const row rows[] = {{{80, order{0}}, {"BMSP1580;", "BMSP2080;"}},
                        {{60, order{1}}, {"BMSP1530;", "BMSP20120;"}},
                        {{0, order{0}}, {"BMSP1530;", "BMSP2030;"}}};
    for (const auto& r : rows) {
        q4_priv::kvr_q4_measurement_context context(6);
        auto& entry = context.configuration().profiles.at(0);
        entry.ch1_type = q4_priv::ChannelType::speaker;
        entry.ch2 = true;
        entry.ch2_type = q4_priv::ChannelType::subwoofer;
        inputs in(6);
        in.customizations.at(profile(1)).speaker_combination_infos = {{g::channel_1_speaker(), r.speaker}};
        const auto all = sent_list(*upload(6, context, in));
        EXPECT_EQ(texts(starting_with(all, "BMSP")), r.sent);
    }
}

TEST(q4_upload, subwoofer_phase_frequency_phase_and_polarity) {
    auto generator = vyk::make_basic_command_generator();
    q4_priv::q4_upload_writer writer(*generator, 4);
    writer.set_subwoofer_phase(profile(2), s::subwoofer_3(), {30, 270.0});
    writer.set_subwoofer_phase(profile(2), s::subwoofer_3(), {200, 180.0});
    writer.set_subwoofer_phase(profile(2), s::subwoofer_3(), {85, 42.5});
    // The frequency is kept within 40 to 120 (30 gives 40, 200 gives 120). 270° is sent as 90 with
    // polarity 1, while 180 and 42.5 go out as they are with polarity 0.
    EXPECT_EQ(texts(sent_list(*generator)), (strings{"BMSP23040;", "BMSP23190;", "BMSP2321;",     //
                                                  "BMSP230120;", "BMSP231180;", "BMSP2320;",  //
                                                  "BMSP23085;", "BMSP23142.5;", "BMSP2320;"}));
}

TEST(q4_upload, levels_and_phases_that_are_not_numbers_refuse_the_upload) {
    const double nan = std::nan("");
    const struct {
        const char* what;
        std::function<void(inputs&)> change;
    } rows[] = {
        {"a level", [nan](inputs& in) { in.levels.at(profile(1)).speaker_level = {{s::center(), {0.0, nan}}}; }},
        {"the reference level", [](inputs& in) { in.levels.at(profile(1)).reference_level.db_offset = HUGE_VAL; }},
    };
    for (const auto& r : rows) {
        q4_priv::kvr_q4_measurement_context context(3);
        inputs in(3);
        in.customizations.at(profile(1)).speaker_combination_infos = {{g::centers(), {90, {}}}};
        // The unchanged inputs must upload cleanly, so the later throw is due to the change alone.
        ASSERT_NO_THROW(upload(3, context, in)) << r.what;
        r.change(in);
        EXPECT_THROW(upload(3, context, in), std::out_of_range) << r.what;
    }
    auto generator = vyk::make_basic_command_generator();
    q4_priv::q4_upload_writer writer(*generator, 4);
    EXPECT_THROW(writer.set_subwoofer_phase(profile(2), s::subwoofer_3(), {30, nan}), std::out_of_range);
    // The phase is checked before anything is added, so a refused phase leaves the generator
    // untouched.
    EXPECT_EQ(generator->size(), 0u) << "nothing of the phase was added";
}

TEST(q4_upload, no_distances_send_no_units) {
    q4_priv::kvr_q4_measurement_context context(3);
    inputs in(3);
    in.units = 0;
    // No distances and zero units: no units command goes out.
    EXPECT_TRUE(slice(sent_list(*upload(3, context, in)), "GCDU", "").empty());
    in.distances.find_or_insert(profile(3)).insert_or_assign(s::center(), 100.0);
    // A single distance in any profile is enough to send the units, even zero.
    EXPECT_EQ(texts(slice(sent_list(*upload(3, context, in)), "GCDU", "SSSP")), strings{"GCDU0;"});
}

TEST(q4_upload, a_disabled_profile_takes_the_first_profiles_data_under_its_own_number) {
    q4_priv::kvr_q4_measurement_context context(3);
    inputs in(3);
    in.enables = {{profile(1), true}, {profile(2), false}, {profile(3), true}, {profile(4), true}};
    in.names.at(profile(2)) = "Second";
    using order = vyk::speaker_info_t::order_t;
    in.customizations.at(profile(1)).speaker_combination_infos = {{g::fronts(), {80, order{0}}}};
    in.customizations.at(profile(2)).speaker_combination_infos = {{g::fronts(), {150, order{0}}}};
    in.levels.at(profile(1)).speaker_level = {{s::front_left(), {0.0, 1.0}}};
    in.levels.at(profile(2)).speaker_level = {{s::front_left(), {0.0, 5.0}}};
    in.distances = {{profile(1), {{s::front_left(), 300.0}}}, {profile(2), {{s::front_left(), 100.0}}}};
    in.filters.find_or_insert(profile(1)).insert_or_assign(s::front_left(), at_all_rates(plain_filter(15, 2.0)));
    in.filters.find_or_insert(profile(2)).insert_or_assign(s::front_left(), at_all_rates(plain_filter(15, 4.0)));

    const auto all = sent_list(*upload(3, context, in));
    // Profile 2 sends its own name "Second" but profile 1's 80 Hz crossover, its 1.0 dB level and
    // its 300 distance (sent as 60).
    EXPECT_EQ(texts(slice(all, "SSSP20", "SSSP30")),
              (strings{"SSSP20Second;", "BMSP2580;", "SSSP270;", "SSSP280;", "SSSP260;", "SSSP290;", "SSSP2A0;",
                       "SSSP2B0;", "SSSP2C0;", "SSSP210;", "LCSP251.0;", "LPSP2560;", "LCSP260.0;"}));
    const bytes image = image_of(3, context, in);
    // Block 2 of the image repeats block 1, while block 3 (enabled, without filters) differs.
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 32768, image.begin() + 32768)) << "profile 2 is profile 1";
    EXPECT_FALSE(std::equal(image.begin(), image.begin() + 32768, image.begin() + 2 * 32768));

    in.enables = {{profile(1), true}, {profile(3), true}, {profile(4), true}};
    // Leaving profile 2 out of the flags makes the upload throw out_of_range.
    EXPECT_THROW(upload(3, context, in), std::out_of_range) << "every profile needs its flag";
}

TEST(q4_upload, the_subwoofer_count_counts_only_the_models_subwoofer_groups_up_to_four) {
    // The level of a subwoofer is lowered by two thirds of 0, 0, 6, 9.5 or 12
    // dB for 0 to 4 subwoofers; a customization with more subwoofer entries
    // than the model has (one moved from another model, or holding the
    // combined group) counts only the model's own.
    struct row {
        int type;
        std::vector<const vyk::speaker_combination*> groups;
        const char* count;
        const char* level;
    };
    // Two thirds of 6, 9.5 and 12 dB are 4, 6.33 and 8, sent as -4.0, -6.5 and -8.0. Model 0
    // counts only its one group, and the combined group in the last row is not counted.
    const row rows[] = {
        {0, {g::subwoofer_1(), g::subwoofer_2()}, "1", "0.0"},
        {2, {g::subwoofer_1(), g::subwoofer_2()}, "2", "-4.0"},
        {4, {g::subwoofer_1(), g::subwoofer_2(), g::subwoofer_3()}, "3", "-6.5"},
        {4, {g::subwoofer_1(), g::subwoofer_2(), g::subwoofer_3(), g::subwoofer_4()}, "4", "-8.0"},
        {4, {g::subwoofer_1(), g::subwoofer_2(), g::subwoofer_3(), g::subwoofer_4(), g::subwoofers()}, "4", "-8.0"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.groups.size());
        q4_priv::kvr_q4_measurement_context context(r.type);
        inputs in(r.type);
        for (const auto* group : r.groups) {
            in.customizations.at(profile(1)).subwoofer_combination_infos.insert_or_assign(group, {80});
        }
        const auto all = sent_list(*upload(r.type, context, in));
        EXPECT_EQ(texts(starting_with(all, "SSSP11")), strings{fmt::format("SSSP11{};", r.count)});
        EXPECT_EQ(texts(starting_with(all, "LCSP11")), strings{fmt::format("LCSP11{};", r.level)});
    }
}

TEST(q4_upload, heights_and_surrounds_of_unused_locations_are_left_alone) {
    struct row {
        int type;
        q4_priv::Sound3DHeightSelection_1H_MNI mni;
        q4_priv::Sound3DHeight1Selection height1;
        strings sent;
    };
    using mni = q4_priv::Sound3DHeightSelection_1H_MNI;
    using h1 = q4_priv::Sound3DHeight1Selection;
    // Each row lists the SSSP1 commands after the name. An index missing from a row (8 in the
    // second, A in the first two) is not sent at all.
    const row rows[] = {
        {5, mni::surround, h1::front_dolby, {"SSSP170;", "SSSP180;", "SSSP190;", "SSSP110;"}},
        {5, mni::front_bi_amp, h1::front_dolby, {"SSSP170;", "SSSP190;", "SSSP110;"}},
        {5, mni::front_dolby, h1::off, {"SSSP170;", "SSSP190;", "SSSP1A0;", "SSSP110;"}},
        {0, mni::front_bi_amp, h1::off, {"SSSP170;", "SSSP180;", "SSSP190;", "SSSP110;"}},
        {0, mni::surround, h1::back_on_wall, {"SSSP170;", "SSSP180;", "SSSP190;", "SSSP1A0;", "SSSP110;"}},
    };
    for (const auto& r : rows) {
        q4_priv::kvr_q4_measurement_context context(r.type);
        context.configuration().height_1h_mni = r.mni;
        context.configuration().height1 = r.height1;
        auto sent = texts(starting_with(sent_list(*upload(r.type, context, inputs(r.type))), "SSSP1"));
        ASSERT_FALSE(sent.empty());
        // The first SSSP1 command is the profile name, so it is removed before comparing.
        sent.erase(sent.begin());  // the profile name
        EXPECT_EQ(sent, r.sent) << r.type;
    }
}

TEST(q4_upload, the_profile_builds_it_and_refuses_a_context_of_another_model_type) {
    const vyk::kvr_q4_base profile3(3, 3, "TVP-TEST");
    const q4_priv::kvr_q4_measurement_context context(3);
    const inputs in(3);
    auto generator = profile3.upload_commands(context,
        {"Night", in.levels, in.units, in.distances, in.phase, in.customizations, in.filters, in.enables, in.names});
    ASSERT_NE(generator, nullptr);
    // The profile's own upload gives as many commands as building the stream directly.
    EXPECT_EQ(generator->size(), sent_list(*upload(3, context, in)).size());
    const q4_priv::kvr_q4_measurement_context compact(5);
    // A compact (type 5) context given to a type-3 profile is refused with runtime_error.
    EXPECT_THROW(profile3.upload_commands(compact,
        {"Night", in.levels, in.units, in.distances, in.phase, in.customizations, in.filters, in.enables, in.names}),
                 std::runtime_error);
}
