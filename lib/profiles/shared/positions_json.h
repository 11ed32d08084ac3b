#pragma once

#include <cstddef>

#include <nlohmann/json_fwd.hpp>

namespace vyk {

// The stored measurement context of the families whose only setting is the
// number of positions (the electrostatic speakers, the older USB and the HID
// subwoofers). Whatever else a family knows about the device (single or
// pair, generation) comes from its profile and is never stored.

/// {"version": 1, "num_pos": positions}.
nlohmann::json positions_json(std::size_t positions);

/// "num_pos" of a stored context, `fallback` when it is missing. A value that
/// is not a number throws the JSON type error, one that is not a whole number
/// in range std::invalid_argument or std::out_of_range (a file may hold -1 or
/// 2.5, which a plain conversion would wrap or cut).
std::size_t read_positions(const nlohmann::json& j, std::size_t fallback);

}  // namespace vyk
