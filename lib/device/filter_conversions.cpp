#include "device/filter_conversions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace vyk {
namespace {

std::int32_t device_word(double value) { return to_device_word<std::int32_t>(value); }

// log2 as the encoders compute it. At some powers of two it lands just below the
// integer, which picks the other of the two shifts that both keep the largest
// coefficient within [0.5, 1]; the words differ, so images stay byte-exact only
// with this form.
double encoder_log2(double x) { return std::log(x) * 1.4426950408889634; }

// The exponent c that brings the largest numerator coefficient m into [0.5, 1]
// of 2^(1 - c).
int numerator_exponent(double m) {
    if (m >= 2.0) return -static_cast<int>(std::ceil(encoder_log2(m / 2.0)));
    if (m >= 1.0) return 0;
    return static_cast<int>(std::floor(1.0 - encoder_log2(m)));
}

std::vector<biquad_t> distribute_gain(const filter_set_t& filter, double limit, double inverse_limit) {
    std::vector<biquad_t> sections = filter.sections;
    double gain = filter.gain;
    for (auto& section : sections) {
        if (gain >= 0.99 && gain <= 1.01) continue;
        const double factor = gain >= limit ? limit : gain;
        section.b0 *= factor;
        section.b1 *= factor;
        section.b2 *= factor;
        gain = gain >= limit ? gain * inverse_limit : 1.0;
    }
    return sections;
}

}  // namespace

double finite_for_device(double value, std::string_view what) {
    if (!std::isfinite(value)) {
        throw std::out_of_range(std::string(what) + " is not a finite number");
    }
    return value;
}

float to_device_float(double value) {
    const auto single = static_cast<float>(value);
    if (!std::isfinite(value) || !std::isfinite(single)) {
        throw std::out_of_range("coefficient does not fit a device float");
    }
    return single;
}

fixed_point_biquad_t biquad_to_fixed_point(const biquad_t& section) {
    constexpr double numerator_scale = 2147483647.0;
    constexpr double denominator_scale = -1073741823.5;
    fixed_point_biquad_t words{};
    const double m = std::max({std::abs(section.b0), std::abs(section.b1), std::abs(section.b2)});
    if (!std::isfinite(m)) {
        throw std::out_of_range("coefficient does not fit a device word");
    }
    if (m > 0.0) {
        const int c = numerator_exponent(m);
        // Scale each value by 2^(c - 1) rather than divide by 2^(1 - c): from
        // m = 2^1023 on that power is beyond the doubles and the division
        // would silently give zero words. Powers of two scale exactly either way.
        const auto scaled = [c](double b) { return std::ldexp(b, c - 1) * numerator_scale; };
        words[0] = device_word(scaled(section.b0));
        words[1] = device_word(scaled(section.b1));
        words[2] = device_word(scaled(section.b2));
        words[3] = -c;
    }
    words[4] = device_word(section.a1 * denominator_scale);
    words[5] = device_word(section.a2 * denominator_scale);
    return words;
}

std::vector<biquad_t> distribute_gain_over_biquads(const filter_set_t& filter) {
    return distribute_gain(filter, 7.95, 0.12578616352201258);
}

std::vector<biquad_t> distribute_gain_over_biquads_limited(const filter_set_t& filter) {
    return distribute_gain(filter, 1.995, 0.5012531328320802);
}

std::size_t write_u32_le(std::span<std::uint8_t> buffer, std::size_t position, std::uint32_t value) {
    if (position > buffer.size() || buffer.size() - position < 4) {
        throw std::out_of_range("write_u32_le: four bytes do not fit at the position");
    }
    for (int i = 0; i < 4; ++i)
        buffer[position + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    return position + 4;
}

}  // namespace vyk
