/*
 * Writes and reads the stored position count. positions_json builds the versioned object,
 * position_count_from_json checks the number, and read_positions falls back only when the key is
 * absent.
 */
#include "profiles/shared/positions_json.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "model/measurement_position.h"
#include "runtime/json_number.h"

namespace vyk {

nlohmann::json positions_json(std::size_t positions) {
    return nlohmann::json{{"version", 1}, {"num_pos", positions}};
}

std::size_t position_count_from_json(const nlohmann::json& j) {
    const auto count = json_number<std::size_t>(j);
    if (count < 1 || count > measurement_positions::count) {
        throw std::out_of_range("number of positions out of range: " + j.dump());
    }
    return count;
}

std::size_t read_positions(const nlohmann::json& j, std::size_t fallback) {
    // A present but bad "num_pos" still throws; only a non-object or a missing key gives
    // `fallback`.
    if (!j.is_object() || !j.contains("num_pos")) return fallback;
    return position_count_from_json(j.at("num_pos"));
}

}  // namespace vyk
