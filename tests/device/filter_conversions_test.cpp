/*
 * Checks the conversions from floating-point biquad sections to device words.
 * biquad_to_fixed_point is compared with reference words, and to_device_word is tested for
 * rounding and range. The tests also cover how a filter set's gain is spread over its sections'
 * numerators, and little-endian writes into a fixed buffer. Each conversion that cannot fit its
 * target reports std::out_of_range.
 */
#include "device/filter_conversions.h"
#include "reference/fixed_point_reference.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

using vyk::biquad_t;
using vyk::fixed_point_biquad_t;

TEST(biquad_to_fixed_point, matches_the_encoder_words) {
    for (const auto& r : fixed_point_reference::rows) {
        // b0 is streamed so a failing row can be told apart.
        EXPECT_EQ(vyk::biquad_to_fixed_point({r.b0, r.b1, r.b2, r.a1, r.a2}), r.words) << r.b0;
    }
}

TEST(biquad_to_fixed_point, an_all_zero_numerator_gives_zero_words) {
    // The denominator comes out scaled by -2^30: a1 = -1 gives 1073741824 (2^30) and a2 = 0.5
    // gives -536870912 (-2^29). The zero numerator gives zero words.
    EXPECT_EQ(vyk::biquad_to_fixed_point({0, 0, 0, -1, 0.5}),
              (fixed_point_biquad_t{0, 0, 0, 0, 1073741824, -536870912}));
}

TEST(biquad_to_fixed_point, a_coefficient_that_does_not_fit_a_word_throws) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const biquad_t broken[] = {
        {1, 0, 0, -2.5, 0},  // unstable: a1 * -(2^30 - 0.5) is beyond the largest word
        {1, 0, 0, 0, -2.0000001},  // just past the largest word
        {inf, 0, 0, 0, 0},
        {nan, 0, 0, 0, 0},
        {1, 0, 0, nan, 0},
    };
    for (const auto& s : broken) {
        EXPECT_THROW(vyk::biquad_to_fixed_point(s), std::out_of_range) << s.b0 << " " << s.a1 << " " << s.a2;
    }
}

TEST(to_device_word, rounds_halves_away_from_zero_and_refuses_what_does_not_fit) {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    EXPECT_EQ(vyk::to_device_word<std::int32_t>(2.5), 3);
    EXPECT_EQ(vyk::to_device_word<std::int32_t>(-2.5), -3);
    EXPECT_EQ(vyk::to_device_word<std::int32_t>(2147483647.4), 2147483647);
    EXPECT_EQ(vyk::to_device_word<std::int32_t>(-2147483648.4), -2147483647 - 1);
    // 2147483647.5 rounds to 2^31, one past the int32 maximum, so it throws while 2147483647.4
    // still fits.
    EXPECT_THROW(vyk::to_device_word<std::int32_t>(2147483647.5), std::out_of_range);
    EXPECT_THROW(vyk::to_device_word<std::int32_t>(-2147483648.5), std::out_of_range);
    EXPECT_THROW(vyk::to_device_word<std::int32_t>(1e300), std::out_of_range);
    EXPECT_EQ(vyk::to_device_word<std::int16_t>(32767.0), 32767);
    EXPECT_THROW(vyk::to_device_word<std::int16_t>(32768.0), std::out_of_range);
}

namespace {

// Recovers each section's scale factor as out b0 / in b0. It also checks that b1 and b2 got the
// same factor and that a1 and a2 are untouched.
std::vector<double> numerator_factors(const vyk::filter_set_t& in, const std::vector<biquad_t>& out) {
    std::vector<double> factors;
    for (std::size_t i = 0; i < out.size(); ++i) {
        factors.push_back(out[i].b0 / in.sections[i].b0);
        EXPECT_DOUBLE_EQ(out[i].b1, in.sections[i].b1 * factors.back());
        EXPECT_DOUBLE_EQ(out[i].b2, in.sections[i].b2 * factors.back());
        EXPECT_EQ(out[i].a1, in.sections[i].a1);
        EXPECT_EQ(out[i].a2, in.sections[i].a2);
    }
    return factors;
}

vyk::filter_set_t filter(double gain, std::size_t sections) {
    vyk::filter_set_t f;
    f.gain = gain;
    // b0 grows by 0.25 per section, so the sections are not identical.
    for (std::size_t i = 0; i < sections; ++i) f.sections.push_back({1.0 + 0.25 * i, -0.5, 0.25, -0.3, 0.2});
    return f;
}

}  // namespace

TEST(distribute_gain_over_biquads, spreads_the_gain_from_the_first_section_on) {
    struct row {
        double gain;
        std::size_t sections;
        std::vector<double> factors;
    };
    // Each section in turn takes at most 7.95 of what remains: 20 gives 7.95, then 20 / 7.95 ≈
    // 2.516, then 1. Gains of 0.99, 1.005 and 1.01 scale nothing, while 0.5 goes wholly into the
    // first section.
    const row rows[] = {
        {20, 3, {7.95, 20 * 0.12578616352201258, 1}},
        {100, 2, {7.95, 7.95}},  // about 1.58 left over and dropped
        {1.005, 2, {1, 1}},
        {0.99, 1, {1}},
        {1.01, 1, {1}},
        {0.5, 3, {0.5, 1, 1}},
        {7.95, 2, {7.95, 1}},
    };
    for (const auto& r : rows) {
        const auto in = filter(r.gain, r.sections);
        const auto factors = numerator_factors(in, vyk::distribute_gain_over_biquads(in));
        ASSERT_EQ(factors.size(), r.factors.size());
        for (std::size_t i = 0; i < factors.size(); ++i)
            EXPECT_DOUBLE_EQ(factors[i], r.factors[i]) << r.gain << " " << i;
    }
}

TEST(distribute_gain_over_biquads_limited, allows_at_most_1_995_per_section) {
    const auto in = filter(3, 3);
    const auto factors = numerator_factors(in, vyk::distribute_gain_over_biquads_limited(in));
    // With a cap of 1.995 per section, 3 gives 1.995, then 3 / 1.995 ≈ 1.504, then 1.
    EXPECT_DOUBLE_EQ(factors[0], 1.995);
    EXPECT_DOUBLE_EQ(factors[1], 3 * 0.5012531328320802);
    EXPECT_DOUBLE_EQ(factors[2], 1);
}

TEST(write_u32_le, writes_the_low_byte_first_and_refuses_to_overrun) {
    std::array<std::uint8_t, 6> buffer{};
    // Writing at offset 1 fills bytes 1 to 4, low byte first, and returns 5, the offset just past
    // the word.
    EXPECT_EQ(vyk::write_u32_le(buffer, 1, 0x11223344u), 5u);
    EXPECT_EQ(buffer, (std::array<std::uint8_t, 6>{0, 0x44, 0x33, 0x22, 0x11, 0}));
    // Offset 3 would need bytes 3 to 6 of a six-byte buffer, and offset 7 starts past the end.
    EXPECT_THROW(vyk::write_u32_le(buffer, 3, 1), std::out_of_range);
    EXPECT_THROW(vyk::write_u32_le(buffer, 7, 1), std::out_of_range);
}
