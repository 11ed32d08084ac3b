#pragma once

#include <cstdint>

namespace vyk {

/// Unit system of a device's distances.
enum class distance_units : std::int32_t {
    imperial = 0,
    metric = 1,
};

}  // namespace vyk
