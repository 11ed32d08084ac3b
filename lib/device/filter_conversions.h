#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "model/biquad.h"
#include "model/filter_set.h"

namespace vyk {

/// A section as the devices run it: b0, b1, b2, shift, a1, a2. The numerator is
/// stored in 31-bit fractions of 2^(1 + shift), the denominator negated in
/// fractions of 2147483647 / 2.
using fixed_point_biquad_t = std::array<std::int32_t, 6>;

/// A real scaled for the device rounded to the nearest word, halves away from
/// zero. Every coefficient encoder goes through it: a value that does not fit
/// the word (an unstable or broken section, NaN, infinity) throws
/// std::out_of_range instead of wrapping into a different coefficient, so the
/// caller fails before any command is built.
template <class Word>
Word to_device_word(double value) {
    static_assert(std::is_integral_v<Word> && std::is_signed_v<Word> && sizeof(Word) <= 4);
    // llround is only defined for values that fit a long long; anything that
    // far out is refused by the range check anyway.
    if (!(value > -4.0e18 && value < 4.0e18)) {
        throw std::out_of_range("coefficient does not fit a device word");
    }
    const long long rounded = std::llround(value);
    if (rounded < std::numeric_limits<Word>::min() || rounded > std::numeric_limits<Word>::max()) {
        throw std::out_of_range("coefficient does not fit a device word");
    }
    return static_cast<Word>(rounded);
}

/// A setting on its way to a device (a level, a phase, a gain), returned as it
/// is when it is a finite number. NaN would pass every clamp and comparison
/// unnoticed and leave as text such as "nan" or as whatever rounding makes of
/// it, an infinity as the limit of a clamp; so either throws
/// std::out_of_range ("<what> is not a finite number") while the commands are
/// still being built, and nothing reaches the device.
double finite_for_device(double value, std::string_view what);

/// A coefficient as the device's IEEE single-precision float. A value that is
/// not finite, or that lies beyond the float's range (which would round to an
/// infinity), throws std::out_of_range before any command is built.
float to_device_float(double value);

/// Scales the numerator so that its largest coefficient lies in [0.5, 1] of the
/// stored range. A section whose numerator is all zero gives zero numerator
/// words and shift 0 (there is nothing to scale). Throws std::out_of_range for
/// a coefficient that is not finite or a word that does not fit.
fixed_point_biquad_t biquad_to_fixed_point(const biquad_t& section);

/// A copy of the filter's sections with its gain folded into their numerators,
/// at most 7.95 per section from the first on; gain left after the last section
/// is dropped, a gain within [0.99, 1.01] changes nothing.
std::vector<biquad_t> distribute_gain_over_biquads(const filter_set_t& filter);
/// The same with at most 1.995 per section.
std::vector<biquad_t> distribute_gain_over_biquads_limited(const filter_set_t& filter);

/// Writes `value` least significant byte first at `position` and returns
/// position + 4. Throws std::out_of_range when the four bytes do not fit.
std::size_t write_u32_le(std::span<std::uint8_t> buffer, std::size_t position, std::uint32_t value);

}  // namespace vyk
