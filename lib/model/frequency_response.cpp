/*
 * Checks a measured curve against the rules frequency_response_fault promises and returns the
 * first breach as log text. The whole-curve rules come first: name length, domain, matching
 * lengths and at least two points. The points are then walked once in order, and value_fault reads
 * each value pair by the curve's format. A later point is reported only when every earlier one
 * passed.
 */
#include "model/frequency_response.h"

#include <cmath>

#include <fmt/format.h>

#include "runtime/json_text.h"

namespace vyk {
namespace {

constexpr double highest_frequency = 1e6;  // Hz
constexpr double lowest_nonzero_frequency = 1e-3;
// 10^(3000 / 20) is 1e150, so this bound and largest_level_db refuse the same magnitude in either
// polar form.
constexpr double largest_magnitude = 1e150;  // +3000 dB
constexpr double largest_level_db = 3000.0;
constexpr double largest_phase = 1e6;       // radians

std::optional<std::string> value_fault(int format, double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return "a value that is not a number";
    }
    switch (format) {
        // In rectangular form a and b are the real and imaginary parts, so the magnitude is their
        // hypotenuse and there is no phase to bound; hence the early return.
        case cv_rectangular:
            if (std::hypot(a, b) > largest_magnitude) return fmt::format("a magnitude above {}", largest_magnitude);
            return std::nullopt;
        case cv_polar:
            if (a < 0.0) return "a negative magnitude";
            if (a > largest_magnitude) return fmt::format("a magnitude above {}", largest_magnitude);
            break;
        // Only an upper bound: any finite level below it, however negative, maps to a magnitude
        // between 0 and 1e150.
        case cv_polar_db:
            if (a > largest_level_db) return fmt::format("a level above {} dB", largest_level_db);
            break;
        default:
            return fmt::format("an unknown format {}", format);
    }
    if (std::fabs(b) > largest_phase) return fmt::format("a phase beyond +-{} radians", largest_phase);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> frequency_response_fault(const CCurve& curve) {
    const auto fault = [&curve](const std::string& what) -> std::optional<std::string> {
        // The name is cut to longest_name bytes, so an overlong name still yields a short message.
        return fmt::format("curve \"{}\": {}", curve.m_Text.substr(0, longest_name), what);
    };
    if (curve.m_Text.size() > longest_name) return fault(fmt::format("a name longer than {} bytes", longest_name));
    if (curve.m_ivIndex.domain != 0) return fault("not a frequency response");
    const auto& x = curve.m_ivIndex.values;
    const std::size_t n = x.size();
    if (curve.m_cvData.RealVect.size() != n || curve.m_cvData.ImagVect.size() != n) {
        return fault("points and values differ in length");
    }
    if (n < 2) return fault(fmt::format("{} points, fewer than two", n));
    for (std::size_t i = 0; i < n; ++i) {
        const double f = x[i];
        if (!std::isfinite(f) || f < 0.0 || f > highest_frequency) {
            return fault(fmt::format("frequency {} outside 0 to {} Hz at point {}", f, highest_frequency, i));
        }
        if (f != 0.0 && f < lowest_nonzero_frequency) {
            return fault(fmt::format("frequency {} below {} Hz at point {}", f, lowest_nonzero_frequency, i));
        }
        // Both values are already known finite, so the negated greater-than refuses equal
        // neighbours too; e.g. {0, 20, 20} is refused at point 2.
        if (i > 0 && !(f > x[i - 1])) {
            return fault(fmt::format("frequencies not ascending at point {}", i));
        }
        if (auto v = value_fault(curve.m_cvData.format, curve.m_cvData.RealVect[i], curve.m_cvData.ImagVect[i])) {
            return fault(fmt::format("{} at point {}", *v, i));
        }
    }
    return std::nullopt;
}

}  // namespace vyk
