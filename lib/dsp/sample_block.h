#pragma once

#include <cstddef>
#include <vector>

namespace vyk {

/// Subtracts the mean of the n samples from each of them; returns the mean
/// (0 and nothing changed when n < 1).
double remove_mean(int n, double* samples);

/// Removes 2 pi jumps from n phases in place, deciding on sudden changes of
/// slope (second differences) of more than pi. Fewer than two values are left
/// unchanged.
void unwrap_phase(int n, double* phase);

/// A vector of n zeros.
std::vector<double> zero_vector(std::size_t n);

}  // namespace vyk
