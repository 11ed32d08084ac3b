#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/biquad.h"
#include "model/filter_set.h"

namespace vyk {

/// A section as the devices run it: b0, b1, b2, shift, a1, a2. The numerator is
/// stored in 31-bit fractions of 2^(1 + shift), the denominator negated in
/// fractions of 2147483647 / 2.
using fixed_point_biquad_t = std::array<std::int32_t, 6>;

/// Scales the numerator so that its largest coefficient lies in [0.5, 1] of the
/// stored range. A section whose numerator is all zero (or not finite) gives zero
/// numerator words and shift 0.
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
