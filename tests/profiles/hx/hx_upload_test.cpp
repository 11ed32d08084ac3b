/*
 * Checks the coefficient images and command lists that the hx upload builds for the regular and
 * single model parameter blocks. Each test fills a tables object with levels, customizations,
 * filters and enable flags for the first profile. It passes view() to make_image or
 * upload_commands, then reads single 24-byte sections back out of the image with section_at. The
 * regular image holds 10 sections per speaker per rate, rate-major over three speakers, followed
 * by crossover sections from section 60 on; last_section and the constant 60 rely on that layout.
 * Bad input is expected as an exception thrown by the call itself, before any stream is returned.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/filter_conversions.h"
#include "model/sampling_frequency.h"
#include "model/speaker.h"
#include "model/speaker_combination.h"
#include "model/speaker_profile.h"
#include "profiles/harness/golden_list.h"
#include "profiles/hx/hx.h"
#include "profiles/hx/hx_upload.h"
#include "profiles/shared/program_blocks.h"

namespace {

namespace s = vyk::speakers;
namespace sf = vyk::sampling_frequencies;
using vyk::biquad_t;
using words6 = std::array<std::int32_t, 6>;

// Every test here builds data for this profile only; the tables constructor and helpers all key on
// it.
const vyk::speaker_profile* p1() { return vyk::speaker_profiles::profile_1(); }

// Input for one upload. The constructor gives four speakers a {75, 0} level entry, plus a default
// customization and an enabled flag for p1(). Filters start empty, so a speaker and rate without
// set_filter get pass-through sections.
struct tables {
    vyk::profile_levels levels;
    vyk::profile_customizations customizations;
    vyk::profile_filter_sets filters;
    vyk::profile_flags enables;

    tables() {
        vyk::levels_t l;
        l.speaker_level.insert_or_assign(s::front_left(), {75, 0});
        l.speaker_level.insert_or_assign(s::front_right(), {75, 0});
        l.speaker_level.insert_or_assign(s::subwoofer(), {75, 0});
        l.speaker_level.insert_or_assign(s::bass_tower(), {75, 0});
        levels.insert_or_assign(p1(), l);
        customizations.insert_or_assign(p1(), vyk::customization_info{});
        enables.insert_or_assign(p1(), true);
    }
    // Bundles the four tables into the request that make_image and upload_commands take; tests
    // change members and call view() again for each run.
    vyk::upload_request view() const {
        return {.levels = levels, .customizations = customizations, .filters = filters, .profile_enables = enables};
    }
    // Creates the profile and speaker entries on demand, then stores the filter for one rate,
    // replacing any earlier one.
    void set_filter(const vyk::speaker* spkr, const vyk::sampling_frequency* rate, vyk::filter_set_t f) {
        filters.find_or_insert(p1()).find_or_insert(spkr).insert_or_assign(rate, std::move(f));
    }
    // Uses at() on both profile and speaker, so it throws std::out_of_range for a speaker with no
    // level entry; only db_offset changes.
    void set_level(const vyk::speaker* spkr, double db) { levels.at(p1()).speaker_level.at(spkr).db_offset = db; }
};

// Built once on first use and shared by all tests; false selects the regular model's block, true
// the single unit's.
const vyk::profile_dsp_parameters& regular_block() {
    static const auto p = vyk::hx::make_parameters(false);
    return p;
}
const vyk::profile_dsp_parameters& single_block() {
    static const auto p = vyk::hx::make_parameters(true);
    return p;
}

// Reads section index as six 32-bit little-endian words, 24 bytes per section; index 2 covers
// bytes 48 to 71. image.at() throws std::out_of_range past the end, so a wrong index fails the
// test instead of reading past the image.
words6 section_at(const std::vector<std::uint8_t>& image, std::size_t index) {
    words6 w{};
    for (std::size_t k = 0; k < 6; ++k) {
        std::uint32_t v = 0;
        for (std::size_t b = 0; b < 4; ++b) v |= std::uint32_t{image.at(24 * index + 4 * k + b)} << (8 * b);
        w[k] = static_cast<std::int32_t>(v);
    }
    return w;
}

// b0 of a section back from its words.
double decoded_b0(const words6& w) { return w[0] * std::ldexp(1.0, w[3] + 1) / 2147483647.0; }

// Index of the last section of a speaker's filter at a rate in the speaker part.
std::size_t last_section(std::size_t rate, std::size_t speaker, std::size_t speakers = 3) {
    // Ten sections per speaker and rate, rates outermost. Rate 1, speaker 0 gives (3 + 0) * 10 + 9
    // = 39; rate 0, speaker 2 gives 29.
    return (rate * speakers + speaker) * 10 + 9;
}

// Every section is the same fixed biquad, so a test can vary just the count or the gain.
vyk::filter_set_t filter_of(std::size_t sections, double gain = 1.0) {
    vyk::filter_set_t f;
    f.gain = gain;
    for (std::size_t i = 0; i < sections; ++i) f.sections.push_back({0.9, -1.7, 0.82, -1.75, 0.8});
    return f;
}

}  // namespace

// 1632 bytes is 68 sections of 24 bytes: 60 speaker sections and 8 crossover sections. 240 bytes
// is 10 sections for the single unit.
TEST(hx_upload, image_sizes_and_headers_of_the_two_kinds) {
    const tables t;
    EXPECT_EQ(vyk::hx::make_image(regular_block(), false, t.view()).size(), 1632u);
    EXPECT_EQ(vyk::hx::make_image(single_block(), true, t.view()).size(), 240u);

    const auto regular_list = vyk::test::read_list(*vyk::hx::upload_commands(regular_block(), false, t.view()));
    ASSERT_EQ(regular_list.size(), 16u);  // erase, header, 13 blocks, finish
    EXPECT_EQ(regular_list[0], (vyk::test::golden_command{"PRGS11;", "PRGS1?;", "Erasing old coefficients..."}));
    EXPECT_TRUE(regular_list[1].setter.starts_with("PRGB100000000000C")) << regular_list[1].setter;
    EXPECT_TRUE(regular_list[2].setter.starts_with("PRGB10000000C0080")) << regular_list[2].setter;
    EXPECT_TRUE(regular_list[14].setter.starts_with("PRGB10000060C0060")) << regular_list[14].setter;
    EXPECT_TRUE(regular_list[15].setter.starts_with("PRGF110000066C")) << regular_list[15].setter;

    const auto single_list = vyk::test::read_list(*vyk::hx::upload_commands(single_block(), true, t.view()));
    ASSERT_EQ(single_list.size(), 5u);
    EXPECT_TRUE(single_list[1].setter.starts_with("PRGB1000000000008")) << single_list[1].setter;
    // The second single-unit command must be exactly the prefix plus 16, 8 and 1 characters, so
    // any extra word would make it longer.
    EXPECT_EQ(single_list[1].setter.size(), std::string("PRGB1000000000008").size() + 16 + 8 + 1) << "no third word";
    EXPECT_TRUE(single_list[2].setter.starts_with("PRGB1000000080080")) << single_list[2].setter;
    EXPECT_TRUE(single_list[3].setter.starts_with("PRGB1000000880070")) << single_list[3].setter;
    for (const auto& c : single_list) EXPECT_NE(c.name, "dummy");
}

TEST(hx_upload, a_filter_of_another_section_count_fails_before_any_command) {
    tables t;
    // The regular model expects 10 sections per filter, so 9 sections trips the capability check
    // inside upload_commands itself.
    t.set_filter(s::front_right(), sf::khz_48(), filter_of(9));
    try {
        (void)vyk::hx::upload_commands(regular_block(), false, t.view());
        FAIL() << "no capability error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Critical internal error, EQ capability mismatch");
    }
}

TEST(hx_upload, a_word_out_of_range_fails_before_any_command) {
    tables t;
    auto f = filter_of(10);
    f.sections[3].a1 = -2.5;  // an unstable section cannot be stored
    t.set_filter(s::front_left(), sf::khz_44_1(), f);
    // The throw comes from the call itself, so no stream is returned for a coefficient that cannot
    // be stored.
    EXPECT_THROW((void)vyk::hx::upload_commands(regular_block(), false, t.view()), std::out_of_range);
}

TEST(hx_upload, speakers_without_a_level_upload_at_0_db) {
    // Only the left speaker was measured: no right speaker, no subwoofer.
    tables t;
    // Clearing the map leaves only the left speaker's level; the right speaker and the subwoofer
    // have no entry.
    t.levels.at(p1()).speaker_level = {};
    t.levels.at(p1()).speaker_level.insert_or_assign(s::front_left(), {75, -6});
    t.customizations.at(p1()).room_curve.room_gain_level = 4;
    const auto image = vyk::hx::make_image(regular_block(), false, t.view());
    for (std::size_t rate = 0; rate < 2; ++rate) {
        // Left speaker, index 0: -6 dB gives b0 = 10^(-0.3), about 0.501, at both rates.
        EXPECT_NEAR(decoded_b0(section_at(image, last_section(rate, 0))), std::pow(10.0, -6 / 20.0), 1e-9);
        // The right speaker, index 1, gets the default biquad with no level applied.
        EXPECT_EQ(section_at(image, last_section(rate, 1)), vyk::biquad_to_fixed_point({}));
        // The subwoofer still gets the room gain on top of its missing level.
        EXPECT_NEAR(decoded_b0(section_at(image, last_section(rate, 2))), std::pow(10.0, 4 / 20.0), 1e-9);
    }
    t.levels = {};
    EXPECT_THROW((void)vyk::hx::make_image(regular_block(), false, t.view()), std::out_of_range)
        << "a profile without any levels is still an error";
}

TEST(hx_upload, gain_level_and_room_gain_go_into_the_last_section) {
    tables t;
    // Front left at +2.5 dB, subwoofer at -3 dB, room gain +5 dB, and a filter with gain 0.5 at 48
    // kHz only.
    t.set_level(s::front_left(), 2.5);
    t.set_level(s::subwoofer(), -3);
    t.customizations.at(p1()).room_curve.room_gain_level = 5;
    auto f = filter_of(10, 0.5);
    t.set_filter(s::front_left(), sf::khz_48(), f);
    const auto image = vyk::hx::make_image(regular_block(), false, t.view());
    // Front left at 48 kHz: its own sections, the last one times 0.5 * 10^(2.5/20).
    for (std::size_t i = 0; i < 9; ++i) {
        // last_section(1, 0) is 39, so sections 30 to 38 must equal the filter's first nine
        // sections unchanged.
        EXPECT_EQ(section_at(image, last_section(1, 0) - 9 + i), vyk::biquad_to_fixed_point(f.sections[i]));
    }
    biquad_t last = f.sections[9];
    // The constant makes exp(x * c) equal 10^(x / 20), as the check below confirms; g is about 0.5
    // * 1.334 = 0.667.
    const double g = 0.5 * std::exp(2.5 * 0.1151292546497023);
    // Only the numerator coefficients are scaled, so the gain changes the level without moving the
    // poles.
    last.b0 *= g;
    last.b1 *= g;
    last.b2 *= g;
    EXPECT_EQ(section_at(image, last_section(1, 0)), vyk::biquad_to_fixed_point(last));
    EXPECT_NEAR(g, 0.5 * std::pow(10.0, 2.5 / 20), 1e-12);
    // Front left at 44.1 kHz has no filter: pass-through sections with the level.
    EXPECT_EQ(section_at(image, last_section(0, 0) - 1), vyk::biquad_to_fixed_point({}));
    EXPECT_NEAR(decoded_b0(section_at(image, last_section(0, 0))), std::pow(10.0, 2.5 / 20), 1e-9);
    // The subwoofer: -3 dB level and +5 dB room gain.
    EXPECT_NEAR(decoded_b0(section_at(image, last_section(0, 2))), std::pow(10.0, 2.0 / 20), 1e-9);
}

TEST(hx_upload, crossover_sections_follow_the_combinations_and_rates) {
    tables t;
    vyk::speaker_info_t fronts;
    fronts.fx = 90;
    // Setting fx for the fronts combination moves the front crossover to 90 Hz; the subwoofer
    // crossover stays at 500 Hz.
    t.customizations.at(p1()).speaker_combination_infos.insert_or_assign(vyk::speaker_combinations::fronts(), fronts);
    const auto image = vyk::hx::make_image(regular_block(), false, t.view());
    const std::size_t first = 60;  // after 3 speakers x 2 rates x 10 sections
    const double rates[] = {44100.0, 48000.0};
    for (std::size_t r = 0; r < 2; ++r) {
        // For rate r, two sub crossover sections sit at 60 + 2r. From 64 on come two front
        // sections per rate: 44.1 kHz at 64 and 65, 48 kHz at 66 and 67.
        const auto sub = vyk::crossover_sections(true, 500, rates[r]);
        EXPECT_EQ(section_at(image, first + 2 * r), vyk::biquad_to_fixed_point(sub[0]));
        EXPECT_EQ(section_at(image, first + 2 * r + 1), vyk::biquad_to_fixed_point(sub[1]));
        const auto front = vyk::crossover_sections(false, 90, rates[r]);
        EXPECT_EQ(section_at(image, first + 4 + 2 * r), vyk::biquad_to_fixed_point(front[0]));
        EXPECT_EQ(section_at(image, first + 4 + 2 * r + 1), vyk::biquad_to_fixed_point(front[1]));
    }
    // Without an entry for the fronts the crossover is at 120 Hz.
    const auto plain = vyk::hx::make_image(regular_block(), false, tables().view());
    // Section 64 is the first front crossover section at 44.1 kHz.
    EXPECT_EQ(section_at(plain, first + 4), vyk::biquad_to_fixed_point(vyk::crossover_sections(false, 120, 44100)[0]));
}

TEST(hx_upload, a_disabled_profile_uploads_the_first_profile_and_a_missing_one_fails) {
    tables t;
    // A disabled first profile must produce the same bytes as the enabled default.
    t.enables.insert_or_assign(p1(), false);
    EXPECT_EQ(vyk::hx::make_image(regular_block(), false, t.view()),
              vyk::hx::make_image(regular_block(), false, tables().view()));
    // With the enable entry gone, the lookup throws std::out_of_range rather than treating the
    // profile as disabled.
    t.enables = {};
    EXPECT_THROW((void)vyk::hx::make_image(regular_block(), false, t.view()), std::out_of_range);
}
