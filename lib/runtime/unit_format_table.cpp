#include "runtime/unit_format_table.h"

#include <cmath>
#include <cstdint>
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

int unit_format_table::row_of(int key) const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

double unit_format_table::to_delay(double distance, int key) const {
    const int row = row_of(key);
    if (row < 0) {
        return 0.0;
    }
    return distance / factor[static_cast<std::size_t>(row)];
}

std::string unit_format_table::format(double value, int key) const {
    const int row = row_of(key);
    if (row < 0 || !std::isfinite(value)) {
        return {};
    }
    const auto r = static_cast<std::size_t>(row);
    const double magnitude = std::round(std::fabs(value));
    if (magnitude >= 1e18) {
        return {};
    }
    const auto total = static_cast<std::uint64_t>(magnitude);
    const double rounded_divisor = std::round(divisors[r]);
    const std::uint64_t divisor = rounded_divisor >= 1.0 ? static_cast<std::uint64_t>(rounded_divisor) : 1;
    const std::uint64_t whole = total / divisor;
    const std::uint64_t remainder = total - whole * divisor;
    std::string text = fmt::format(fmt::runtime(patterns[r]), whole, remainder);
    if (value < 0.0 && total != 0) {
        text.insert(text.begin(), '-');
    }
    return text;
}

}  // namespace vyk
