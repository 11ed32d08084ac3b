#pragma once

#include <cmath>

namespace vyk3_qml_cpp {

/// The top of a graph's level axis for a level of `level_db`: the next
/// multiple of 10 dB at least 10 dB above it, 10 × round(L/10 + 1.5) dB with
/// halves rounded away from zero. A level that is not finite gives a top that
/// is not finite either.
inline double level_axis_top(double level_db) { return 10.0 * std::round(level_db * 0.1 + 1.5); }

/// The top of a level axis that shows curves reaching up to `highest_db`: the
/// top for `level_db` above, raised by whole 10 dB steps until no curve runs
/// off it. A `highest_db` that is not finite (no curve shown) leaves the top
/// for the level.
inline double level_axis_top(double level_db, double highest_db) {
    const double top = level_axis_top(level_db);
    if (!std::isfinite(highest_db) || !(highest_db > top)) return top;
    return top + 10.0 * std::ceil((highest_db - top) / 10.0);
}

}  // namespace vyk3_qml_cpp
