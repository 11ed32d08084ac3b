#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vyk {

// The two scans treat the block as circular and measure energy about the
// block's mean in a window of w samples. Rotation by r means that afterwards
// block[j] holds what was block[(j + r) mod n].

/// Rotates the block so that it starts just before its highest-energy window
/// (the first such window wins). Returns the rotation; 0 with the block
/// untouched when the block is null, w is 0 or w >= n.
std::int64_t window_variance_scan(double* block, std::uint64_t n, std::uint64_t w);

/// Rotates the block so that it starts half a window before the end of its
/// lowest-energy window (the first such window wins). Returns the rotation; 0
/// with the block untouched when the block is null, w is 0 or w >= n.
std::uint64_t window_variance_scan_tail(double* block, std::uint64_t n, std::uint64_t w);

/// Running sum over about 2a samples around each index: y[0] is the sum of
/// the first a samples; y[i] = y[i-1] + x[i+a] (while i+a < n) - x[i-a]
/// (once i > a). `a` larger than the length is taken as the length.
std::vector<double> moving_sum(const std::vector<double>& samples, std::uint64_t a);

}  // namespace vyk
