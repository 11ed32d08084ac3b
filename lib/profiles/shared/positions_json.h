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

/// A stored number of measurement positions, the one rule every family's
/// stored context keeps for it: a whole number from 1 to the count of the
/// static measurement positions (20). Fewer leave a plan without a take, more
/// name positions that do not exist. A value that is not a number throws the
/// JSON type error, any other std::invalid_argument or std::out_of_range (a
/// file may hold -1 or 2.5, which a plain conversion would wrap or cut).
std::size_t position_count_from_json(const nlohmann::json& j);

/// "num_pos" of a stored context (position_count_from_json), `fallback` when
/// it is missing.
std::size_t read_positions(const nlohmann::json& j, std::size_t fallback);

}  // namespace vyk
