/*
 * Turns delays into distances on the rows of a unit table and reports a row's range, picking the
 * row by unit key. It also parses the device's units reply. Each lookup finds the row by key and
 * reads step, min, max and factor from parallel columns through column_at. A key without a row
 * gives zero results instead of an error.
 */
#include "profiles/shared/distance_steps.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "profiles/shared/reply_parsers.h"

namespace vyk {
namespace {

// Columns of unequal length are a broken table; refuse like a checked vector.
template <class V>
const typename V::value_type& column_at(const V& column, std::size_t row) {
    if (row >= column.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return column[row];
}

}  // namespace

// Any unit other than imperial takes the metric key.
int display_distance_key(distance_units units) noexcept { return units == distance_units::imperial ? 0 : 1; }

int device_distance_key(distance_units units) noexcept { return units == distance_units::imperial ? 2 : 3; }

double quantize_to_device_step(const unit_format_table& table, double ms, int key) {
    const int found = table.row_of(key);
    if (found < 0) {
        return 0.0;
    }
    const auto row = static_cast<std::size_t>(found);
    const double step = column_at(table.step, row);
    const double low = column_at(table.min, row);
    const double high = column_at(table.max, row);
    // E.g. 3 ms with factor 13.5 and step 2: 40.5 / 2 = 20.25, which rounds to 20 and gives 40.
    const double d = std::round(ms * column_at(table.factor, row) / step) * step;
    // The maximum is tested first, so it wins when a row's limits overlap. A NaN fails both
    // comparisons and is caught by the isnan test.
    if (d > high) {
        return high;
    }
    if (d < low || std::isnan(d)) {
        return low;
    }
    return d;
}

value_descriptor_t<double> distance_descriptor(const unit_format_table& table, int key) {
    const int found = table.row_of(key);
    if (found < 0) {
        return {};
    }
    const auto row = static_cast<std::size_t>(found);
    return {column_at(table.min, row), column_at(table.max, row), column_at(table.step, row)};
}

double convert_distance(const unit_format_table& table, double distance, int from_key, int to_key) {
    return quantize_to_device_step(table, table.to_delay(distance, from_key), to_key);
}

bool parse_distance_units_reply(std::string_view text, distance_units& units) {
    const auto number = read_hex_reply(text);
    // Accepts only 0 or 1; a negative sign is tolerated on zero alone, so a reply read as negative
    // zero gives 0.
    if (!number || number->magnitude > 1 || (number->negative && number->magnitude != 0)) {
        return false;
    }
    units = static_cast<distance_units>(number->magnitude);
    return true;
}

}  // namespace vyk
