#pragma once

#include <cmath>

namespace vyk3_qml_cpp {

/// The top of a graph's level axis for a level of `level_db`: the next
/// multiple of 10 dB at least 10 dB above it, 10 × round(L/10 + 1.5) dB with
/// halves rounded away from zero. A level that is not finite gives a top that
/// is not finite either.
inline double level_axis_top(double level_db) { return 10.0 * std::round(level_db * 0.1 + 1.5); }

}  // namespace vyk3_qml_cpp
