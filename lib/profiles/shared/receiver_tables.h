#pragma once

#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace vyk {

class sampling_frequency;

/// A constant code table of a receiver family: (static model object, value)
/// pairs in a fixed order. Keys compare by identity, never by name.
template <class Key, class Value>
using lookup_table = std::vector<std::pair<const Key*, Value>>;

/// The value of the first row whose key is `key`. A key that no row holds
/// throws std::invalid_argument "invalid T specified"; the command builders let
/// it propagate, which abandons the list they were building.
template <class Key, class Value>
const Value& table_lookup(const lookup_table<Key, Value>& table, std::type_identity_t<const Key*> key) {
    for (const auto& [row_key, value] : table) {
        if (row_key == key) {
            return value;
        }
    }
    throw std::invalid_argument("invalid T specified");
}

/// Two fixed second-order sections (b0, b1, b2, a1, a2 each, a0 = 1) per
/// sampling rate that the receivers apply to a height speaker aimed at the
/// ceiling. Rows in the families' rate index order: 48, 44.1, 32, 96, 88.2,
/// 64, 192, 176.4 and 128 kHz.
const lookup_table<sampling_frequency, std::vector<double>>& elevation_section_table();

/// Empty unless `wanted`. Otherwise the sections of every row of `rate` (none
/// for a rate without a row), scaled so that the cascade passes 0 Hz at unit
/// gain: the numerator of the last section absorbs the inverse of the
/// cascade's DC gain. The table itself never changes.
std::vector<double> elevation_sections_for(const sampling_frequency* rate, bool wanted);

}  // namespace vyk
