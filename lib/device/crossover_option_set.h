#pragma once

#include <cstdint>
#include <vector>

namespace vyk {

/// Crossover frequencies offered for one speaker combination.
struct crossover_option_set {
    /// 1 marks a combination that may run full range: without a subwoofer the
    /// automatic crossover detection proposes from extra_values.
    std::uint8_t id = 0;
    std::vector<int> frequencies;   ///< crossover frequencies, Hz
    std::vector<int> extra_values;  ///< full-range roll-off frequencies, Hz (read when id is 1)
    int default_frequency = 80;

    crossover_option_set(std::uint8_t set_id, std::vector<int> crossover, std::vector<int> extra)
        : id(set_id), frequencies(std::move(crossover)), extra_values(std::move(extra)) {}
};

/// first, first + 1, ..., last (empty when last < first).
std::vector<int> make_int_range(int first, int last);

/// first, first + step, ... while not above last, then every value of
/// `extra` as it is. Throws std::invalid_argument for a step below 1.
std::vector<int> make_stepped_int_range(int first, int last, int step, const std::vector<int>& extra);

}  // namespace vyk
