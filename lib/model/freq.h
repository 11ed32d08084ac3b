#pragma once

#include <cstdint>

namespace vyk {

/// A frequency in Hz.
using freq_t = std::uint32_t;

}  // namespace vyk
