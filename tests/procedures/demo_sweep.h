#pragma once

// The demo processor's measurement sweep at 48 kHz: its length in samples and
// its start and end frequencies.

#include <cstdint>

namespace vyk::testing::demo_sweep {

inline constexpr std::uint64_t N = 65536;
inline constexpr double f1 = 12.451171875;
inline constexpr double f2 = 23121.826171875;

}  // namespace vyk::testing::demo_sweep
