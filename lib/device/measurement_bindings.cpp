/*
 * Builds the "Number of positions" choice over a caller-owned count, offering the values 5 through
 * 10 labelled with their decimal text.
 */
#include "device/measurement_bindings.h"

#include <vector>

namespace vyk {

std::unique_ptr<basic_ranged_type_erased_binding<std::size_t>> make_number_of_positions_binding(std::size_t& count,
                                                                                                 bool enabled) {
    std::vector<std::size_t> values;
    std::vector<std::string> names;
    // Values and names are pushed together, so index i of one matches index i of the other across
    // the six entries.
    for (std::size_t n = 5; n <= 10; ++n) {
        values.push_back(n);
        names.push_back(std::to_string(n));
    }
    return std::make_unique<basic_ranged_type_erased_binding<std::size_t>>("Number of positions", &count,
                                                                          std::move(values), std::move(names), enabled);
}

}  // namespace vyk
