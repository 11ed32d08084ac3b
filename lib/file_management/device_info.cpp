#include "file_management/device_info.h"

#include <nlohmann/json.hpp>

namespace vyk {

void to_json(nlohmann::json& j, const device_info& info) {
    j = nlohmann::json{{"brand_name", info.brand_name},
                       {"friendly_name", info.friendly_name},
                       {"model_name", info.model_name},
                       {"serial_number", info.serial_number}};
}

void from_json(const nlohmann::json& j, device_info& info) {
    info.brand_name = j.at("brand_name").get<std::string>();
    info.friendly_name = j.at("friendly_name").get<std::string>();
    info.model_name = j.at("model_name").get<std::string>();
    info.serial_number = j.at("serial_number").get<std::string>();
}

}  // namespace vyk
