#include "profiles/shared/positions_json.h"

#include <nlohmann/json.hpp>

#include "runtime/json_number.h"

namespace vyk {

nlohmann::json positions_json(std::size_t positions) {
    return nlohmann::json{{"version", 1}, {"num_pos", positions}};
}

std::size_t read_positions(const nlohmann::json& j, std::size_t fallback) {
    if (!j.is_object() || !j.contains("num_pos")) return fallback;
    return json_number<std::size_t>(j.at("num_pos"));
}

}  // namespace vyk
