/*
 * Keeps per-unit rows as parallel vectors: append pushes one entry onto every column, and row_of
 * finds a key's row for the conversion and formatting methods, which read that row's factor,
 * divisor and pattern.
 */
#include "runtime/unit_format_table.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace vyk {

void unit_format_table::append(int key, double min_value, double max_value, double step_value, double factor_value,
                               std::string pattern, double divisor) {
    keys.push_back(key);
    min.push_back(min_value);
    max.push_back(max_value);
    step.push_back(step_value);
    factor.push_back(factor_value);
    patterns.push_back(std::move(pattern));
    divisors.push_back(divisor);
}

void unit_format_table::add_unit(int key, double /*ignored_min*/, double max_value, double step_value,
                                 double units_per_ms, std::string pattern, double divisor) {
    // The minimum is always stored as 0.0, whatever the caller passed.
    append(key, 0.0, max_value, step_value, units_per_ms, std::move(pattern), divisor);
}

int unit_format_table::row_of(int key) const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) {
            return static_cast<int>(i);
        }
    }
    // Lookup takes the first match, so later rows with a duplicate key are never found.
    return -1;
}

double unit_format_table::to_delay(double distance, int key) const { return to_milliseconds(distance, key); }

double unit_format_table::to_milliseconds(double distance, int key) const {
    const int row = row_of(key);
    if (row < 0) {
        return 0.0;
    }
    // A key column longer than the factor column is a broken table; refuse
    // like a checked vector instead of reading past the column.
    const auto r = static_cast<std::size_t>(row);
    if (r >= factor.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    // Example: 68 cm on the centimetre row (factor 34.3) gives about 1.98 ms.
    return distance / factor[r];
}

std::string unit_format_table::format(double value, int key) const {
    const int row = row_of(key);
    if (row < 0 || !std::isfinite(value)) {
        return {};
    }
    const auto r = static_cast<std::size_t>(row);
    const double magnitude = std::round(std::fabs(value));
    // Values of 1e18 or more are refused, which keeps the following cast well inside the range of
    // uint64_t.
    if (magnitude >= 1e18) {
        return {};
    }
    const auto total = static_cast<std::uint64_t>(magnitude);
    const double rounded_divisor = std::round(divisors[r]);
    // A divisor that rounds below 1 counts as 1, so the remainder is 0 and the first field carries
    // the whole value.
    const std::uint64_t divisor = rounded_divisor >= 1.0 ? static_cast<std::uint64_t>(rounded_divisor) : 1;
    const std::uint64_t whole = total / divisor;
    const std::uint64_t remainder = total - whole * divisor;
    // Example: 199.6 cm rounds to 200; divisor 100 gives whole 2 and remainder 0, which "{}.{:02}
    // m" shows as 2.00 m.
    std::string text = fmt::format(fmt::runtime(patterns[r]), whole, remainder);
    // The sign is added only for a nonzero rounded magnitude, so -0.4 on a "{}" row shows as 0,
    // not -0.
    if (value < 0.0 && total != 0) {
        text.insert(text.begin(), '-');
    }
    return text;
}

void add_stereo_distance_units(unit_format_table& table) {
    table.add_unit(2, 0.0, 177.0, 1.0, 6.75195, "{}", 1.0);
    table.add_unit(3, 0.0, 180.0, 1.0, 6.86, "{}", 1.0);
    table.add_unit(0, 0.0, 354.0, 2.0, 13.5, "{}' {}\"", 12.0);
    table.add_unit(1, 0.0, 900.0, 5.0, 34.3, "{}.{:02} m", 100.0);
}

}  // namespace vyk
