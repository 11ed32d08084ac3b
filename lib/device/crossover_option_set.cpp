#include "device/crossover_option_set.h"

#include <cstdint>
#include <stdexcept>

namespace vyk {

std::vector<int> make_int_range(int first, int last) { return make_stepped_int_range(first, last, 1, {}); }

std::vector<int> make_stepped_int_range(int first, int last, int step, const std::vector<int>& extra) {
    if (step < 1) {
        throw std::invalid_argument("range step must be at least 1");
    }
    std::vector<int> values;
    // Counted in 64 bits so a range ending near the int limit stops.
    for (std::int64_t v = first; v <= last; v += step) {
        values.push_back(static_cast<int>(v));
    }
    values.insert(values.end(), extra.begin(), extra.end());
    return values;
}

}  // namespace vyk
